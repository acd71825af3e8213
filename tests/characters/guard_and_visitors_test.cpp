// The guard at work on tables handed to it, and a mouse caught by the player, on hand-built bodies.

#include <gtest/gtest.h>

#include <vector>

#include "buildings/table/eat_table.h"
#include "characters/customers/customer_script.h"
#include "characters/visitors/begger.h"
#include "characters/visitors/guard.h"
#include "characters/visitors/mouse.h"
#include "framework/core/pool.h"
#include "platform/navigation/nav_agent.h"
#include "role_fixture.h"
#include "stage/items/item_store.h"

using platform::GameObject;
using platform::Ref;

namespace {

// Sets up a guard that has started and waits for work, and hands it tables whose flags and guest
// lists are filled in directly, without playing the events that would lead there.
struct Guarding : RoleFixture {
    Guarding() {
        // Item 2 is what a caught mouse pays out, 30 at a time according to its row. The roles
        // give the drunk and the beggar separate ids, and so separate pools.
        loadTables({{"item_db", {{"2", {{"id", "2"}}}}},
                    {"role_db", {{"200", {{"id", "200"}, {"roleType", 2}}}, {"350", {{"id", "350"}, {"roleType", 8}}}}},
                    {"mouse_event_config_db",
                     {{"1", {{"id", "1"}, {"speed", 5}, {"hitTableWaitTime", 6}, {"hitRewardCount", 30}}}}}});
        engine.scene().find("GameRoot")->addComponent<mItem>();
        auto b = body("guard");
        b->addComponent<platform::NavAgent>();
        guard = b->addComponent<baseBaoAnScript>();
        frames(2);
    }

    Ref<table3Script> table(const char* name) {
        auto t = engine.scene().create(name);
        engine.scene().create("baoanHolder", t);
        return t->addComponent<table3Script>();
    }
    Ref<customerScript> drunk(table3Script& at) {
        auto c = body("customer");
        auto customer = c->addComponent<customerTable3Script>();
        customer->roleId = "200";
        // The flag and the list belong together: the flag says that the table has drunks to deal
        // with, and the list says who they are.
        at.bHandleDrunkness = true;
        at.drunkCustomerList.push_back(customer);
        return customer;
    }
    Ref<baseBeggerPlayerScript> begger(table3Script& at) {
        auto b = body("begger");
        auto script = b->addComponent<baseBeggerPlayerScript>();
        script->setRoleId(350);
        at.bHandleBegger = true;
        at.beggerScriptList.push_back(script);
        return script;
    }
    /// Steps until the guard's stack changes or the time is up; the time it took, in ms.
    int untilStackChanges(int mostMs = 3000) {
        auto before = guard->carryedGameObjestList.size();
        // Time is counted in whole frames, so 30 frames give 500 ms. With the default limit the
        // loop ends after 179 frames, and -1 tells the caller that nothing changed.
        for (int frame = 1; frame * 1000 / 60 < mostMs; ++frame) {
            frames(1);
            if (guard->carryedGameObjestList.size() != before) return frame * 1000 / 60;
        }
        return -1;
    }

    Ref<baseBaoAnScript> guard;
};

}  // namespace

TEST(Guard, LiftsThreeDrunksHalfASecondApartThenClearsTheTableAndLeavesIt) {
    Guarding g;
    auto t = g.table("table");
    std::vector<Ref<customerScript>> drunks{g.drunk(*t), g.drunk(*t), g.drunk(*t)};
    g.guard->tryGotoCarry(t);
    EXPECT_EQ(g.guard->assistantStep, BAOAN_STEP::TO_CARRY);

    // The first lift includes the way to the table, so only its happening is checked, not its
    // time.
    ASSERT_GE(g.untilStackChanges(), 0);
    for (int lift = 2; lift <= 3; ++lift) {
        int gap = g.untilStackChanges();
        // The lower bound sits just under the half second between two actions. A timeout returns
        // -1 and fails here as well.
        EXPECT_GE(gap, 490) << "lift " << lift;
        EXPECT_LE(gap, 700) << "lift " << lift;
    }
    ASSERT_EQ(g.guard->carryedGameObjestList.size(), 3u);
    g.seconds(0.25);  // the last one lands
    for (std::size_t i = 0; i < drunks.size(); ++i) {
        EXPECT_EQ(g.guard->carryedGameObjestList[i], drunks[i]->object());
        // People are stacked one unit apart, so the three stand at heights 0, 1 and 2 in the order
        // they were lifted.
        EXPECT_NEAR(drunks[i]->gameObject().localPosition().y, static_cast<float>(i), 1e-3);
    }
    // One action more clears the table's flag, one more takes it off the queue.
    g.seconds(0.35);
    // About 0.6 seconds after the third lift the flag is cleared, yet the table is still queued.
    // Removing it takes another action, and only then does the guard become idle.
    EXPECT_FALSE(t->bHandleDrunkness);
    EXPECT_EQ(g.guard->serviceBuildingList.size(), 1u);
    g.seconds(0.6);
    EXPECT_TRUE(g.guard->serviceBuildingList.empty());
    EXPECT_EQ(g.guard->assistantStep, BAOAN_STEP::IDLE);
    EXPECT_EQ(g.guard->carryedGameObjestList.size(), 3u);  // the stack stays on until the standby point
}

