#pragma once
// mAutoIncreaseItem: refills the items that auto_increase_db names, either a fixed amount every interval
// up to a cap (with catch-up for the time the game was closed) or back to the cap on the first start of a
// new day. It has no timer: an item is brought up to date whenever its amount is read. While a video ad
// plays, the clocks of rows marked for it stand still.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "platform/scene/game_object.h"

/// The refill clock of one item.
struct AutoIncreaseData {
    int64_t time = 0;   // game-clock second at which the running interval started
    int32_t added = 0;  // extra amount per interval; nothing changes it
    RECORD(AutoIncreaseData)
};

class mAutoIncreaseItem : public platform::Component {
public:
    static platform::Ref<mAutoIncreaseItem> Inst();

    void awake() override;
    void start() override;

    /// One item's refill, or every clock when itemId is empty.
    void refresh(const std::optional<std::string>& itemId);
    int32_t getMaxCount(const std::string& itemId);
    void tryForceRefreshTime(const std::string& itemId);
    void resetTime(const std::string& itemId);
    void addRecoverDeltaTime(const std::string& itemId);
    int64_t getNextTime(const std::string& itemId);
    int64_t getItemAdPauseRefreshTimeDiff(const std::string& itemId);
    void pauseAdRefresh(const std::optional<std::string>& itemId);
    void resumeAdRefresh(const std::optional<std::string>& itemId);
    void setPauseTime(const std::string& itemId, int64_t pauseTime);
    int32_t getIncreaseDelta(const std::string& itemId);

    platform::OrderedMap<std::string, AutoIncreaseData> m_data;
    int64_t autoDayTime = 0;
    platform::OrderedMap<std::string, int64_t> m_dataPaused;

private:
    void loadRecord();
    void saveRecord();
    /// The new clock after an interval refill, or -1 when nothing changes.
    int64_t refreshItemTime(const std::string& itemId, int64_t lastTime);
    void pauseOne(const std::string& itemId, int64_t now);
    void resumeOne(const std::string& itemId, int64_t now);
};
