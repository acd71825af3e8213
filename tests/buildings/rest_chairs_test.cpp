#include <gtest/gtest.h>

#include "building_fixture.h"
#include "buildings/production/timed_bar.h"
#include "buildings/staff/rest_area.h"
#include "buildings/staff/rest_chairs.h"
#include "characters/staff/front_assistant.h"
#include "framework/input/joy_stick.h"
#include "platform/physics/collider.h"
#include "stage/staff/back_assistant_manager.h"
#include "stage/staff/front_assistant_manager.h"

namespace {

// The rest queue's line at the origin running towards -x, the chair one unit in front of it with a trigger
// volume and its bar; tired staff rest 2 s.
struct RestFixture : BuildingFixture {
    platform::Ref<platform::GameObject> stage = child(root, "stage");
    platform::Ref<npcRestAreaScript> area;
    platform::Ref<npcRestChairTriggerAreaScript> chair;
    platform::Ref<progressHorObjectScript> bar;

    RestFixture()
        : BuildingFixture(platform::Json::parse(R"({
            "role_db": {"300": {"id": "300", "roleType": 3, "defaultEnergy": 2, "perSubEnergy": -1, "fullEnergyDur": 2},
                        "310": {"id": "310", "roleType": 6, "defaultEnergy": 2, "perSubEnergy": -1, "fullEnergyDur": 2}},
            "front_assistant_ablity_level_db": {"1": {"1": {"value": 4}}, "2": {"1": {"value": 3}}}})")) {
        root->addComponent<mgrFrontAssistant>();
        root->addComponent<mgrBackAssistant>();
        auto rest = child(stage, "npcRestArea", {0, 0, 0});
        area = rest->addComponent<npcRestAreaScript>();
        area->lineObject = child(rest, "line", {0, 0, 0});
        auto seat = child(stage, "restChair", {0, 0, 1});
        auto volume = seat->addComponent<platform::BoxCollider>();
        volume->isTrigger = true;
        volume->size = {1, 2, 1};
        auto barObject = child(seat, "bar", {0, 2, 0});
        child(barObject, "fill");
        bar = barObject->addComponent<progressHorObjectScript>();
        bar->fillObject = barObject->find("fill");
        chair = seat->addComponent<npcRestChairTriggerAreaScript>();
        chair->chefMakeProgressScript = bar;
        frame();
    }

    /// A tired member of staff standing at its place in the queue.
    platform::Ref<TestRole> queued(glm::vec3 far = {20, 0, 20}) {
        auto r = role(ROLE_TYPE::BACK_ASSISTANT, far);
        r->setRoleId(310);
        frame();
        int place = area->addRestRole(r);
        r->gameObject().setPosition(area->getWaitHolderPos(place));
        r->assistantStep = ASSISTANT_STEP::WAIT_RESET;
        return r;
    }
    /// Walks a body onto the chair, as the rest walk would.
    void toChair(const platform::Ref<TestRole>& r) { r->gameObject().setPosition({0, 0, 1}); }
};

}  // namespace

TEST(RestChair, SeatsOnlyTheStaffItCalledAndCallsTheNextWhenARestEnds) {
    RestFixture s;
    auto first = s.queued(), second = s.queued(), third = s.queued();
    EXPECT_EQ(s.area->getWaitHolderPos(2), glm::vec3(-3, 0, 0));

    // Staff passing through the chair at work are not sat down, nor is the third in the queue.
    auto passer = s.role(ROLE_TYPE::FRONT_ASSISTANT, {0, 0, 1});
    passer->assistantStep = ASSISTANT_STEP::TO_DROP;
    s.toChair(third);
    s.run(0.6);
    EXPECT_EQ(passer->assistantStep, ASSISTANT_STEP::TO_DROP);
    EXPECT_NE(third->assistantStep, ASSISTANT_STEP::RESETING);  // sent back to its place instead
    EXPECT_TRUE(s.chair->bSomeOneGoing);
    EXPECT_FALSE(s.chair->bUsing);

    s.toChair(first);
    s.run(0.1);
    EXPECT_EQ(first->assistantStep, ASSISTANT_STEP::RESETING);
    EXPECT_TRUE(s.bar->gameObject().activeSelf());
    EXPECT_FALSE(first->guandianCarryParentOb->activeSelf());
    s.run(2.2);  // the bar runs fullEnergyDur seconds
    EXPECT_FALSE(s.bar->gameObject().activeSelf());
    EXPECT_TRUE(first->guandianCarryParentOb->activeSelf());
    EXPECT_EQ(first->currEnergy, first->maxEnergy);
    EXPECT_EQ(s.area->queue().size(), 2u);

    // A queued role that is destroyed drops out; the chair goes on with the one behind it.
    s.engine.scene().destroy(second->object());
    third->assistantStep = ASSISTANT_STEP::WAIT_RESET;  // back at its place, now the first
    s.run(0.6);
    s.toChair(third);
    s.run(0.6);
    EXPECT_EQ(third->assistantStep, ASSISTANT_STEP::RESETING);
}

