/*
 * Exercises the carrying stack, energy and tired tips of baseRoleScript on bodies built by hand.
 * Items enter through tryDoHitCarryObject and leave by a drop, a discard or a clean-up. The calls
 * change the stack at once and return the food id or 0, while the movement, landing and pooling
 * that follow need frames. Tests therefore check the immediate result first and settle before they
 * look at final positions. The pool, the event bus and the debug switches are reached through
 * static access, so a test that sets an observer or a switch puts it back itself.
 */
#include <gtest/gtest.h>

#include "channel/debug_switches.h"
#include "characters/base_role_script.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pool.h"
#include "role_fixture.h"

using platform::GameObject;
using platform::Ref;

namespace {

// A role with a fixed stack limit, played as the player or as staff.
class TestRole : public baseRoleScript {
public:
    int limit = 3;
    // Must be set before the first frame, because start copies it into roleType only once.
    int asKind = ROLE_TYPE::MAIN_ROLE;
    int getMaxCarryCount() override { return limit; }
    void start() override {
        // The base start makes the role MAIN_ROLE, so the chosen kind has to be written after it
        // or it would be lost.
        baseRoleScript::start();
        roleType = asKind;
    }
};

// The members are initialised in the order they are declared, so the body must stay above the role
// that is added to it. The constructor steps one frame so that start has run, and the kind is
// settled, before a test carries anything.
struct Stack : RoleFixture {
    Ref<GameObject> b = body();
    Ref<TestRole> role = b->addComponent<TestRole>();
    Ref<GameObject> holder = engine.scene().create("holder");
    Ref<GameObject> trash = engine.scene().create("trash");

    Stack() { frames(1); }
    Ref<GameObject> stack() const { return role->guandianCarryOb; }
    // Thirty frames are enough for the lifts, drops, throws and shrinking started in these tests
    // to end.
    void settle() { frames(30); }
};

}  // namespace

// Code that reads the kind before start has run sees CUSTOMER, even on a role that becomes the
// player a frame later.
TEST(CharacterBase, KindIsCustomerUntilTheFirstFrame) {
    RoleFixture f;
    auto r = f.body()->addComponent<baseRoleScript>();
    EXPECT_EQ(r->roleType, ROLE_TYPE::CUSTOMER);
    f.frames(1);
    EXPECT_EQ(r->roleType, ROLE_TYPE::MAIN_ROLE);
}

TEST(CharacterBase, AFullStackRefusesAndItemsStackByTheirHeights) {
    Stack s;
    auto a = s.item(1001), b = s.item(1101), c = s.item(1106), d = s.item(1101);
    EXPECT_EQ(s.role->tryDoHitCarryObject(a), 1001);
    EXPECT_EQ(s.role->tryDoHitCarryObject(b), 1101);
    EXPECT_EQ(s.role->tryDoHitCarryObject(c), 1106);
    EXPECT_TRUE(s.role->isMaxCarryed());
    // With a limit of three, the fourth item gets 0 and keeps no parent. An empty reference also
    // gets 0.
    EXPECT_EQ(s.role->tryDoHitCarryObject(d), 0);
    EXPECT_EQ(s.role->tryDoHitCarryObject({}), 0);
    s.settle();
    ASSERT_EQ(s.stack()->childCount(), 3u);
    // Each item stands on the sum of the heights below it: 1001 is 0.25 high, so the second is at
    // 0.25, and 1101 adds 0.22, which puts the third at 0.47.
    EXPECT_NEAR(b->localPosition().y, 0.25f, 1e-4);
    EXPECT_NEAR(c->localPosition().y, 0.47f, 1e-4);
    EXPECT_EQ(s.role->hasCarryedFoodCount(1101), 1);
    EXPECT_EQ(s.role->hasCarryedFoodCount(1002), 0);
    EXPECT_EQ(d->parent(), Ref<GameObject>());
}

TEST(CharacterBase, TheFullMarkerStandsOverTheTopItemUntilTheFirstDrop) {
    Stack s;
    for (int food : {1001, 1101, 1106}) s.role->tryDoHitCarryObject(s.item(food));
    s.settle();
    auto marker = s.role->guandianFullOb;
    ASSERT_TRUE(marker->activeSelf());
    // The top item (0.35 high) stands at 0.47 in the stack.
    EXPECT_NEAR(marker->localPosition().y, 0.47f + 0.35f + 0.5f, 1e-4);
    // Without a filter the drop takes the last item carried, here 1106, and leaves two, so the
    // stack is no longer full.
    EXPECT_EQ(s.role->tryDoHitDropObject(s.holder, {}, {}, false), 1106);
    s.settle();
    EXPECT_FALSE(marker->activeSelf());
}

