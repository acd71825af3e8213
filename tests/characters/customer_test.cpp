/*
 * Follows customers from walking to a seat, through being served, to going home and into the pool,
 * and checks the emoji and talk bubbles they show. The state is carried by customerActionStep,
 * which the tests set by hand when they need to skip a stage. Food is accepted or refused in the
 * call itself, whereas eating, gaps, bubbles and walks run on engine time. Most timing checks
 * therefore come in pairs, one just before a limit and one just after it. Several tests end by
 * running time on, so that whatever they started finishes while the fixture still exists.
 */
#include <gtest/gtest.h>

#include "characters/bubbles/base_role_talk_script.h"
#include "characters/bubbles/emoji_script.h"
#include "characters/customers/customer_script.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pool.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/sprite_renderer.h"
#include "role_fixture.h"
#include "stage/markers/stage_markers.h"
#include "support/sample_world.h"

using platform::GameObject;
using platform::Ref;

namespace {

// Builds a customer body with the child objects and components that the role, emoji and talk
// scripts use here, and can put one straight into the waiting state.
struct Customers : RoleFixture {
    /// A seated customer's body: the stack holder, the tips with the emoji holder, the talk bubble.
    Ref<GameObject> customerBody(const std::string& name = "customer") {
        auto& scene = engine.scene();
        auto b = scene.create(name);
        scene.create("Guadian_carray", b)->setLocalPosition(glm::vec3(0, 2, 0));
        auto tip = scene.create("tipGameObject", b);
        auto holder = scene.create("biaoqingHolder", tip);
        auto face = scene.create("face", holder);
        auto renderer = face->addComponent<platform::render::SpriteRenderer>();
        auto emoji = face->addComponent<emojiScript>();
        emoji->ViewRenderer = renderer;
        // Sets of two, three and no pictures. The prefix tells a test which set is playing, and
        // the different lengths serve the tests on the picture index and the empty set.
        emoji->idleSpriteArr1 = {"good1", "good2"};
        emoji->idleSpriteArr2 = {"best1", "best2", "best3"};
        emoji->idleSpriteArr3 = {};
        scene.create("needTip", tip);
        auto bubble = scene.create("bubble", b);
        auto text = bubble->addComponent<platform::render::TextMesh>();
        auto talk = b->addComponent<baseRoleTalkScript>();
        talk->roleWordTipContent = bubble;
        talk->wordTextMesh = text;
        // The bubble starts hidden, so a test that finds it active knows that a line was shown.
        bubble->setActive(false);
        return b;
    }
    template <class C = customerTable3Script>
    Ref<C> seated(std::initializer_list<std::pair<int, int>> order) {
        auto c = customerBody()->addComponent<C>();
        // One frame lets the script start before its order is filled in. The step is then set by
        // hand, so no walk or arrival takes place.
        frames(1);
        for (auto [food, count] : order) c->addNeedFood(food, count);
        c->customerActionStep = CUSTOMER_ACTION_STEP::WAIT_SERVICE;
        return c;
    }
    Ref<GameObject> table = engine.scene().create("table");
};

}  // namespace

TEST(Customer, ArrivesNoSoonerThanHalfASecondIntoItsWalkAndLeavesByTheExitIntoItsPool) {
    Customers f;
    auto& scene = f.engine.scene();
    sample::floorTile(scene, {0, 0, 0}, {40, 1, 40});
    auto exit = scene.create("exit");
    exit->setPosition({9, 0, 0});
    exit->addComponent<CustomerOutHolderScript>();
    auto b = f.customerBody();
    // At speed 4 the 9 units to the exit take about 2.3 seconds, which fits into the 4 seconds the
    // test allows for leaving.
    b->addComponent<platform::NavAgent>()->speed = 4;
    auto c = b->addComponent<customerTable3Script>();
    c->roleId = "200";
    f.frames(2);

    // Sent to the seat it already stands at: it still waits out the first half second.
    c->setTargetBuildingObject(f.table, b->position());
    c->customerActionStep = CUSTOMER_ACTION_STEP::TO_TARGET;
    f.seconds(0.4);
    EXPECT_EQ(c->customerActionStep, CUSTOMER_ACTION_STEP::TO_TARGET);
    f.seconds(0.2);
    EXPECT_EQ(c->customerActionStep, CUSTOMER_ACTION_STEP::WAIT_SERVICE);
    // Arrival switches the agent off and clears the timer id, so nothing is left that could report
    // the same arrival again.
    EXPECT_FALSE(c->agent->enabled());
    EXPECT_TRUE(c->currTimerUid.empty());

    // Empties the journal, so that the count below covers only the messages goBack sends.
    QZEventDispatcher::takeJournal();
    c->goBack({});
    EXPECT_EQ(c->customerActionStep, CUSTOMER_ACTION_STEP::BACK_HOME);
    int removed = 0;
    for (auto& m : QZEventDispatcher::takeJournal()) removed += m.id == BASE_MSG::MSG_REMOVE_CUSTOMER;
    EXPECT_EQ(removed, 1);
    f.seconds(1.0);
    EXPECT_GT(b->position().x, 1.0f);  // on its way to the exit marker
    f.seconds(3.0);
    // The pool key is made of customerId and the role id. The body is kept there inactive, parked
    // at x = 1000 and without its customer script, so its next user has to add one.
    EXPECT_EQ(Pool::Inst().countByKey("customerId200"), 1u);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->position(), glm::vec3(1000, 0, 0));
    EXPECT_FALSE(b->getComponent<customerScript>());
}

