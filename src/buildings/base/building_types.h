#pragma once
// The constants every building shares (its kind from the buildings table, the state of its service) and
// the small records the stage and the assistants exchange with a building.

#include <cstdint>

#include "platform/core/ref.h"
#include "platform/scene/game_object.h"

class baseDropAreaScript;

/// The kind of a building: the buildings table's `buildingType`.
struct BUILDING_TYPE {
    static constexpr int UNKNOWN = 0;
    static constexpr int EAT = 1;
    static constexpr int DRINK_MACHINE = 10;
    static constexpr int CHAO_CAI_MACHINE = 11;
    static constexpr int ZAO_TAI = 12;
    static constexpr int MAIN_ROLE_LEVEL_UP = 18;
    static constexpr int POPCORN_MACHINE = 21;
    static constexpr int MAT_STORE = 24;
    static constexpr int TAKE_AWAY = 25;
};

/// Where a building is in serving a group (`baseBuildingScript::buildingStatus`).
struct BUILDING_STATUS {
    static constexpr int UNKNOWN = 0;  // not opened by its pad yet
    static constexpr int IDLE = 1;
    static constexpr int SERVICING = 2;
    static constexpr int FOOD_FULL = 3;
    static constexpr int MONEY_PAYING = 4;
    static constexpr int MONEY_CAN_GET = 5;
    static constexpr int MONEY_RECEIVING = 6;
};

/// A free seat offered to the stage: the seat point "customerHolder<n>" and its n, counted from 1.
struct CustomerHolderInfo {
    platform::Ref<platform::GameObject> holder;
    int32_t holderIndex = 0;
};

/// An assistant's pick of what to carry where.
struct TMP_needFoodBuildingInfo {
    int32_t foodId = 0;
    int32_t foodCount = 0;
    int32_t buildingType = BUILDING_TYPE::UNKNOWN;
    platform::Ref<baseDropAreaScript> dropArea;
};