TEST(CharacterBase, StaffGetNoFullMarker) {
    Stack s;
    auto b = s.body("assistant");
    auto staff = b->addComponent<TestRole>();
    // Set before the frame below, which runs start. The limit and the items match the player's
    // case, so only the kind can account for the hidden marker.
    staff->asKind = ROLE_TYPE::FRONT_ASSISTANT;
    s.frames(1);
    for (int food : {1001, 1101, 1106}) staff->tryDoHitCarryObject(s.item(food));
    s.settle();
    EXPECT_FALSE(staff->guandianFullOb->activeSelf());
}

TEST(CharacterBase, AFilteredDropTakesTheItemThatPassesAndTheRestFallDown) {
    Stack s;
    auto bottom = s.item(1001), middle = s.item(1101), top = s.item(1101);
    for (auto& i : {bottom, middle, top}) s.role->tryDoHitCarryObject(i);
    s.settle();
    // Only the bottom item passes, so the drop has to reach past the two above it.
    auto onlyRaw = [](const Ref<GameObject>& o) { return RoleFixture::foodOf(o) == 1001; };
    EXPECT_EQ(s.role->tryDoHitDropObject(s.holder, onlyRaw, {}, false), 1001);
    EXPECT_EQ(bottom->parent(), s.holder);
    // The remaining items have their new heights before any frame is stepped: the middle one goes
    // from 0.25 to 0, and the top one to 0.22.
    EXPECT_NEAR(middle->localPosition().y, 0.0f, 1e-4);
    EXPECT_NEAR(top->localPosition().y, 0.22f, 1e-4);
    // An item on its way to the holder is not idle. It becomes idle only once it has landed.
    EXPECT_FALSE(bottom->getComponent<carryFoodObjectScript>()->bIdle);
    s.settle();
    EXPECT_TRUE(bottom->getComponent<carryFoodObjectScript>()->bIdle);
    // Nothing left passes the filter: nothing is dropped.
    EXPECT_EQ(s.role->tryDoHitDropObject(s.holder, onlyRaw, {}, false), 0);
    EXPECT_EQ(s.role->carryedGameObjestList.size(), 2u);
}

TEST(CharacterBase, ADropTheBuildingUsesUpShrinksAwayAfterLanding) {
    Stack s;
    auto a = s.item(1101);
    s.role->tryDoHitCarryObject(a);
    s.settle();
    // The last argument asks for the item to be used up, so its scale ends at zero.
    EXPECT_EQ(s.role->tryDoHitDropObject(s.holder, {}, {}, true), 1101);
    s.settle();
    EXPECT_NEAR(a->localScale().x, 0.0f, 1e-4);
    EXPECT_FALSE(s.role->isCarrying());
}

TEST(CharacterBase, MultipleHoldersChooseByFoodAndARefusalChangesNothing) {
    Stack s;
    auto beer = s.item(1106), lamb = s.item(1101);
    s.role->tryDoHitCarryObject(beer);
    s.role->tryDoHitCarryObject(lamb);
    s.settle();
    auto beerHolder = s.engine.scene().create("beerHolder");
    std::vector<std::string> asked;
    // The chooser gets the food id as text and answers with a holder, or an empty reference to
    // refuse. Each question is recorded, so the test can see which items were offered.
    auto chooser = [&](const std::string& food) {
        asked.push_back(food);
        return food == "1106" ? beerHolder : Ref<GameObject>();
    };
    auto target = [](const Ref<GameObject>&, const Ref<GameObject>&) { return glm::vec3(1, 0, 0); };
    int restacked = 0;
    auto restack = [&](const Ref<GameObject>& h, const Ref<GameObject>& i) {
        EXPECT_EQ(h, beerHolder);
        EXPECT_EQ(i, beer);
        // Counts the call and returns true. It should run once, for the item that landed, and not
        // for the refused attempt.
        return ++restacked > 0;
    };
    // The top item (lamb) has no holder: refused, and the stack is as it was.
    EXPECT_EQ(s.role->tryDoHitDropObjectMultipleHolder(chooser, target, restack, {}, {}, false), 0);
    EXPECT_EQ(s.role->carryedGameObjestList.size(), 2u);
    EXPECT_EQ(lamb->parent(), s.stack());
    auto onlyBeer = [](const Ref<GameObject>& o) { return RoleFixture::foodOf(o) == 1106; };
    EXPECT_EQ(s.role->tryDoHitDropObjectMultipleHolder(chooser, target, restack, onlyBeer, {}, false), 1106);
    // One question per attempt: the refusal of lamb did not lead on to the beer beneath it, and
    // the filter kept lamb from being offered the second time.
    EXPECT_EQ(asked, (std::vector<std::string>{"1101", "1106"}));
    s.settle();
    EXPECT_EQ(beer->parent(), beerHolder);
    EXPECT_NEAR(beer->localPosition().x, 1.0f, 1e-4);
    EXPECT_EQ(restacked, 1);
    EXPECT_NEAR(lamb->localPosition().y, 0.0f, 1e-4);
}