TEST(Customer, EatsOneItemAtATimeAndTheLastEndsTheMealWithoutAGap) {
    Customers f;
    auto c = f.seated({{1101, 2}});
    auto first = f.item(1101), second = f.item(1101);
    EXPECT_TRUE(c->tryShowGotOneFoodEnjoyType1(first, {}));
    EXPECT_TRUE(c->bEnjoyingFood);
    f.seconds(0.05);
    EXPECT_FALSE(c->tryShowGotOneFoodEnjoyType1(second, {}));  // still eating the first
    // Now 1.6 seconds in: the first item is eaten and already pooled, but the pause that follows
    // still refuses the next. At about 1.72 seconds it is accepted.
    f.seconds(1.55);
    EXPECT_FALSE(c->tryShowGotOneFoodEnjoyType1(second, {}));  // the gap after an item
    EXPECT_EQ(Pool::Inst().countByKey("carryFoodObject1101"), 1u);
    f.seconds(0.12);
    EXPECT_TRUE(c->tryShowGotOneFoodEnjoyType1(second, {}));
    // The order counts as full when its last item is accepted, not when it is eaten. Completion
    // follows after the 1.6 seconds of eating, with no pause added.
    EXPECT_EQ(c->customerActionStep, CUSTOMER_ACTION_STEP::FOOD_FULL);
    f.seconds(1.6);
    EXPECT_EQ(c->customerActionStep, CUSTOMER_ACTION_STEP::SERVICE_COMPLETED);
    EXPECT_FALSE(c->bEnjoyingFood);
}

TEST(Customer, RefusesFoodItsOrderNoLongerNeeds) {
    // Two guests at a table: the first wants lamb, the second beer. Beer offered to the first is refused, so the
    // table can offer it to the second, and neither eats what the other ordered.
    Customers f;
    auto lamb = f.seated({{1101, 1}});
    auto beer = f.seated({{1106, 1}});
    auto aBeer = f.item(1106), aLamb = f.item(1101), secondLamb = f.item(1101);
    EXPECT_FALSE(lamb->tryShowGotOneFoodEnjoyType1(aBeer, {}));
    EXPECT_TRUE(beer->tryShowGotOneFoodEnjoyType1(aBeer, {}));
    EXPECT_TRUE(lamb->tryShowGotOneFoodEnjoyType1(aLamb, {}));
    // Long enough for both the eating and the pause to be over, so the refusal below can only come
    // from the filled order.
    f.seconds(1.8);
    EXPECT_FALSE(lamb->tryShowGotOneFoodEnjoyType1(secondLamb, {}));  // its lamb has come
    EXPECT_EQ(lamb->customerActionStep, CUSTOMER_ACTION_STEP::SERVICE_COMPLETED);
    EXPECT_EQ(beer->customerActionStep, CUSTOMER_ACTION_STEP::SERVICE_COMPLETED);
    EXPECT_EQ(lamb->customerFoodNeedDict.find("1101")->gotCount, 1);
}

TEST(Customer, AnEmptyOrderIsMetByTheFirstItem) {
    Customers f;
    auto c = f.seated({});
    // No entry is left open in an empty order, so it takes a food it never listed and is full
    // straight away.
    EXPECT_TRUE(c->tryShowGotOneFoodEnjoyType1(f.item(1101), {}));
    EXPECT_EQ(c->customerActionStep, CUSTOMER_ACTION_STEP::FOOD_FULL);
    f.seconds(1.7);
}

