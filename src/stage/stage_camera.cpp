// The player's movement from the joystick, the camera rig's smoothed follow, the idle sway with its dance, and
// the scripted camera moves that other parts of the game queue (the newest plays first).

#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "characters/player_script.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/input/joy_stick.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/sequence.h"
#include "stage/stage_base.h"

namespace {

namespace tw = platform::tween;

constexpr float kRigReturn = 0.3f;
// Approximate time, in seconds, that smoothDamp takes to close most of the gap to the player, so a
// larger value makes the camera trail further behind.
constexpr float kFollowSmoothTime = 0.3f;
// Measured in whole seconds of the run clock, so a stick released at second 100 lets the sway
// start once the clock reads 106.
constexpr int64_t kIdleSwayAfter = 6;
constexpr float kSwayDegreesPerSecond = 3;
constexpr float kSwayLimit = 10;
constexpr float kFallenBelow = -1;
constexpr float kDefaultHold = 0.5f;
constexpr const char* kDefaultDance = "wudao01";

// A critically damped spring toward the target, frame-rate independent (the usual smooth-damp form).
glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float dt) {
    // The overshoot branch below divides by dt, so a frame with no elapsed time must leave before
    // it, with position and velocity untouched.
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec3 change = current - target;
    glm::vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 out = target + (change + temp) * decay;
    // Never overshoot the target.
    if (glm::dot(target - current, out - target) > 0) {
        // Landing exactly on the target also makes the velocity below zero, so the next call
        // starts from rest instead of swinging past again.
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

// The engine's vector equality: equal within a tiny distance.
bool nearlyEqual(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

// Clears only the physics velocity. Walking itself is done by writing the position in
// movementStep, so without this a push from a collision could keep a standing player sliding.
void stopBody(platform::GameObject& role) {
    if (auto body = role.getComponent<platform::Rigidbody>()) body->setVelocity({0, 0, 0});
}

platform::Ref<platform::GameObject> mainCameraOf(const platform::Ref<platform::GameObject>& rig) {
    if (!rig) return {};
    auto camera = rig->getComponentInChildren<platform::render::Camera>(true);
    return camera ? camera->object() : platform::Ref<platform::GameObject>();
}

}  // namespace

void stageBase::update() { movementStep(); }

void stageBase::lateUpdate() { cameraFollow(); }

// Runs each frame in one of two modes. While the stick is held, or on the single frame after
// release, it moves and turns the player and returns. Otherwise the player stands, and the rest
// decides between idle animation, waiting and camera sway. Scripted camera moves suspend both
// modes.
void stageBase::movementStep() {
    if (isPaused() || bForceCameraMoveToTarget) return;
    auto* player = mainRoleScript.tryGet();
    if (!player || !mainRole) return;
    bool carrying = isPlayerCarrying();
    bool held = JoyStick::activeDir();
    // A release time of 0 marks that the stick was held last and its release is not handled yet.
    // The held branch writes 0, and the first frame without input replaces it with the clock, so
    // the stop code runs once per release.
    if (held || lastReleaseDragTime == 0) {
        lastRoleCarryStatus = carrying;
        if (releaseDragCameraRotedValue != 0 && mainCameraObject)
            tw::rotateLocal(mainCameraObject, {0, 0, 0}, kRigReturn);
        if (held) {
            lastReleaseDragTime = 0;
            bReleaseRotingCamera = false;
            direction = JoyStick::worldDirection();
            player->bCarrying = carrying;
            player->bRunning = true;
            player->doPlayRun();
        } else {
            lastReleaseDragTime = Tools::runSecond();
            direction = {0, 0, 0};
            player->bCarrying = carrying;
            player->bRunning = false;
            player->doPlayIdle();
            stopBody(*mainRole);
        }
        // The stick's direction is in screen terms, so it is turned about the vertical axis by the
        // map's rotation before it becomes a world step. On the release frame direction is zero
        // and the step is too.
        glm::quat turn = glm::angleAxis(glm::radians(static_cast<float>(MAP_ROT_VALUE2)), glm::vec3(0, 1, 0));
        glm::vec3 v = turn * glm::vec3(direction.x, 0, direction.y);
        v *= mgrGame::getPlayerMoveSpeed() * static_cast<float>(engine().deltaTime());
        mainRole->setPosition(mainRole->position() + glm::vec3(v.x, 0, v.z));
        float a = JoyStick::angle();
        // Brings a negative stick angle into 0 to 360 before the map rotation is added. With a
        // rotation of 45, an angle of -30 becomes 330, then 375, and wraps to a yaw of 15.
        if (a < 0) a += 360;
        float yaw = std::fmod(a + static_cast<float>(MAP_ROT_VALUE2), 360.0f);
        glm::vec3 euler = mainRole->eulerAngles();
        if (euler.y != yaw) mainRole->setEulerAngles({euler.x, yaw, euler.z});
        return;
    }

    // Picking up or putting down goods while standing needs a different idle pose. Comparing with
    // the last known state restarts the animation only on a change, not on every frame.
    if (carrying != lastRoleCarryStatus) {
        player->bCarrying = carrying;
        player->bRunning = false;
        player->doPlayIdle();
        lastRoleCarryStatus = carrying;
    }
    stopBody(*mainRole);
    // A release time of -1 switches the sway off, as do an unfinished stage guide and a DRIVE item
    // in use.
    bool swayAllowed = mgrGame::isAllStageGuideCompleted() && lastReleaseDragTime != -1 &&
                       mgrGame::getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::DRIVE) == 0;
    if (!swayAllowed) return;
    if (player->bRoleDoingSomething) {
        stopSway();
        return;
    }
    // Once swaying, the angle grows by 3 degrees a second in the current direction, and crossing
    // 10 on either side flips the sign. The first swing from 0 to the limit takes about 3.3
    // seconds.
    if (bReleaseRotingCamera) {
        releaseDragCameraRotedValue += static_cast<float>(engine().deltaTime()) * kSwayDegreesPerSecond *
                                       static_cast<float>(cameraRotValueChangeFlag);
        if (mainCameraObject) mainCameraObject->setLocalEulerAngles({0, releaseDragCameraRotedValue, 0});
        if (releaseDragCameraRotedValue > kSwayLimit || releaseDragCameraRotedValue < -kSwayLimit)
            cameraRotValueChangeFlag = -cameraRotValueChangeFlag;
        return;
    }
    if (Tools::runSecond() - lastReleaseDragTime < kIdleSwayAfter) return;
    // From the next frame the branch above takes over, so the code below picks and plays the dance
    // once per sway.
    bReleaseRotingCamera = true;
    releaseDragCameraRotedValue = 0;
    // With goods in hand the camera still sways, but the player keeps the carrying idle and does
    // not dance.
    if (carrying) return;
    std::string dance;
    // The dance comes from the worn skin's row, or from role 100 when no skin is worn. A missing
    // row or an empty name in either case falls through to the default dance.
    if (int skin = mgrGame::getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::SKIN); skin != 0) {
        if (auto* row = db::get_skin_template_db(std::to_string(skin))) dance = row->cameraRotAniName;
    } else if (auto* row = db::get_role_db("100")) {
        dance = row->cameraRotAniName;
    }
    if (dance.empty()) dance = kDefaultDance;
    if (auto* animator = player->mainRoleAnimator.tryGet()) animator->play(dance);
}