TEST(Guard, ServesTablesInTapOrderOnceEachAndDrunksBeforeBeggars) {
    Guarding g;
    auto first = g.table("first");
    auto second = g.table("second");
    auto drunk = g.drunk(*first);
    auto begger = g.begger(*first);
    auto later = g.drunk(*second);
    g.guard->tryGotoCarry(first);
    g.guard->tryGotoCarry(second);
    g.guard->tryGotoCarry(first);  // queued twice, served once
    // The queue does not filter out repeats. The second visit to the first table finds nobody left
    // and just passes.
    EXPECT_EQ(g.guard->serviceBuildingList.size(), 3u);

    g.seconds(6);
    ASSERT_EQ(g.guard->carryedGameObjestList.size(), 3u);
    // Both guests of the first table come before the second table's, with the drunk ahead of the
    // beggar although both were waiting from the start.
    EXPECT_EQ(g.guard->carryedGameObjestList[0], drunk->object());
    EXPECT_EQ(g.guard->carryedGameObjestList[1], begger->object());
    EXPECT_EQ(g.guard->carryedGameObjestList[2], later->object());
    EXPECT_TRUE(g.guard->serviceBuildingList.empty());
    EXPECT_FALSE(first->bHandleBegger);
}

TEST(Guard, PutsEveryoneCarriedBackIntoThePoolsAtTheStandbyPoint) {
    Guarding g;
    auto t = g.table("table");
    auto drunk = g.drunk(*t);
    auto begger = g.begger(*t);
    // Both are lifted by direct calls, so the test depends on neither the walk nor the queue.
    g.guard->carryCustomer(*drunk);
    g.guard->carryRole(*begger);
    // The bodies are fetched before the drop, because the customer script is gone afterwards and
    // could no longer lead to its object.
    auto drunkBody = drunk->object();
    auto beggerBody = begger->object();
    g.guard->dropCarryed();
    g.frames(1);
    EXPECT_TRUE(g.guard->carryedGameObjestList.empty());
    for (auto& body : {drunkBody, beggerBody}) {
        EXPECT_FALSE(body->activeSelf());
        EXPECT_EQ(body->position(), glm::vec3(1000, 0, 0));
        EXPECT_FALSE(body->parent());
    }
    EXPECT_FALSE(drunk);  // the customer goes back bare
    EXPECT_TRUE(begger);  // the beggar keeps his behaviour
    // The beggar is pooled through the same key function as the customer, but under his own role
    // id, so each pool holds one body.
    EXPECT_EQ(Pool::Inst().countByKey(*mgrGame::getCustomerObjectPoolKey("200")), 1u);
    EXPECT_EQ(Pool::Inst().countByKey(*mgrGame::getCustomerObjectPoolKey("350")), 1u);
}

TEST(Mouse, ACatchPaysOnceAndPoolsOnceUntilTheMouseIsSentOutAgain) {
    Guarding g;
    auto m = g.body("mouse");
    m->addComponent<platform::NavAgent>();
    auto content = g.engine.scene().create("model", m);
    auto mouse = m->addComponent<baseMouseScript>();
    mouse->contentObject = content;
    g.frames(1);

    // The sensor reports the player twice before the mouse has gone.
    mouse->onHitedPlayer();
    // One frame lets the first catch get under way, so the second report arrives while the mouse
    // is still leaving.
    g.frames(1);
    mouse->onHitedPlayer();
    g.seconds(0.3);
    // One reward of 30 and one pooled body. Paying twice would give 60, and pooling twice would
    // let two later users receive the same mouse.
    EXPECT_EQ(mItem::Inst()->getItemAmount("2"), 30);
    EXPECT_EQ(Pool::Inst().countByKey(mgrGame::getMouseObjectPoolKey()), 1u);
    EXPECT_FALSE(m->activeSelf());

    // Sent out again, it can be caught again.
    auto again = Pool::Inst().getByKey<Ref<GameObject>>(mgrGame::getMouseObjectPoolKey());
    // The pool returns the very body that was caught, with its script still on it, so any leftover
    // caught state would come back with it.
    ASSERT_EQ(again, m);
    m->setActive(true);
    // Starting work is what makes the mouse catchable again, so the next hit adds a second 30 to
    // reach 60.
    mouse->startWork({});
    mouse->onHitedPlayer();
    g.seconds(0.3);
    EXPECT_EQ(mItem::Inst()->getItemAmount("2"), 60);
}
