#pragma once
// A component registered only in the content tests, with one field of each kind that content sets.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

class ContentProbe : public platform::Component {
public:
    COMPONENT(ContentProbe)

    int32_t count = 0;
    float speed = 0;
    std::string label;
    bool on = false;
    std::vector<int32_t> slots;
    platform::Ref<platform::GameObject> target;
    platform::Ref<ContentProbe> peer;
};