TEST(Customer, StartingHomeWhileEatingPoolsTheItemAndNeverCompletes) {
    Customers f;
    auto c = f.seated({{1101, 1}});
    auto lamb = f.item(1101);
    EXPECT_TRUE(c->tryShowGotOneFoodEnjoyType1(lamb, {}));
    // Changes the step in the middle of the meal. When the eating ends, the item must still reach
    // its pool, but the step must not be overwritten with SERVICE_COMPLETED.
    c->customerActionStep = CUSTOMER_ACTION_STEP::BACK_HOME;
    f.seconds(1.7);
    EXPECT_EQ(c->customerActionStep, CUSTOMER_ACTION_STEP::BACK_HOME);
    EXPECT_FALSE(lamb->activeSelf());
    EXPECT_EQ(Pool::Inst().countByKey("carryFoodObject1101"), 1u);
}

TEST(Customer, ATakeawayCustomerStacksItsOrderAndIsFullOnTheLastItem) {
    Customers f;
    auto c = f.seated<customerTakeawayScript>({{1101, 3}});
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(c->tryShowGotOneFoodCarry(f.item(1101), {}, true)) << i;
        // The order still has room on the first two rounds, so there the refusal comes from the
        // spacing between items. The 0.1 second wait at the end of the round clears it.
        EXPECT_FALSE(c->tryShowGotOneFoodCarry(f.item(1101), {}, true)) << i;  // within 60 ms
        EXPECT_EQ(c->customerActionStep, i < 2 ? CUSTOMER_ACTION_STEP::WAIT_SERVICE : CUSTOMER_ACTION_STEP::FOOD_FULL);
        f.seconds(0.1);
    }
    f.seconds(0.3);
    EXPECT_EQ(c->carryedGameObjestList.size(), 3u);
    // Two items of 0.22 lie beneath the third, which puts it at 0.44.
    EXPECT_NEAR(c->carryedGameObjestList[2]->localPosition().y, 0.44f, 1e-4);
}

TEST(Customer, TheOrderKeepsTheOrderFoodsWereAddedIn) {
    Customers f;
    auto c = f.seated({{1106, 1}, {1101, 2}, {1001, 1}});
    // Adding a food again raises its count and keeps its place: 1106 goes from 1 to 3 and stays
    // first. A container sorted by key would put 1001 first.
    c->addNeedFood(1106, 2);
    std::vector<std::string> keys;
    for (auto& [k, info] : c->customerFoodNeedDict) keys.push_back(k + ":" + std::to_string(info.needCount));
    EXPECT_EQ(keys, (std::vector<std::string>{"1106:3", "1101:2", "1001:1"}));
    c->addGotFoodCount(1002, 1);  // not ordered: ignored
    EXPECT_FALSE(c->isAllNeedFoodCountFull());
    EXPECT_FALSE(c->isNeedFoodCountFull(1002, 1));
    EXPECT_TRUE(c->isNeedFoodCountFull(1101, 2));
    EXPECT_FALSE(c->isCustomerNeedFoodId(1101));
    EXPECT_TRUE(c->isCustomerNeedFoodId(1106));
}

TEST(Customer, StayTimeCountsWholeSecondsFromArrival) {
    Customers f;
    auto c = f.customerBody()->addComponent<customerTable3Script>();
    f.frames(1);
    EXPECT_EQ(c->getLastArrivedStayTime(), 0);
    // The arrival is called directly from the walking state, so the two seconds below are counted
    // from this point and not from a real walk.
    c->customerActionStep = CUSTOMER_ACTION_STEP::TO_TARGET;
    c->onCustomerArrivedStay();
    EXPECT_EQ(c->customerActionStep, CUSTOMER_ACTION_STEP::WAIT_SERVICE);
    f.seconds(2.0);
    EXPECT_EQ(c->getLastArrivedStayTime(), 2);
}

TEST(Customer, AnEmojiEventWithoutARowCompletesAtOnce) {
    Customers f;
    auto c = f.seated<customerPopcornScript>({});
    int done = 0;
    c->showEventEmojiById(777, [&] { ++done; });
    // No frame is stepped after the call, so the callback has run inside it. Whoever waits for the
    // emoji to end is not left waiting when the row is missing.
    EXPECT_EQ(done, 1);
}