void stageBase::stopSway() {
    // movementStep calls this on every frame the player is busy, so without the early return the
    // tween back to zero would be started again each time.
    if (!bReleaseRotingCamera && releaseDragCameraRotedValue == 0) return;
    bReleaseRotingCamera = false;
    if (mainCameraObject) tw::rotateLocal(mainCameraObject, {0, 0, 0}, kRigReturn);
    releaseDragCameraRotedValue = 0;
}

void stageBase::cameraFollow() {
    if (bForceCameraMoveToTarget || !mainCameraObject || !mainRole) return;
    glm::vec3 role = mainRole->position();
    // Once the player drops to -1 or lower the target is no longer updated, so the camera stays
    // over the last valid spot instead of following the fall.
    if (role.y > kFallenBelow) {
        // The height is the rig's own current one or 0, not the player's, so steps and bumps under
        // the player do not shake the view.
        float h = bEnableCameraYFollow ? mainCameraObject->position().y : 0.0f;
        cameraTargetPos = {role.x, h, role.z};
    }
    glm::vec3 at = mainCameraObject->position();
    if (nearlyEqual(at, cameraTargetPos)) return;
    mainCameraObject->setPosition(
        smoothDamp(at, cameraTargetPos, cameraVelocity, kFollowSmoothTime, static_cast<float>(engine().deltaTime())));
}

