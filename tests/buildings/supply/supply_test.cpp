/*
 * Runs the goods cart, stores, drink and popcorn machines, sauce station and takeaway counter on a
 * headless engine, with buildings made by hand and their rows given as JSON. Supply loads the
 * rows, adds the managers and steps one frame, so both are in place before a test creates a
 * building. A test then gives the building its id and moves time on with play, which drives the
 * engine and the event dispatcher together. Popcorn wraps Supply with rows and a machine of its
 * own. Results are mostly read by counting the children of named holders, so those names matter.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "buildings/areas/carry_food_object.h"
#include "buildings/coins/coin.h"
#include "buildings/machines/drink_machines.h"
#include "buildings/machines/popcorn_machine.h"
#include "buildings/machines/sauce_station.h"
#include "buildings/store/store.h"
#include "buildings/takeaway/takeaway_counter.h"
#include "characters/customers/customer_script.h"
#include "characters/role_types.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pool.h"
#include "framework/data/cfg_loader.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/items/auto_increase.h"
#include "stage/items/item_store.h"
#include "stage/staff/chef_manager.h"
#include "stage/takeaway.h"
#include "support/headless_engine.h"

using platform::GameObject;
using platform::Json;
using platform::Ref;

namespace {

// The managers the machines, stores and cart use, the rows they read, and buildings built by hand.
struct Supply : HeadlessEngine {
    Ref<GameObject> root = engine.scene().create("root");
    Ref<GameObject> street = engine.scene().create("stage01_buildings");

    explicit Supply(const Json& changes = Json::object()) {
        // The JSON library turns a braced list into an object when all its elements are pairs that
        // start with a string, and into an array otherwise. So {8108, 12} stays an array of two
        // numbers, while {"id", "1"} becomes a key with its value.
        Json t = {
            {"item_db", {{"2", {{"id", "2"}}}, {"5", {{"id", "5"}}}}},
            {"food_db",
             {{"1001", {{"id", "1001"}, {"carryHeight", 0.25}}},
              {"1002", {{"id", "1002"}, {"carryHeight", 0.25}}},
              {"1101", {{"id", "1101"}, {"carryHeight", 0.22}, {"price", 10}}},
              {"1106", {{"id", "1106"}, {"carryHeight", 0.35}, {"price", 8}}}}},
            {"building_db",
             {{"8103", {{"id", "8103"}, {"dropFoodId1", 1001}, {"carryFoodId", 1001}}},
              {"8108", {{"id", "8108"}, {"dropFoodId1", 1002}, {"carryFoodId", 1002}}},
              {"8106", {{"id", "8106"}, {"carryFoodId", 1106}}},
              {"8134", {{"id", "8134"}, {"buildingType", 25}, {"maxCustomerCount", 1}}}}},
            {"bbq_reputation_db",
             {{"1",
               {{"id", "1"},
                {"repuExp", 50},
                {"storeCarPerFoodCount", 3},
                {"storeCarTransGapTime", 6000},
                {"storeFoodMaxStackCountArr", {8108, 12}}}}}},
            {"main_role_ablity_level_db", {{"2", {{"1", {{"id", "2"}, {"level", "1"}, {"value", 4}}}}}}},
            {"stage_db", {{"1", {{"id", "1"}}}}},
        };
        // A merge patch goes into nested objects key by key, so the popcorn rows add food 1003
        // beside 1001 instead of replacing food_db. An array is replaced whole, and a null value
        // would remove its key.
        t.merge_patch(changes);
        EXPECT_TRUE(CfgLoader::loadFromText(t.dump()));
        root->addComponent<mItem>();
        root->addComponent<mAutoIncreaseItem>();
        root->addComponent<mgrGame>();
        frames(1);
    }
    // Steps whole frames, so a remainder shorter than a frame still costs a full one, and play(0)
    // steps none. The 1e-9 keeps rounding in the running sum from adding a frame at the end. The
    // dispatcher is updated after each engine step, so its events keep pace with the scene.
    void play(double secs) {
        for (double t = 0; t < secs - 1e-9; t += kFrame) {
            engine.step(kFrame);
            QZEventDispatcher::Update();
        }
    }
    /// A store as its prefab makes it, open and unlocked.
    Ref<storeScript> store(int id, float x, bool open = true) {
        auto& scene = engine.scene();
        auto o = scene.create("store_" + std::to_string(id), street);
        o->setPosition({x, 0, 0});
        scene.create("carryHolder", o)->setLocalPosition({0, 0.95f, 0});
        auto area = scene.create("receiveArea", o);
        // The trigger's centre lies at z 2, the line on which cart() also places the cart, so a
        // trip along x leads through it.
        area->setLocalPosition({0, 0, 2});
        auto trigger = area->addComponent<platform::BoxCollider>();
        trigger->isTrigger = true;
        trigger->size = {1.8f, 2, 2.4f};
        area->addComponent<storeScriptDropAreaScript>();
        auto s = o->addComponent<storeScript>();
        // With open false the store is neither unlocked, nor given its id, nor set to IDLE; a test
        // that wants it open later has to do all three itself.
        if (open) {
            mgrGame::markUnlockedBuildingId(id);
            s->setBuildingId(id);
            s->buildingStatus = BUILDING_STATUS::IDLE;
        }
        return s;
    }
    Ref<storeGoodsCarScript> cart(float x) {
        auto& scene = engine.scene();
        auto o = scene.create("goodsCart", street);
        o->setPosition({x, 0, 2});
        o->addComponent<platform::BoxCollider>()->size = {1.5f, 1.6f, 3.2f};
        auto body = o->addComponent<platform::Rigidbody>();  // the cart moves, so it meets the triggers
        body->isKinematic = true;
        body->useGravity = false;
        scene.create("Guadian_carray", o);
        // The script is added last, when the collider, the body and the stack holder are already
        // there.
        return o->addComponent<storeGoodsCarScript>();
    }
    // Lists food ids in child order, from the bottom of the stock up. Each child of the holder
    // must carry a carryFoodObjectScript.
    static std::vector<int> stock(storeScript& s) {
        std::vector<int> foods;
        for (auto& item : s.gameObject().find("carryHolder")->children())
            foods.push_back(item->getComponent<carryFoodObjectScript>()->foodId);
        return foods;
    }
    // Puts items straight into the holder, past the cart and the drop area, so no capacity is
    // checked here.
    void fill(storeScript& s, int n, int food) {
        for (int i = 0; i < n; ++i) mgrGame::genCarryFoodObject(food, s.gameObject().find("carryHolder"));
    }
};

}  // namespace

TEST(GoodsCart, LoadsForEveryUnlockedStoreAndUnloadsEachOnlyItsOwnFood) {
    Supply w;
    auto lamb = w.store(8103, 0);
    auto wings = w.store(8108, -6);
    auto cart = w.cart(10);
    w.play(0.4);
    ASSERT_TRUE(cart->isTransporting());
    // The level loads 3 a store and two stores are open, so 2 * 3 = 6.
    EXPECT_EQ(cart->carryedGameObjestList.size(), 6u);
    w.play(8);
    EXPECT_EQ(Supply::stock(*lamb), (std::vector<int>{1001, 1001, 1001}));
    EXPECT_EQ(Supply::stock(*wings), (std::vector<int>{1002, 1002, 1002}));
    EXPECT_FALSE(cart->isTransporting()) << "home again";
    EXPECT_NEAR(cart->gameObject().position().x, 10, 1e-3);
    // The stock lies on the grid: three columns 0.8 apart.
    auto holder = lamb->gameObject().find("carryHolder");
    EXPECT_NEAR(holder->child(0)->localPosition().x, -0.8f, 1e-4);
    EXPECT_NEAR(holder->child(2)->localPosition().x, 0.8f, 1e-4);
    // The next trip waits for the level's gap.
    w.play(3);
    // The gap is 6000 ms. Counted from the cart's return, no trip may start 3 s after the check
    // above, yet one must be under way at 6.5 s. That holds if the cart came home within the last
    // three of the eight seconds; a faster cart or a shorter route would upset this check.
    EXPECT_FALSE(cart->isTransporting());
    w.play(3.5);
    EXPECT_TRUE(cart->isTransporting());
}

TEST(GoodsCart, SkipsFullClosedAndLockedStoresAndStaysHomeWithoutAStop) {
    Supply w;
    auto full = w.store(8103, 0);
    w.fill(*full, 4, 1001);  // the default capacity of 4
    auto locked = w.store(8108, -6, false);
    auto cart = w.cart(10);
    w.play(2);
    EXPECT_FALSE(cart->isTransporting());
    EXPECT_EQ(Supply::stock(*full).size(), 4u);
    EXPECT_TRUE(Supply::stock(*locked).empty());

    // A store that is still growing is no stop either; once open it is.
    mgrGame::markUnlockedBuildingId(8108);
    // The id alone does not make the store a stop: its status is not IDLE yet, and that is the one
    // thing changed before the cart sets off.
    locked->setBuildingId(8108);
    w.play(1);
    EXPECT_FALSE(cart->isTransporting());
    locked->buildingStatus = BUILDING_STATUS::IDLE;
    w.play(0.4);
    EXPECT_TRUE(cart->isTransporting());
}

TEST(GoodsCart, AStoreCapacityComesFromTheLevelsPairsAndTheGridRowsRise) {
    Supply w;
    auto wings = w.store(8108, 0);
    auto lamb = w.store(8103, -6);
    auto area = wings->gameObject().find("receiveArea")->getComponent<storeScriptDropAreaScript>();
    w.play(0.1);
    // The level's pair {8108, 12} gives building 8108 twelve places. 8103 is named in no pair and
    // falls back to 4.
    EXPECT_EQ(area->capacity(), 12);
    EXPECT_EQ(lamb->gameObject().find("receiveArea")->getComponent<storeScriptDropAreaScript>()->capacity(), 4);
    // Index 3 is the first place of the second row: column 3 % 3 = 0 at x -0.8, row 3 / 3 = 1 at
    // height 0.5. Index 5 is column 2 of the same row, at x 0.8.
    EXPECT_EQ(storeScriptDropAreaScript::gridPosition(0), glm::vec3(-0.8f, 0, 0));
    EXPECT_EQ(storeScriptDropAreaScript::gridPosition(3), glm::vec3(-0.8f, 0.5f, 0));
    EXPECT_EQ(storeScriptDropAreaScript::gridPosition(5), glm::vec3(0.8f, 0.5f, 0));
}

TEST(BeerMachine, FillsOneSlotEveryTwoSecondsUpToItsSlots) {
    Supply w;
    auto o = w.engine.scene().create("beer", w.street);
    for (int i = 1; i <= 5; ++i) w.engine.scene().create("Beer" + std::to_string(i), o);
    auto beer = o->addComponent<drinkBeerMachine01Script>();
    w.play(0.1);
    beer->setBuildingId(8106);
    // Counts slots that hold something, not the items in them.
    auto filled = [&] {
        int n = 0;
        for (int i = 1; i <= 5; ++i) n += o->find("Beer" + std::to_string(i))->childCount() > 0 ? 1 : 0;
        return n;
    };
    // Nothing is filled at set-up: the first slot comes after 1.9 s and before 2.1 s, the second
    // by 4.1 s. By 12.1 s there has been time for six fills, but the five slots are the limit.
    w.play(1.9);
    EXPECT_EQ(filled(), 0);
    w.play(0.2);
    EXPECT_EQ(filled(), 1);
    w.play(2);
    EXPECT_EQ(filled(), 2);
    w.play(8);
    EXPECT_EQ(filled(), 5);
    w.play(4);
    EXPECT_EQ(filled(), 5);
    EXPECT_EQ(o->find("Beer1")->child(0)->getComponent<carryFoodObjectScript>()->foodId, 1106);
}

// As written, the counter would stack its preset stock on "holder1", from whose bottom the serve tick hands
// items to couriers, so preset items (shrunk to nothing) would leave with them. The stock lies apart.
TEST(TakeawayCounter, KeepsAPresetStockApartFromTheFoodsHandedToCouriers) {
    Supply w;
    auto o = w.engine.scene().create("takeaway", w.street);
    w.engine.scene().create("customerHolder1", o);
    w.engine.scene().create("holder1", o);
    w.engine.scene().create("holderBuildingNeed", o);
    auto areaObject = w.engine.scene().create("dropArea", o);
    auto area = areaObject->addComponent<takeawayDropAreaScript>();
    auto counter = o->addComponent<takeawayScript>();
    // The preset is set before setBuildingId, and the need is read after it.
    counter->presetBuildingNeedFoodId = 1101;
    counter->presetBuildingNeedFoodCount = 1;
    w.play(0.1);
    counter->setBuildingId(8134);
    ASSERT_TRUE(counter->getBuildingNeedFood());
    // The need is not the preset count itself: a preset of 1 gives a need of 4, and the 4 items
    // reported below close it.
    EXPECT_EQ(counter->getBuildingNeedFood()->needCount, 4);
    EXPECT_EQ(area->getValidDropHolder("")->name(), "holderBuildingNeed");
    auto item = mgrGame::genCarryFoodObject(1101, {});
    EXPECT_TRUE(area->filterValidDropObject(*item));
    // Closing the need switches the drop holder from holderBuildingNeed to holder1. The same item
    // that was accepted a moment ago is then refused, because from here on food is taken for
    // customers and none has come.
    counter->addBuildingGotFoodCount(1101, 4);
    EXPECT_EQ(area->getValidDropHolder("")->name(), "holder1");
    EXPECT_FALSE(area->filterValidDropObject(*item)) << "nobody waits yet";
    auto seats = counter->getCustomerStayValidHolderList();
    ASSERT_TRUE(seats);
    EXPECT_EQ(seats->front().holder->name(), "customerHolder1");
    EXPECT_EQ(seats->front().holderIndex, 0);
}

namespace {

// The popcorn machine stands on no stage; its content is made here as its prefab makes it.
const Json kPopcornRows = {
    {"food_db",
     {{"1003", {{"id", "1003"}, {"carryHeight", 0.3}}},
      {"1109", {{"id", "1109"}, {"carryHeight", 0.3}, {"price", 12}}}}},
    {"building_db", {{"8150", {{"id", "8150"}, {"buildingType", 21}, {"dropFoodId1", 1003}, {"carryFoodId", 1109}}}}},
};

// w has to stay the first member: members are initialised in the order they are declared, and o is
// created in w's scene.
struct Popcorn {
    Supply w{kPopcornRows};
    Ref<GameObject> o = w.engine.scene().create("popcorn", w.street);
    Ref<popcornMachineScript> machine;

    Popcorn() {
        for (const char* holder : {"dropHolder1", "makeHolder", "carryHolder", "customerHolder1", "customerHolder2"})
            w.engine.scene().create(holder, o);
        // The inner call makes receiveMoneyArea first and the pile becomes its child 0, which is
        // where the payment test looks for the coins.
        w.engine.scene().create("pile", w.engine.scene().create("receiveMoneyArea", o));
        for (int i = 0; i < 20; ++i) {  // the coins a payment lays
            auto coin = w.engine.scene().create("qian");
            coin->addComponent<QianScript>();
            coin->setActive(false);
            Pool::Inst().putByKey(POOL_KEY_TYPE::qian, coin);
        }
        // The machine is added when its holders, the pile and the pooled coins exist, and it gets
        // its id after some frames have run.
        machine = o->addComponent<popcornMachineScript>();
        w.play(0.1);
        machine->setBuildingId(8150);
    }
    int count(const char* holder) { return static_cast<int>(o->find(holder)->childCount()); }
    void lay(const char* holder, int food, int n) {
        for (int i = 0; i < n; ++i)
            mgrGame::genCarryFoodObject(food, o->find(holder))->getComponent<carryFoodObjectScript>()->bIdle = true;
    }
    // The customer is given its order and put at WAIT_SERVICE by hand before the machine hears of
    // it, so it needs no walk and can be served from the next tick on.
    Ref<customerScript> customer(int bags) {
        auto body = w.engine.scene().create("customer", w.street);
        w.engine.scene().create("Guadian_carray", body)->setLocalPosition({0, 2, 0});
        auto c = body->addComponent<customerPopcornScript>();
        w.play(0.1);
        c->addNeedFood(1109, bags);
        c->customerActionStep = CUSTOMER_ACTION_STEP::WAIT_SERVICE;
        machine->addCustomer(body);
        return c;
    }
};

}  // namespace

TEST(PopcornMachine, PopsOneCobABatchEveryFivePointOneSecondsAndStopsWithFourBagsWaiting) {
    Popcorn p;
    p.lay("dropHolder1", 1003, 3);
    p.w.play(0.1);
    EXPECT_TRUE(p.machine->bMaking);
    EXPECT_EQ(p.count("dropHolder1"), 2) << "one cob a batch";
    p.w.play(3.9);  // jump 0.5 s, cook 3.3 s, burst 0.3 s
    // The batch starts within the first 0.1 s and needs 0.5 + 3.3 + 0.3 = 4.1 s to give a bag. At
    // 4.0 s it is too early for one; at 4.3 s it must be there. Another second of cooling makes up
    // the 5.1 s cycle.
    EXPECT_EQ(p.count("carryHolder"), 0);
    p.w.play(0.3);
    EXPECT_EQ(p.count("carryHolder"), 1);
    EXPECT_TRUE(p.machine->bMaking) << "cooling down";
    p.w.play(1.0);  // 5.3 s after the start: the next batch has begun
    EXPECT_EQ(p.count("dropHolder1"), 1);
    EXPECT_EQ(p.count("carryHolder"), 1);
    EXPECT_EQ(p.o->find("carryHolder")->child(0)->getComponent<carryFoodObjectScript>()->foodId, 1109);

    // A full shelf: the cob waits.
    Popcorn full;
    full.lay("carryHolder", 1109, 4);
    full.lay("dropHolder1", 1003, 1);
    full.w.play(3);
    EXPECT_FALSE(full.machine->bMaking);
    EXPECT_EQ(full.count("dropHolder1"), 1);
}

TEST(PopcornMachine, ItsCustomerTakesTheBagsFromTheBottomPaysAndLeavesButNotWhileThirtyCoinsLie) {
    for (bool coinsLying : {false, true}) {
        SCOPED_TRACE(coinsLying ? "more than 30 coins lying" : "no coins lying");
        Popcorn p;
        p.lay("carryHolder", 1109, 3);
        // Held before the customer comes, so the test can tell which bag has moved and not just
        // that one is gone.
        auto bottom = p.o->find("carryHolder")->child(0);
        // Thirty-one objects are one over the limit. They go into the machine's list but not under
        // the pile, so the pile's child count still shows just what a payment lays.
        if (coinsLying)
            for (int i = 0; i < 31; ++i) p.machine->qianObjectList->push_back(p.w.engine.scene().create("coin"));
        auto c = p.customer(2);
        p.w.play(0.05);
        ASSERT_EQ(p.count("carryHolder"), 2);
        EXPECT_EQ(bottom->parent()->name(), "Guadian_carray") << "the bottom bag first";
        p.w.play(1.5);
        EXPECT_EQ(p.count("carryHolder"), 1);
        // The customer goes home in both cases; the coins lying about hold back the payment, not
        // the service.
        EXPECT_EQ(c->customerActionStep, CUSTOMER_ACTION_STEP::BACK_HOME);
        EXPECT_TRUE(p.machine->customerObjectList.empty());
        auto& pile = *p.o->find("receiveMoneyArea")->child(0);
        if (coinsLying) {
            EXPECT_EQ(pile.childCount(), 0u) << "nothing paid";
        } else {
            ASSERT_EQ(pile.childCount(), 10u) << "24 coins' worth, laid as the least pile of 10";
            // The first coin bears the whole 24, not a tenth of it, although ten coins are laid.
            EXPECT_EQ(pile.child(0)->getComponent<QianScript>()->moneyValue, 24) << "two bags of 12";
        }
    }
}

TEST(ColaCooler, FillsOneAtOnceOneEachMakeTimeAndABatchOnEveryUnlock) {
    Supply w{{{"food_db", {{"1107", {{"id", "1107"}, {"carryHeight", 0.3}}}}},
              {"building_db", {{"8111", {{"id", "8111"}, {"carryFoodId", 1107}, {"makeCostTime", 2500}}}}}}};
    auto o = w.engine.scene().create("cola", w.street);
    for (int i = 1; i <= 13; ++i) w.engine.scene().create("Cola" + std::to_string(i), o);  // 12 are filled
    auto cola = o->addComponent<drinkColaMachine01Script>();
    // Counts items over all thirteen slots, so one put into Cola13 would show in the sum.
    auto filled = [&] {
        int n = 0;
        for (int i = 1; i <= 13; ++i) n += static_cast<int>(o->find("Cola" + std::to_string(i))->childCount());
        return n;
    };
    w.play(0.1);
    mgrGame::setMaxPlayerCarryCount(6);
    cola->setBuildingId(8111);
    w.play(0.05);
    EXPECT_EQ(filled(), 2) << "one at set-up, and the make-time timer's first run comes at once";
    // The make time is 2500 ms: 0.05 + 2.4 = 2.45 s is just short of the next fill, and the 0.15 s
    // after it passes that point.
    w.play(2.4);
    EXPECT_EQ(filled(), 2);
    w.play(0.15);
    EXPECT_EQ(filled(), 3) << "one more at the make time";
    // Another building's unlock is enough to set off a batch: 3 + 4 = 7.
    mgrGame::markUnlockedBuildingId(8103);
    w.play(0.05);
    EXPECT_EQ(filled(), 7) << "any unlock fills the base carry capacity, 4";
    // 7 + 6 would make 13, but the filling ends at twelve.
    mgrGame::markUnlockedBuildingId(8111);
    w.play(0.05);
    EXPECT_EQ(filled(), 12) << "its own unlock fills up to the carry limit, 6, and no slot past the twelfth";
    EXPECT_EQ(o->find("Cola13")->childCount(), 0u);
}

TEST(SauceStation, ConvertsStillRawItemsOneATickUpToTheChefsStackAndResumesWhenADishIsTaken) {
    Supply w{{{"food_db",
               {{"1006", {{"id", "1006"}, {"carryHeight", 0.25}}}, {"1108", {{"id", "1108"}, {"carryHeight", 0.2}}}}},
              {"building_db", {{"8116", {{"id", "8116"}, {"dropFoodId1", 1006}, {"carryFoodId", 1108}}}}},
              {"chef_ablity_level_db",
               {{"2",
                 {{"1", {{"id", "2"}, {"level", "1"}, {"value", 1}}},
                  {"2", {{"id", "2"}, {"level", "2"}, {"value", 3}}}}}}}}};
    // The chefs' stack has been raised to its second level, which keeps 3 waiting.
    w.root->addComponent<mgrChef>();
    w.frames(1);
    // The level is stored under the ability's id as text. Level 2 has the value 3 in the rows
    // above, against 1 at level 1.
    mgrChef::currSaveInfo().ablityLevelDict.set(std::to_string(ABLITY_TYPE::stack), 2);
    auto o = w.engine.scene().create("sauce", w.street);
    auto raw = w.engine.scene().create("dropHolder1", o);
    auto dishes = w.engine.scene().create("carryHolder", o);
    auto station = o->addComponent<sauceScript>();
    w.play(0.1);
    station->setBuildingId(8116);
    for (int i = 0; i < 5; ++i)
        mgrGame::genCarryFoodObject(1006, raw)->getComponent<carryFoodObjectScript>()->bIdle = true;
    // Steps one sixtieth of a second at a time until the first dish appears, so the checks that
    // follow start right after a tick. The 0.06 s then stays inside the 100 ms to the next one.
    for (int i = 0; i < 15 && dishes->childCount() == 0; ++i) w.play(1.0 / 60);
    ASSERT_EQ(dishes->childCount(), 1u);
    w.play(0.06);
    EXPECT_EQ(dishes->childCount(), 1u) << "one a tick of 100 ms";
    w.play(0.5);
    EXPECT_EQ(dishes->childCount(), 3u) << "no more than the chefs' stack of 3 at their level";
    EXPECT_EQ(raw->childCount(), 2u);
    EXPECT_EQ(dishes->child(0)->getComponent<carryFoodObjectScript>()->foodId, 1108);

    // The top raw item still on its way in waits; a dish taken makes room within a tick.
    raw->child(1)->getComponent<carryFoodObjectScript>()->bIdle = false;
    // There is room for a dish now and the lower raw item is still idle, yet nothing is converted:
    // the station looks at the top item and does not reach past it.
    recoverCarryFoodItem(dishes->child(2));
    w.play(0.3);
    EXPECT_EQ(dishes->childCount(), 2u) << "the jumping item is not converted";
    raw->child(1)->getComponent<carryFoodObjectScript>()->bIdle = true;
    // 0.12 s is longer than one tick, so the item is converted once it is idle, and one raw item
    // is left.
    w.play(0.12);
    EXPECT_EQ(dishes->childCount(), 3u);
    EXPECT_EQ(raw->childCount(), 1u);
}

// The courier's order of three skewers of 10 at a level that credits 85 %: ceil(2550 / 100) = 26.
TEST(TakeawayCounter, HandsOneItemATickBottomFirstAndCreditsTheLevelsShareRatedByTheWait) {
    for (int waited : {0, 12}) {
        SCOPED_TRACE("served after " + std::to_string(waited) + " s");
        Supply w{{{"takeaway_level_db", {{"1", {{"id", "1"}, {"incomeDiscount", 85}, {"upgradeCostAmount", 100}}}}},
                  {"takeaway_rate_db", {{"1", {{"id", "1"}, {"rate", 100}, {"goodServiceTime", 10}}}}}}};
        w.root->addComponent<mgrTakeaway>();
        auto o = w.engine.scene().create("takeaway", w.street);
        w.engine.scene().create("customerHolder1", o);
        auto shelf = w.engine.scene().create("holder1", o);
        w.engine.scene().create("customerOutHolder", o)->setLocalPosition({-24, 0, 0});
        auto counter = o->addComponent<takeawayScript>();
        w.play(0.1);
        counter->setBuildingId(8134);
        auto body = w.engine.scene().create("courier", w.street);
        w.engine.scene().create("Guadian_carray", body)->setLocalPosition({0, 2, 0});
        auto courier = body->addComponent<customerPopcornScript>();
        w.play(0.1);
        courier->addNeedFood(1101, 3);
        courier->customerActionStep = CUSTOMER_ACTION_STEP::WAIT_SERVICE;
        // The courier's wait starts with this call. The food is laid after the wait has passed, so
        // none of it can be served early.
        counter->onCustomerArrivedStay(*courier);
        w.play(waited);
        std::vector<Ref<GameObject>> items;
        for (int i = 0; i < 4; ++i) {
            items.push_back(mgrGame::genCarryFoodObject(1101, shelf));
            items.back()->getComponent<carryFoodObjectScript>()->bIdle = true;
        }
        // Four items lie ready for an order of three. One has gone after 0.85 s and all three
        // after 2.45 s, which leaves the fourth on the shelf.
        w.play(0.85);
        EXPECT_EQ(shelf->childCount(), 3u) << "one item a tick";
        EXPECT_EQ(items[0]->parent()->name(), "Guadian_carray") << "the bottom item first";
        w.play(1.6);
        EXPECT_EQ(courier->customerActionStep, CUSTOMER_ACTION_STEP::FOOD_FULL);
        EXPECT_EQ(shelf->childCount(), 1u) << "the order is complete; the fourth stays";
        w.play(0.8);
        EXPECT_EQ(mgrTakeaway::unreceivedMoney(), 26);
        // The good service time is 10 s. With no wait beforehand the order is filled well inside
        // it and the rate rises by 1; after 12 s it is already over and the rate falls by 1. The
        // money is 26 in both cases.
        EXPECT_EQ(mgrTakeaway::currSaveInfo().goodRateValue, waited <= 10 ? 1 : -1);
        EXPECT_TRUE(counter->customerObjectList.empty());
        w.play(1.2);
        // The money is credited and the courier taken off the list first; the order is counted
        // later, so this check needs the further 1.2 s.
        EXPECT_EQ(mgrTakeaway::getCompletedOrderCount(), 1) << "counted once it has stepped back";
        EXPECT_EQ(courier->customerActionStep, CUSTOMER_ACTION_STEP::BACK_HOME);
    }
}
