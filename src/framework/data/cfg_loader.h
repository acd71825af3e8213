#pragma once
// CfgLoader: reads the one merged JSON asset of all config tables into `db` during start-up, and copies the
// banner and interstitial ad rows into `adv_db`, so that the ad points live in one table.

#include <string>

#include "framework/core/callbacks.h"

class CfgLoader {
public:
    static inline const std::string kAssetPath = "Assets/Game/cfg/allCfgDb.json";
    static constexpr bool merged_cfg = true;
    static constexpr bool compress_cfg = false;

    /// Loads the tables unless they are already in; the callback gets the real result, and a failed load
    /// is tried again by the next call. Sends CFG_LOAD_FINISH either way.
    static void init(SuccessCallback callback);
    /// Asks the resource loader for the asset and reads it when it arrives.
    static void loadFromJson(SuccessCallback callback);
    /// Reads the asset's text into `db`; false (and `db` unchanged) when it is no valid asset.
    static bool loadFromText(const std::string& text);
    /// True once the tables have been read successfully.
    static bool loaded();

private:
    static void complete(const SuccessCallback& callback, bool ok);
};