TEST(Customer, AnEmojiPlaysForThreeSecondsAndAPlayBeforeTheFirstFrameWaitsForIt) {
    Customers f;
    // The row names set 1. Sets are counted from zero, so the pictures come from the second one,
    // whose names start with best.
    f.loadTables({{"emoji_event_db", {{"2", {{"id", "2"}, {"emojiNameArr", {1}}}}}}});
    auto b = f.customerBody();
    auto c = b->addComponent<customerTable3Script>();
    auto emoji = b->getComponentInChildren<emojiScript>(true);
    // Asked for before any frame has run: it waits and then plays in full.
    int done = 0;
    c->showEventEmojiById(2, [&] { ++done; });
    EXPECT_EQ(done, 0);
    // The three seconds run from the first frame, not from the call. At 2.9 the callback is still
    // due, and by 3.2 it has run once and the emoji has shrunk away.
    f.seconds(2.9);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(emoji->emojiTypeIndex, 1);
    EXPECT_EQ(emoji->ViewRenderer->picture.substr(0, 4), "best");
    f.seconds(0.3);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(emoji->gameObject().localScale().x, 0.0f, 1e-4);
}

TEST(Customer, AnEmojiSetOutsideTheThreeOrEmptyShowsNothingButCompletes) {
    // Index 2 is the empty set, while 3 and -1 lie on either side of the valid range. All three
    // must take the usual time and call back once without reading a picture.
    for (int type : {2, 3, -1}) {
        Customers f;
        auto b = f.customerBody();
        f.frames(1);
        auto emoji = b->getComponentInChildren<emojiScript>(true);
        int done = 0;
        emoji->play(type, [&] { ++done; });
        f.seconds(3.1);
        EXPECT_EQ(done, 1) << type;
        EXPECT_EQ(emoji->ViewRenderer->picture, "") << type;
    }
}

TEST(Bubbles, AFrameIndexComesBackToZeroOnAShorterSet) {
    Customers f;
    auto b = f.customerBody();
    f.frames(1);
    auto emoji = b->getComponentInChildren<emojiScript>(true);
    // Index 7 is past the end of the two-picture set played next, so it has to be brought back
    // into range before it is used.
    emoji->spriteIndex = 7;  // left over from a longer set
    // The callback is empty here, so the end of the play has to cope with having nothing to call.
    emoji->play(EMOJI_TYPE::good, {});
    for (int i = 0; i < 5; ++i) {
        f.seconds(0.03);
        EXPECT_LT(emoji->spriteIndex, 2);
        auto shown = emoji->ViewRenderer->picture;
        EXPECT_TRUE(shown == "good1" || shown == "good2") << shown;
    }
    f.seconds(3.1);
}

TEST(Bubbles, ALineByChanceAndANewLineReplacesTheOldWithOneFacingTimer) {
    Customers f;
    f.loadTables({{"role_talk_db",
                   {{"1", {{"id", "1"}, {"roleType", 2}, {"status", 2}, {"word", "来了"}, {"ratio", 100}}},
                    {"2", {{"id", "2"}, {"roleType", 2}, {"status", 2}, {"word", "真香"}, {"ratio", 100}}},
                    {"3", {{"id", "3"}, {"roleType", 2}, {"status", 2}, {"word", "开吃"}, {"ratio", 100}}},
                    {"4", {{"id", "4"}, {"roleType", 2}, {"status", 4}, {"word", "never"}, {"ratio", 0}}}}}});
    auto b = f.customerBody();
    f.frames(1);
    auto talk = baseRoleTalkScript::of(*b);
    // The row with ratio 0 must never be shown, whereas those with ratio 100 share one status and
    // any of the three may be picked.
    talk->showTalk(ROLE_TYPE::CUSTOMER, CUSTOM_TALK_STATUS::gohomeHappy);
    EXPECT_FALSE(talk->roleWordTipContent->activeSelf());
    talk->showTalk(ROLE_TYPE::CUSTOMER, CUSTOM_TALK_STATUS::eating);  // no row
    EXPECT_FALSE(talk->roleWordTipContent->activeSelf());
    talk->showTalk(ROLE_TYPE::CUSTOMER, CUSTOM_TALK_STATUS::arrived);
    auto first = talk->wordTextMesh->text;
    EXPECT_TRUE(first == "来了" || first == "真香" || first == "开吃") << first;
    auto firstTimer = talk->currWordTipTimerUid;
    f.seconds(0.5);
    talk->showWordTip("second", 1);
    // A new id shows that the second line got its own timer. If the first one still ran, it could
    // hide the bubble too early.
    EXPECT_NE(talk->currWordTipTimerUid, firstTimer);
    f.seconds(1.2);
    EXPECT_TRUE(talk->roleWordTipContent->activeSelf());  // its second counts from its own start
    EXPECT_EQ(talk->wordTextMesh->text, "second");
    // The one-second line is still up 1.2 seconds after it was shown and gone by 1.4.
    f.seconds(0.2);
    EXPECT_FALSE(talk->roleWordTipContent->activeSelf());
    EXPECT_TRUE(talk->currWordTipTimerUid.empty());
}