TEST(CharacterBase, DiscardingThrowsTheTopItemIntoThePoolOfItsFood) {
    Stack s;
    auto a = s.item(1001), b = s.item(1101);
    s.role->tryDoHitCarryObject(a);
    s.role->tryDoHitCarryObject(b);
    s.settle();
    EXPECT_TRUE(s.role->tryDiscardCarryObject(s.trash));
    // The item belongs to the trash at once, but it is hidden and pooled only when the throw has
    // ended.
    EXPECT_EQ(b->parent(), s.trash);
    s.settle();
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(Pool::Inst().countByKey("carryFoodObject1101"), 1u);
    EXPECT_TRUE(s.role->tryDiscardCarryObject(s.trash));
    EXPECT_FALSE(s.role->tryDiscardCarryObject(s.trash));
    s.settle();
    EXPECT_EQ(Pool::Inst().countByKey("carryFoodObject1001"), 1u);
}

// Clearing takes effect without a frame. The loose item has no food id to form a pool key from, so
// it is destroyed and its reference turns false.
TEST(CharacterBase, ClearingPoolsEveryItemAndAnItemWithoutFoodIsDestroyed) {
    Stack s;
    auto a = s.item(1101);
    auto loose = s.engine.scene().create("loose");
    loose->addComponent<carryFoodObjectScript>();
    s.role->tryDoHitCarryObject(a);
    s.role->tryDoHitCarryObject(loose);
    s.role->cleanCarryedFoodObject();
    EXPECT_FALSE(s.role->isCarrying());
    EXPECT_FALSE(loose);
    EXPECT_EQ(Pool::Inst().countByKey("carryFoodObject1101"), 1u);
    s.settle();
}

TEST(CharacterBase, ThePlayersStackIsAnnouncedOnTheBus) {
    Stack s;
    std::vector<std::string> seen;
    QZEventDispatcher::setSendObserver(
        [&](const std::string& id, const EventData& d, bool) { seen.push_back(id + " " + d.text()); });
    s.role->tryDoHitCarryObject(s.item(1101));
    s.role->tryDoHitDropObject(s.holder, {}, {}, false);
    // The observer is held statically and refers to a local list, so it has to be removed before
    // the test returns.
    QZEventDispatcher::setSendObserver({});
    EXPECT_EQ(seen, (std::vector<std::string>{"MSG_MAIN_ROLE_CARRYED_FOOD 1101", "MSG_MAIN_ROLE_DROPED_FOOD 1101"}));
    s.settle();
}

TEST(CharacterBase, EnergyNeverFallsBelowZeroAndZeroTires) {
    struct Case {
        int start, delta, energy, step;
    };
    // A result below zero is held at zero: 3 - 5 gives 0, not -2. Reaching zero changes the step
    // to TIRED, while 3 - 1 = 2 leaves it IDLE.
    for (auto c : {Case{1, -1, 0, ASSISTANT_STEP::TIRED}, Case{3, -5, 0, ASSISTANT_STEP::TIRED},
                   Case{3, -1, 2, ASSISTANT_STEP::IDLE}, Case{3, 2, 5, ASSISTANT_STEP::IDLE}}) {
        RoleFixture f;
        auto r = f.body()->addComponent<baseRoleScript>();
        r->currEnergy = c.start;
        r->assistantStep = ASSISTANT_STEP::IDLE;
        r->addEnergy(c.delta);
        EXPECT_EQ(r->currEnergy, c.energy) << c.start << " " << c.delta;
        EXPECT_EQ(r->assistantStep, c.step) << c.start << " " << c.delta;
    }
}

TEST(CharacterBase, TheRoleRowSetsTheEnergyAndTheDebugSwitchEmptiesIt) {
    RoleFixture f;
    auto r = f.body()->addComponent<baseRoleScript>();
    r->setRoleId(999);
    EXPECT_EQ(r->maxEnergy, 10);
    r->setRoleId(300);
    EXPECT_EQ(r->currEnergy, 30);
    EXPECT_EQ(r->maxEnergy, 30);
    // The switch is shared by all roles, so it is turned off right after the one call it should
    // affect. With it on, adding 5 to 30 gives 0 instead of a gain.
    mgrDebug::bTired() = true;
    r->addEnergy(5);
    mgrDebug::bTired() = false;
    EXPECT_EQ(r->currEnergy, 0);
    r->restComplete();
    EXPECT_EQ(r->currEnergy, 30);
}

TEST(CharacterBase, TiredEffectsOutsideTheirListAreSkipped) {
    RoleFixture f;
    auto b = f.body();
    auto r = b->addComponent<baseRoleScript>();
    f.frames(1);
    r->setRoleId(300);
    // The row names two tired animations and one effect: whichever is drawn, nothing reads past the list.
    for (int i = 0; i < 8; ++i) {
        // The draw is repeated to make it likely that the animation without a matching effect
        // comes up too. The tip must show and hide in either case.
        r->toTiredEventState();
        EXPECT_TRUE(r->tipGameObject->find("tipTired")->activeSelf());
        r->hideTiredEventTip();
        EXPECT_FALSE(r->tipGameObject->find("tipTired")->activeSelf());
    }
}
