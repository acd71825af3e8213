#pragma once
// Two marker components authored in content: a food's id on its model, a building's id on its service
// point. Nothing acts on them.

#include <cstdint>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

class foodScript : public platform::Component {
public:
    COMPONENT(foodScript)
    int32_t foodId = 0;
};

class baseBuildingServiceCustomerScript : public platform::Component {
public:
    COMPONENT(baseBuildingServiceCustomerScript)
    int32_t buildingId = 0;
};
