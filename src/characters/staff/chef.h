#pragma once
// The hired chef: it stands in a stove's chef area and lets the stove cook without the player. A recruited
// chef tires from its dishes, waits to be tapped, rests on the rest chair and walks back to the very spot
// where it worked; one hired for a time never tires and walks off when its time ends.
// `baseChefPlayerScript` holds all of it; `zaotaiChefScript` is the stove chef the content uses.

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

#include "characters/base_role_script.h"
#include "platform/scene/prefab.h"

class baseChefPlayerScript : public baseRoleScript {
public:
    static constexpr int64_t kLoopMs = 500;
    static constexpr float kRemoveSeconds = 0.5f;
    static constexpr float kRunOffSeconds = 1.0f;
    static constexpr float kRunOffDistance = 1.5f;

    void start() override;
    void startMoveToTarget(glm::vec3 targetPos) override;
    void startReset() override;
    void restComplete() override;
    /// Remembers where it worked when it sets off tired; a call that moves it up the queue keeps that.
    void gotoHaveAReset() override;
    void gotoRestChair() override;
    void toTiredEventState() override;
    void resingTalk() override;

    /// At work at once: the stove cooks while the chef stands in its area at step IDLE.
    void startWork();
    /// The hire ended: to "chefDisapperHolder" when the stage has one, else a short run along +z; removed.
    void gotoAdDisapper();
    void gotoWork();
    void onTimerLoopCheck();

    int32_t adChefUniId = 0;  // the hire id; 0 for a recruited chef, the only kind the stove tires
    std::string currTimerUid;
    glm::vec3 workPosition{0};
    int64_t stepEnteredMs = 0;  // run clock: when the loop first saw the current step (shown to tools)

private:
    void removeLater();

    bool bLeaving = false;
    int lastSeenStep_ = -1;
};

class zaotaiChefScript : public baseChefPlayerScript {
public:
    COMPONENT(zaotaiChefScript)
};
