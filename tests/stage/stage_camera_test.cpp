// The stage's scripted camera moves on a bare stage: they queue last in, first out, each holds the camera
// until its end, and the movement and the scheduler wait while any is queued.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/stage_base.h"
#include "support/headless_engine.h"

namespace {

// The three objects nest root, rig, camera, and members initialise in declaration order, so each
// parent must be declared before its child. A move is checked on the rig's world position, a zoom
// on the camera's local one.
struct BareStage : HeadlessEngine {
    platform::Ref<platform::GameObject> root = engine.scene().create("stage01");
    platform::Ref<platform::GameObject> rig = engine.scene().create("MainCamera", root);
    platform::Ref<platform::GameObject> camera = engine.scene().create("camera", rig);
    platform::Ref<stageBase> stage;

    BareStage() {
        camera->addComponent<platform::render::Camera>();
        stage = root->addComponent<stage01>();
    }
    // Both callbacks keep a reference to log, so the caller's vector must outlive the queued move.
    // On arrival action1 logs the bare name; action2 logs it with " back".
    mgrGame::CommonParamObjectStruct move(const std::string& name, glm::vec3 to, std::vector<std::string>& log) {
        mgrGame::CommonParamObjectStruct m;
        m.paramVe31 = to;
        m.paramFloat1 = 1;
        // A local copy gives the lambda its own Ref; naming the member there would capture this
        // instead.
        platform::Ref<platform::GameObject> r = rig;
        m.action1 = [&log, name, r, to] {
            log.push_back(name);
            EXPECT_NEAR(glm::distance(r->position(), to), 0, 1e-3) << name << " arrives where it was sent";
        };
        m.action2 = [&log, name] { log.push_back(name + " back"); };
        return m;
    }
};

}  // namespace

TEST(StageCamera, ScriptedMovesPlayNewestFirstAndHoldTheStage) {
    BareStage s;
    s.frames(2);
    ASSERT_TRUE(mgrGame::currStageBase() == s.stage);
    std::vector<std::string> log;
    QZEventDispatcher::DispatchEventImm(BASE_MSG::FORCE_CAMERA_MOVE_TO_TARGET, s.move("a", {10, 0, 0}, log));
    EXPECT_TRUE(s.stage->bForceCameraMoveToTarget);
    // Half a second in, "a" still holds the camera, so "b" and "c" both queue behind it and "c",
    // the newer, goes next.
    s.seconds(0.5);
    QZEventDispatcher::DispatchEventImm(BASE_MSG::FORCE_CAMERA_MOVE_TO_TARGET, s.move("b", {0, 0, 10}, log));
    QZEventDispatcher::DispatchEventImm(BASE_MSG::FORCE_CAMERA_MOVE_TO_TARGET, s.move("c", {-10, 0, 0}, log));
    s.seconds(9);
    // Each name sits directly before its own "back", which shows that no move starts until the one
    // before has ended.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a back", "c", "c back", "b", "b back"}));
    EXPECT_FALSE(s.stage->bForceCameraMoveToTarget);
    EXPECT_TRUE(s.stage->forceCameraMoveToTargetList.empty());
    // The camera is given back at its resting pose.
    EXPECT_NEAR(glm::length(s.camera->localEulerAngles()), 0, 1e-3);
}

TEST(StageCamera, AZoomMoveLeavesTheCameraAtItsOrigin) {
    BareStage s;
    s.frames(2);
    std::vector<std::string> log;
    auto zoom = s.move("zoom", {4, 0, 4}, log);
    zoom.paramBool1 = true;
    platform::Ref<platform::GameObject> camera = s.camera;
    // Replaces the arrival check from move(), which looks at the rig; action2 stays and still logs
    // "zoom back".
    zoom.action1 = [&log, camera] {
        log.push_back("zoom");
        EXPECT_NEAR(camera->localPosition().z, 5, 1e-3);
    };
    QZEventDispatcher::DispatchEventImm(BASE_MSG::FORCE_CAMERA_MOVE_TO_TARGET, std::move(zoom));
    s.seconds(4);
    EXPECT_EQ(log, (std::vector<std::string>{"zoom", "zoom back"}));
    // The 5 on local z seen at arrival must be undone by now.
    EXPECT_NEAR(glm::length(s.camera->localPosition()), 0, 1e-3);
}
