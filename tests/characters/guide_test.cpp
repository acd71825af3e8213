/*
 * Drives a stage guide through the event bus and checks which step runs, when it counts as done,
 * and how the trail and pointer react. Each test builds a Guide from a JSON table of steps and
 * ticks until a step is chosen. It then dispatches carried-food messages or moves the player, and
 * ticks again before reading the outcome. Step progress is read from mgrGame's static state, the
 * visuals from the trail and the presenter. Ticking matters because it both runs frames and drains
 * the bus.
 */
#include <gtest/gtest.h>

#include "characters/guide/guide_arrow_script.h"
#include "characters/guide/guide_finger_object_script.h"
#include "characters/player_script.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/data/db.h"
#include "framework/data/rcf_db.h"
#include "platform/render/sprite_renderer.h"
#include "role_fixture.h"
#include "stage/markers/stage_markers.h"

using platform::GameObject;
using platform::Ref;

namespace {

// A stage root with the player, the arrow trail, the presenter under it and the markers beside it.
struct Guide : RoleFixture {
    // Members initialise in the order they are declared, and some are passed as parents to later
    // ones: stage must precede trailObject, and trailObject must precede markers.
    Ref<GameObject> stage = engine.scene().create("stage");
    Ref<GameObject> player = body("player");
    Ref<GameObject> trailObject = engine.scene().create("guideArrow", stage);
    Ref<GuideArrowScript> trail;
    Ref<GuideFingerObjectScript> presenter;
    Ref<GameObject> markers = engine.scene().create("GuideObject", trailObject);

    explicit Guide(const platform::Json& steps) {
        // The step rows are merged in before any guide script is added, so a script cannot meet
        // the table without them.
        loadTables({{"stage_guide_db", steps}});
        player->setParent(stage, false);
        player->addComponent<playerScript>();
        auto root = engine.scene().create("arrowRoot", trailObject);
        auto arrow = engine.scene().create("arrow", root);
        trail = trailObject->addComponent<GuideArrowScript>();
        trail->arrowObject = arrow;
        trail->awake();
        trailObject->setPosition(glm::vec3(0));  // its first awake ran before the template was set
        auto finger = engine.scene().create("guideFinger", trailObject);
        auto word = engine.scene().create("word", finger);
        word->addComponent<platform::render::SpriteRenderer>();
        auto pointer = engine.scene().create("pointer", finger);
        presenter = finger->addComponent<GuideFingerObjectScript>();
        // The word and pointer are linked by hand after the component is added, and before the
        // first frame runs.
        presenter->spriteWordObject = word;
        presenter->guideArrowObject = pointer;
        // Each step in the table gets a marker at x = 10 while the player starts at the origin,
        // which is where the distances in the tests come from. The keys must be numeric, or
        // std::stoi throws.
        for (auto& [id, row] : steps.items()) marker(std::stoi(id), glm::vec3(10, 0, 0));
    }
    Ref<GameObject> marker(int step, glm::vec3 at) {
        auto m = engine.scene().create("step" + std::to_string(step), markers);
        m->setPosition(at);
        m->addComponent<guideStepScript>()->stepId = step;
        return m;
    }
    /// Frames with the bus drained after each, as the game's root does.
    void tick(int n) {
        // Draining inside the loop lets a message sent during one frame be handled before the next
        // frame. Draining once after the loop would put off the reactions to all n frames.
        for (int i = 0; i < n; ++i) {
            frames(1);
            QZEventDispatcher::Update();
        }
    }
    void send(const char* id, int food, int times = 1) {
        // All the messages go out before the first frame, so two pickups are handled as one burst.
        // The four ticks then give the guide time to move on to the next step.
        for (int i = 0; i < times; ++i) QZEventDispatcher::DispatchEvent(id, food);
        tick(4);
    }
};

// The carried pair is a food id and a count: {1001, 2} is met by two messages carrying 1001. An
// empty next id ends the chain.
platform::Json step(const std::string& next, std::vector<int> carried) {
    return {{"nextId", next}, {"completeCarryingFoodIdCount", carried}, {"arrowOffsetY", 2.0}};
}

}  // namespace