TEST(RestChair, AHireEndingDuringTheRestFreesTheChairAndTheLeaveSticks) {
    RestFixture s;
    auto body = s.body("waiter", {20, 0, 20});
    body->setParent(s.stage);  // staff stand under the stage root, as the stage places them
    auto waiter = body->addComponent<eatTable3AssistantPlayerScript>();
    waiter->assistantId = 300;
    waiter->setRoleId(300);
    waiter->adAssistantUniId = 7;
    s.frame();
    auto next = s.queued();
    int place = s.area->addRestRole(waiter);
    EXPECT_EQ(place, 1);
    // The waiter is first once the one before it is done; here it simply moves to the front.
    s.area->removeRestRole(next);
    waiter->assistantStep = ASSISTANT_STEP::WAIT_RESET;
    s.area->addRestRole(next);
    s.run(0.6);
    waiter->gameObject().setPosition({0, 0, 1});
    s.run(0.1);
    ASSERT_EQ(waiter->assistantStep, ASSISTANT_STEP::RESETING);

    waiter->gotoAdDisapper();
    EXPECT_EQ(waiter->assistantStep, ASSISTANT_STEP::TO_DISAPPER);
    EXPECT_FALSE(s.chair->bUsing);
    EXPECT_FALSE(s.bar->isTimeProgressing());
    EXPECT_EQ(s.area->queue().size(), 1u);
    EXPECT_TRUE(waiter->guandianCarryParentOb->activeSelf());

    // The chair's rest, a tap on its tip and the walk back to work no longer undo the leave.
    waiter->restComplete();
    waiter->gotoHaveAReset();
    waiter->gotoWork();
    EXPECT_EQ(waiter->assistantStep, ASSISTANT_STEP::TO_DISAPPER);

    // The one behind is called next.
    next->assistantStep = ASSISTANT_STEP::WAIT_RESET;
    s.run(0.6);
    s.toChair(next);
    s.run(0.1);
    EXPECT_EQ(next->assistantStep, ASSISTANT_STEP::RESETING);
}

TEST(LoungeChair, ThePlayerLiesDownWhenStillAndGetsUpOnTheStickOrWhenLeaving) {
    BuildingFixture s;
    auto seat = s.child(s.root, "bigChair", {5, 0, 5});
    auto volume = seat->addComponent<platform::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {2, 2, 2};
    auto lounge = seat->addComponent<bigChairTriggerAreaScript>();
    auto player = s.body("player", {5, 0, 5})->addComponent<playerScript>();
    s.run(0.2);
    EXPECT_TRUE(lounge->bLieDown);
    EXPECT_TRUE(player->bRoleDoingSomething);
    EXPECT_FALSE(player->guandianCarryParentOb->activeSelf());

    JoyStick::activeDir() = true;
    s.run(0.1);
    EXPECT_FALSE(lounge->bLieDown);
    EXPECT_FALSE(player->bRoleDoingSomething);
    JoyStick::activeDir() = false;
    s.run(0.1);
    ASSERT_TRUE(lounge->bLieDown);

    // Moved off while lying: up again, nothing left hidden.
    player->gameObject().setPosition({20, 0, 20});
    s.run(0.1);
    EXPECT_FALSE(lounge->bLieDown);
    EXPECT_FALSE(player->bRoleDoingSomething);
    EXPECT_TRUE(player->guandianCarryParentOb->activeSelf());
    EXPECT_TRUE(player->gameObject().find("map01_yingzi") == nullptr ||
                player->gameObject().find("map01_yingzi")->activeSelf());
}
