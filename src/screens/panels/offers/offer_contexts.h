#pragma once
// The records that open the offer dialogs. A dialog whose record is mandatory fills nothing without one
// of exactly its type.

#include <cstdint>
#include <functional>
#include <string>

struct PanelDailyMoneyDialogContext {
    int32_t moneyAmount = 0;  // the opener's figure; the offer does not read it
};

struct PanelLuckMoneyDialogContext {
    int32_t moneyAmount = 0;
};

/// A vehicle or unlimited-stacking offer; `callback` asks for the video when the player accepts.
struct AdDriveContext {
    std::string adName;  // the ad point whose offer is counted as shown
    std::string uiName;  // title picture
    std::string uiIcon;
    std::string uiDesc;
    std::string uiTime;
    std::function<void()> callback;
};

struct AdSkinContext {
    int32_t skinId = 0;  // a skin_template_db id
};

struct AdUnlockBuildingContext {
    int32_t id = 0;  // a building_db id
    std::function<void()> adTrigger;
};

struct AddMoneyContext {
    static constexpr int32_t kBuilding = 1;
    static constexpr int32_t kBossAbility = 3;
    int32_t moneyAmount = 0;
    int32_t type = kBuilding;
    int32_t id = 0;
    int32_t level = 0;
};

struct ItemAdContext {
    int32_t type = 0;  // not read
    int32_t id = 0;    // a food_db id
    std::function<void()> adTrigger;
};

struct PanelEnergyInfiniteContext {
    std::function<void()> cancleCallback;
    std::function<void()> sureCallback;
};