TEST(StageGuide, CountsRunFromTheStartSoALaterStepNeedsOnlyWhatIsMissing) {
    // Both steps count food 1001, the first up to 2 and the second up to 3. After two pickups step
    // 200 is done and 201 already stands at 2 of 3, so one more finishes it. A count restarted for
    // each step would need three more.
    Guide g(platform::Json{{"200", step("201", {1001, 2})}, {"201", step("", {1001, 3})}});
    g.tick(4);
    EXPECT_EQ(mgrGame::getCurrStageGuidingId(), 200);
    g.send(BASE_MSG::MSG_MAIN_ROLE_CARRYED_FOOD, 1001, 2);
    EXPECT_TRUE(mgrGame::isCompletedStageGuideId(200));
    EXPECT_EQ(mgrGame::getCurrStageGuidingId(), 201);
    EXPECT_FALSE(mgrGame::isCompletedStageGuideId(201));
    g.send(BASE_MSG::MSG_MAIN_ROLE_CARRYED_FOOD, 1001);
    EXPECT_TRUE(mgrGame::isCompletedStageGuideId(201));
    // The last step done: the trail is told to stop and no step runs; then the presenter goes.
    std::vector<std::string> seen;
    // The observer holds a reference to the local list, so it is replaced by an empty one before
    // the test ends. It records just the four frames in between.
    QZEventDispatcher::setSendObserver([&](const std::string& id, const EventData&, bool) { seen.push_back(id); });
    g.tick(4);
    QZEventDispatcher::setSendObserver({});
    EXPECT_NE(std::find(seen.begin(), seen.end(), "MSG_ROAD_GUIDE_ARROW_STOP"), seen.end());
    g.tick(6);
    EXPECT_FALSE(g.presenter->gameObject().activeSelf());
}

TEST(StageGuide, ThePointerBouncesOverTheMarkerOfTheRunningStep) {
    Guide g(platform::Json{{"200", step("", {1001, 1})}});
    g.tick(4);
    auto pointer = g.presenter->guideArrowObject;
    EXPECT_TRUE(pointer->activeSelf());
    // The starting values lie far outside the expected range, so the first sample replaces both.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 70; ++i) {
        g.tick(1);
        low = std::min(low, pointer->position().y);
        high = std::max(high, pointer->position().y);
    }
    // The low point is the marker's height of 0 plus the row's arrowOffsetY of 2.0, and the bounce
    // adds 0.5 above it. The 70 sampled frames have to reach both ends.
    EXPECT_NEAR(low, 2.0f, 0.05f);
    EXPECT_NEAR(high, 2.5f, 0.05f);
    EXPECT_NEAR(pointer->position().x, 10.0f, 1e-4);
}

TEST(StageGuide, TheTrailHidesWithinTwoUnitsOfTheMarker) {
    Guide g(platform::Json{{"200", step("", {1001, 1})}});
    g.tick(4);
    auto root = g.trail->root();
    g.player->setPosition(glm::vec3(8.1f, 0, 0));  // 1.9 away
    g.tick(3);
    EXPECT_TRUE(g.trail->bHiding);
    // Hiding shows as a root scale of zero here, not as an inactive object.
    EXPECT_NEAR(root->localScale().x, 0.0f, 1e-4);
    g.player->setPosition(glm::vec3(0, 0, 0));  // 10 away
    g.tick(3);
    EXPECT_FALSE(g.trail->bHiding);
    ASSERT_EQ(g.trail->arrowObjectList.size(), 10u);
    // Arrows 1 + k units ahead: the ones within about 1.2 of the marker, and those after them, are hidden.
    int shown = 0;
    for (auto& a : g.trail->arrowObjectList) shown += a->activeSelf() ? 1 : 0;
    // The ten arrows stand at 1 to 10 units, with the marker at 10. Those at 9 and 10 are within
    // 1.2 of it, which leaves eight.
    EXPECT_EQ(shown, 8);
    // The markers hang under the trail object, so a trail that moved would drag them along unless
    // they were held in place.
    EXPECT_NEAR(g.markers->position().y, 0.0f, 1e-4);  // the markers stay where they are
}

TEST(StageGuide, AStageOpenedWithEveryStepDoneHidesTheGuideAtOnce) {
    Guide g(platform::Json{{"200", step("", {1001, 1})}});
    db::rcf_db().b_click_setting_add_money = 1;  // the switch that counts every step as done from the start
    g.tick(3);
    // The switch sits in shared data, so it is put back before the checks and cannot leak into
    // later tests.
    db::rcf_db().b_click_setting_add_money = 0;
    EXPECT_FALSE(g.markers->activeSelf());
    EXPECT_FALSE(g.trail->root()->activeSelf());
    EXPECT_TRUE(g.presenter->currTimerUid.empty());
}
