#pragma once
// extendBiggerMapObjectScript: the dancer troupe that celebrates a growing map. Eight dancers run out from
// their start point into two rows, dance, and run back after six seconds.

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/prefab.h"

class extendBiggerMapObjectScript : public platform::Component {
public:
    COMPONENT(extendBiggerMapObjectScript)

    static constexpr int kDancers = 8;
    static constexpr int kPerRow = 4;
    static constexpr float kRunSeconds = 1;
    static constexpr float kShowSeconds = 6;
    static constexpr float kFirstX = -1.62f, kColumnGap = 1.5f, kFloor = 0.1f;
    static constexpr float kFrontZ = 2, kRowsZ = 2.5f, kRowGap = 2;
    static constexpr const char* kMusic = "10058";

    /// The spot of dancer i under the show's root.
    static glm::vec3 formationSpot(int i);

    void start() override;
    void startDance();
    void stopDance();

    // Set by the content.
    platform::Ref<platform::GameObject> startHolder;
    platform::Ref<platform::GameObject> tempDancer;

    std::vector<platform::Ref<platform::GameObject>> listDancer;
    std::vector<glm::vec3> listDancerPos;
};