void stageBase::forceCameraMoveToTarget(mgrGame::CommonParamObjectStruct move) {
    forceCameraMoveToTargetList.push_back(std::move(move));
    // While a move is playing the new one is only stored. The closing callback of the running
    // sequence picks it up, so two sequences never drive the rig at once from here.
    if (!bForceCameraMoveToTarget) {
        bForceCameraMoveToTarget = true;
        startNextCameraMove();
    }
}

// Plays one queued move and chains itself through the last callback until the list is empty. Only
// then does it clear the flag that holds back movement, follow and the customer timer.
void stageBase::startNextCameraMove() {
    if (forceCameraMoveToTargetList.empty()) {
        bForceCameraMoveToTarget = false;
        return;
    }
    auto move = std::move(forceCameraMoveToTargetList.back());
    forceCameraMoveToTargetList.pop_back();
    bForceCameraMoveToTarget = true;
    if (!move.paramString1.empty())
        QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_BUILDING_CAMERA_WORD_GUIDE, move.paramString1);
    auto camera = mainCameraOf(mainCameraObject);
    // Read before the rig leaves, which is enough because movementStep does not walk the player
    // while the flag is set.
    glm::vec3 home = mainRole ? mainRole->position() : cameraTargetPos;
    bool zoom = move.paramBool1;
    float hold = move.paramFloat1 > 0 ? move.paramFloat1 : kDefaultHold;

    platform::Ref<stageBase> self(this);
    auto& seq = tw::sequence();
    seq.setTarget(platform::Ref<platform::Handled>(object()));
    if (mainCameraObject) seq.append(tw::move(mainCameraObject, move.paramVe31, 1.0));
    if (camera) {
        if (zoom) {
            // Joined steps run alongside the step before them, appended ones wait for it. The
            // camera pulls back during the first half second of travel, then pushes in after the
            // rig has arrived.
            seq.join(tw::moveLocal(camera, {0, 0, -20}, 0.5));
            seq.append(tw::moveLocal(camera, {0, 0, 5}, 0.5));
        } else {
            seq.join(tw::rotateLocal(camera, move.paramVe32, 1.0));
        }
    }
    seq.appendCallback([action = move.action1] {
        if (action) action();
    });
    // Without zoom and with the default hold, a move takes 1 second out, 0.5 seconds of hold and 1
    // second back, 2.5 in all.
    seq.appendInterval(hold);
    if (mainCameraObject) seq.append(tw::move(mainCameraObject, home, 1.0));
    if (camera) {
        seq.join(tw::rotateLocal(camera, {0, 0, 0}, 1.0));
        if (zoom) seq.join(tw::moveLocal(camera, {0, 0, 0}, 1.0));
    }
    seq.appendCallback([self, action = move.action2] {
        if (action) action();
        // action2 runs first while the flag is still set, so a move it queues is stored and then
        // played by this call. The weak reference covers a stage destroyed during the move.
        if (auto* stage = self.tryGet()) stage->startNextCameraMove();
    });
}
