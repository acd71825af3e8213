#pragma once
// baseBeggerPlayerScript: the beggar a story event sends in. He squats at an eating table, preferably one
// with customers, so that its group leaves without paying, and stays there until the player has the guard
// evict him or a mouse scares him off. With no table to go to he leaves at once.

#include "characters/visitors/table_visitor.h"
#include "platform/scene/prefab.h"

namespace platform::tween {
class Tween;
}

class baseBeggerPlayerScript : public tableVisitorScript {
public:
    COMPONENT(baseBeggerPlayerScript)

    static constexpr float kPulseUp = 1.1f, kPulseDown = 0.9f;

    void start() override;
    void startMoveToTarget(glm::vec3 targetPos) override;

    void startWork();
    void goNext();
    /// One table at random among those with customers, else among the empty ones; none when neither has one.
    std::optional<std::vector<platform::Ref<baseBuildingScript>>> getValidBuildingList();
    void showEvictionEventTip();
    void hideEvictionEventTip();

    platform::Ref<platform::tween::Tween> seqEvictionTip;

protected:
    void onArrivedAtTable() override;
};
