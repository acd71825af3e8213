// Staff in the whole game, through the driver's words: hired at the recruit desk by touches, they work the
// street on their own and come back after a restart; the boss's desk raises his speed and stack; the staff
// screen shows the model of the tab last chosen; a hire that ends on the rest chair leaves for good.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "buildings/areas/drop_area.h"
#include "buildings/base/base_building.h"
#include "buildings/coins/receive_money_area.h"
#include "buildings/customer_food_info.h"
#include "buildings/production/stove.h"
#include "buildings/staff/rest_area.h"
#include "buildings/staff/rest_chairs.h"
#include "buildings/table/eat_table.h"
#include "characters/player_script.h"
#include "characters/staff/back_assistant.h"
#include "characters/staff/chef.h"
#include "characters/staff/front_assistant.h"
#include "drive_game.h"
#include "framework/core/tools.h"
#include "framework/ui/director.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "screens/panels/recruit_screen.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"
#include "stage/staff/back_assistant_manager.h"
#include "stage/staff/chef_manager.h"
#include "stage/staff/front_assistant_manager.h"
#include "stage/stage_base.h"
#include "support/returning_player.h"
#include "support/test_pictures.h"

namespace {

using platform::Json;
using platform::Ref;
using play::DriveGame;

int coins() { return mItem::Inst()->getItemAmount("2"); }

template <class T>
std::vector<Ref<T>> onStage() {
    auto stage = mgrGame::currStageBase();
    return stage ? stage->gameObject().getComponentsInChildren<T>(false) : std::vector<Ref<T>>{};
}

glm::vec3 playerAt() {
    auto stage = mgrGame::currStageBase();
    return stage && stage->mainRole ? stage->mainRole->position() : glm::vec3(0);
}

void run(DriveGame& game, double seconds) { game.askFor({{"do", "run"}, {"seconds", seconds}}); }

bool walk(DriveGame& game, float x, float z) {
    return game.askFor({{"do", "walk"}, {"x", x}, {"z", z}}, true)["ok"] == true;
}

// Onto the recruit desk's mat from the plaza, between the first tables.
bool toRecruitDesk(DriveGame& game) { return walk(game, -2, 6) && walk(game, -10, 8.4f); }

bool screenOpen(DriveGame& game, const std::string& name) {
    auto names = game.screenNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void tapNode(DriveGame& game, const std::string& screen, const std::string& node) {
    game.askFor({{"do", "tap"}, {"screen", screen}, {"node", node}});
    run(game, 0.3);
}

// Draws the frame into the build folder's pictures, and over docs/screens/ when the docs are refreshed.
void shot(DriveGame& game, const std::string& name) {
    auto path = test_support::testPicture(name);
    game.askFor({{"do", "shot"}, {"file", path}});
    test_support::refreshDocsPicture(path, "screens/" + name);
}

// What the staff were seen doing, sampled a few times a second.
struct Work {
    std::map<int, int> tableDrops;  // table building id -> items a waiter put down there
    int stoveDrops = 0;             // raw items a kitchen hand put into a stove, fetched from a store
    int dishes = 0;                 // dishes cooked by chefs, counted by the energy they spent
    int rests = 0;                  // staff seated on the rest chair
    int backFromRest = 0;           // staff that rested and are at work again
    std::map<const void*, std::size_t> carried;
    std::map<const void*, int> energy;
    std::map<const void*, int> lastStep;
    std::map<const void*, bool> rested;

    void sample() {
        for (auto& w : onStage<eatTable3AssistantPlayerScript>()) {
            auto table = platform::refCast<table3Script>(w->assistantAutoDropBuildingScript);
            std::size_t now = w->carryedGameObjestList.size(), before = carried[w.get()];
            if (w->assistantStep == ASSISTANT_STEP::TO_DROP && table && now < before)
                tableDrops[table->getBuildingId()] += static_cast<int>(before - now);
            carried[w.get()] = now;
            steps(*w);
        }
        for (auto& h : onStage<zaotai01AssistantPlayerScript>()) {
            auto stove = platform::refCast<zaotai01Script>(h->assistantAutoDropBuildingScript);
            auto* store = h->assistantAutoCarryBuildingScript.tryGet();
            bool fromStore = store && store->buildingData && store->buildingData->buildingType == 24;
            std::size_t now = h->carryedGameObjestList.size(), before = carried[h.get()];
            if (h->assistantStep == ASSISTANT_STEP::TO_DROP && stove && fromStore && now < before)
                stoveDrops += static_cast<int>(before - now);
            carried[h.get()] = now;
            steps(*h);
        }
        for (auto& c : onStage<zaotaiChefScript>()) {
            auto [seen, fresh] = energy.try_emplace(c.get(), c->currEnergy);
            if (!fresh && c->currEnergy < seen->second) dishes += seen->second - c->currEnergy;
            seen->second = c->currEnergy;
            steps(*c);
        }
    }
    void steps(baseRoleScript& role) {
        int step = role.assistantStep;
        int& last = lastStep[&role];
        if (step == ASSISTANT_STEP::RESETING && last != step) {
            ++rests;
            rested[&role] = true;
        }
        bool working = step == ASSISTANT_STEP::IDLE || step == ASSISTANT_STEP::TO_CARRY;
        if (working && rested[&role]) {
            ++backFromRest;
            rested[&role] = false;
        }
        last = step;
    }
    int tableDropTotal() const {
        int n = 0;
        for (auto& [id, count] : tableDrops) n += count;
        return n;
    }
};

// Items lying ready at a building for anyone to take: on its tray, or in its drink slots.
int readyItems(const baseBuildingScript& b) {
    if (auto tray = b.gameObject().find("carryHolder")) return static_cast<int>(tray->childCount());
    int n = 0;
    for (std::string slot : {"Beer", "Cola"})
        for (int i = 1; i <= 24; ++i)
            if (auto s = b.gameObject().find(slot + std::to_string(i))) n += static_cast<int>(s->childCount());
    return n;
}

bool unlocked(const baseBuildingScript& b) {
    return b.buildingData && b.getBuildingId() != 0 && mgrGame::isUnlockedBuildingId(b.getBuildingId());
}

// Whether some open building has this food ready to be picked up.
bool foodReady(int foodId) {
    for (auto& b : onStage<baseBuildingScript>())
        if (unlocked(*b) && b->buildingData->carryFoodId == foodId && readyItems(*b) > 0) return true;
    return false;
}

// Work a waiter could do now, read from the street: a table without beggars whose guests still wait for a
// food that lies ready somewhere.
bool waiterWorkWaits() {
    for (auto& t : onStage<table3Script>()) {
        if (!unlocked(*t) || !t->beggerScriptList.empty() || t->bHandleBegger) continue;
        auto left = t->getCustomerLeftNeedFoodInfoDict();
        if (!left) continue;
        for (auto& [id, need] : *left)
            if (need.needCount > need.gotCount && foodReady(need.foodId)) return true;
    }
    return false;
}

// Work a kitchen hand could do now: a stove with room for its raw food while a store has some.
bool kitchenHandWorkWaits() {
    for (auto& s : onStage<zaotai01Script>()) {
        if (!unlocked(*s) || !s->dropHolder1 || s->buildingData->dropFoodId1 == 0) continue;
        auto area = s->gameObject().getComponentInChildren<baseDropAreaScript>();
        if (!area || !area->getValidDropHolder("")) continue;
        if (static_cast<int>(s->dropHolder1->childCount()) >= StaffAssistantScript::CHECK_NEED_CARRY_FOOD_COUNT)
            continue;
        if (foodReady(s->buildingData->dropFoodId1)) return true;
    }
    return false;
}

// Work waiting for a chef at its stove: raw food on the shelf, room on the tray, and nothing on the fire.
bool chefWorkWaits(const baseRoleScript& chef) {
    for (auto up = chef.gameObject().parent(); up; up = up->parent())
        if (auto stove = up->getComponent<zaotai01Script>())
            return stove->dropHolder1 && stove->dropHolder1->childCount() > 0 && !stove->isCarryFoodFull() &&
                   !stove->bWorking;
    return false;
}

// Runs in short steps while sampling, until the condition holds or the time is up.
template <class Done>
bool runWatching(DriveGame& game, Work& work, double seconds, Done done) {
    for (double t = 0; t < seconds; t += 0.25) {
        run(game, 0.25);
        work.sample();
        if (done()) return true;
    }
    return false;
}

}  // namespace

TEST(StaffPlay, HiredAtTheDeskTheyWorkUnaidedAndAreBackAtWorkAfterARestart) {
    DriveGame game{"staff-hire",
                   {.channelPatch = {},
                    .width = 576,
                    .height = 1024,
                    .seed = 3,
                    .save = returning_player::saveText(
                        {.buildings = {8101, 8102, 8103, 8104, 8105, 8109, 8110, 8112, 8113}, .coins = 5000})}};
    run(game, 8);
    ASSERT_TRUE(toRecruitDesk(game));
    run(game, 0.5);
    ASSERT_TRUE(screenOpen(game, "PanelRecruit"));
    run(game, 1);  // the opening animation and the boss's model
    shot(game, "recruit_boss.png");

    // A waiter for world.md's first price, placed at the waiters' stand-by point.
    tapNode(game, "PanelRecruit", "cc_buttonTab01Normal");
    int before = coins();
    tapNode(game, "PanelRecruit", "CC_buttonRecruit");
    EXPECT_EQ(before - coins(), 600);
    EXPECT_EQ(mItem::Inst()->getItemAmount("300"), 1);
    auto waiters = onStage<eatTable3AssistantPlayerScript>();
    ASSERT_EQ(waiters.size(), 1u);
    glm::vec3 standby = waiters[0]->gameObject().position();
    EXPECT_NEAR(standby.x, 0, 1.5f);
    EXPECT_NEAR(standby.z, 6, 1.5f);
    shot(game, "recruit_waiter.png");

    tapNode(game, "PanelRecruit", "cc_buttonTab02Normal");
    before = coins();
    tapNode(game, "PanelRecruit", "CC_buttonRecruit");
    EXPECT_EQ(before - coins(), 800);
    shot(game, "recruit_kitchen_hand.png");
    tapNode(game, "PanelRecruit", "cc_buttonTab03Normal");
    before = coins();
    tapNode(game, "PanelRecruit", "CC_buttonRecruit");
    EXPECT_EQ(before - coins(), 400);
    shot(game, "recruit_chef.png");
    tapNode(game, "PanelRecruit", "cc_buttonBack");
    run(game, 1);
    EXPECT_FALSE(screenOpen(game, "PanelRecruit"));
    ASSERT_EQ(onStage<zaotai01AssistantPlayerScript>().size(), 1u);
    auto chefs = onStage<zaotaiChefScript>();
    ASSERT_EQ(chefs.size(), 1u);
    // The first stove in the street's order is the lamb grill, at x -6.
    EXPECT_NEAR(chefs[0]->gameObject().position().x, -6, 1.0f);

    // The boss steps back to the plaza: from here on the staff work alone.
    ASSERT_TRUE(walk(game, 0, -3));
    Work work;
    bool worked = runWatching(game, work, 240,
                              [&] { return work.tableDropTotal() > 0 && work.stoveDrops > 0 && work.dishes > 0; });
    EXPECT_TRUE(worked) << "waiter drops " << work.tableDropTotal() << ", kitchen-hand drops " << work.stoveDrops
                        << ", dishes " << work.dishes;
    EXPECT_GT(glm::length(playerAt() - chefs[0]->gameObject().position()), 8.0f);
    // Among the tables, the picture of a waiter on its way with a load.
    ASSERT_TRUE(walk(game, -3, 12));
    runWatching(game, work, 60, [&] {
        auto w = onStage<eatTable3AssistantPlayerScript>();
        return !w.empty() && w[0]->assistantStep == ASSISTANT_STEP::TO_DROP && w[0]->isCarrying();
    });
    shot(game, "staff_at_work.png");

    // After a restart each one is back and at work again.
    game.restart();
    run(game, 8);
    EXPECT_EQ(onStage<eatTable3AssistantPlayerScript>().size(), 1u);
    EXPECT_EQ(onStage<zaotai01AssistantPlayerScript>().size(), 1u);
    EXPECT_EQ(onStage<zaotaiChefScript>().size(), 1u);
    Work again;
    worked = runWatching(game, again, 240,
                         [&] { return again.tableDropTotal() > 0 && again.stoveDrops > 0 && again.dishes > 0; });
    EXPECT_TRUE(worked) << "waiter drops " << again.tableDropTotal() << ", kitchen-hand drops " << again.stoveDrops
                        << ", dishes " << again.dishes;
}

TEST(StaffPlay, TheBossDeskRaisesSpeedAndStackForTheirPricesAndTheNextCarryHoldsMore) {
    DriveGame game{"staff-upgrade",
                   {.channelPatch = {},
                    .width = 576,
                    .height = 1024,
                    .seed = 3,
                    .save = returning_player::saveText({.buildings = {8101, 8102, 8103, 8104, 8105}, .coins = 1000})}};
    run(game, 30);                       // the cart stocks the lamb freezer meanwhile
    ASSERT_TRUE(walk(game, -10, 2.4f));  // onto the boss desk's mat
    run(game, 0.5);
    ASSERT_TRUE(screenOpen(game, "PanelUpgrade"));
    run(game, 0.5);
    shot(game, "upgrade_desk.png");

    // The two rows' buttons, speed first, tapped where they show.
    std::vector<Json> buttons;
    auto ui = game.askFor({{"do", "ui"}, {"screen", "PanelUpgrade"}});
    for (auto& node : ui["nodes"])
        if (std::string(node["path"]).ends_with("/cc_buttonUpgrade")) buttons.push_back(node["rect"]);
    ASSERT_EQ(buttons.size(), 2u);
    auto tapAt = [&](const Json& rect) {
        float x = rect[0].get<float>() + rect[2].get<float>() / 2, y = rect[1].get<float>() + rect[3].get<float>() / 2;
        game.askFor({{"do", "tap"}, {"x", x}, {"y", y}});
        run(game, 0.3);
    };
    int before = coins();
    tapAt(buttons[0]);
    EXPECT_EQ(before - coins(), 100);
    EXPECT_EQ(mgrGame::getCurrAbilityLevel(1), 2);
    EXPECT_FLOAT_EQ(mgrGame::getAblitySpeed(), 5.5f);
    before = coins();
    tapAt(buttons[1]);
    EXPECT_EQ(before - coins(), 80);
    EXPECT_EQ(mgrGame::getCurrAbilityLevel(2), 2);
    EXPECT_EQ(mgrGame::getMaxPlayerCarryCount(false), 6);
    // The rows show the new levels.
    auto level = game.node("PanelUpgrade", "cc_textAbility");
    EXPECT_EQ(level.value("text", ""), "移动速度:5.5");
    tapNode(game, "PanelUpgrade", "cc_buttonBack");
    EXPECT_FALSE(screenOpen(game, "PanelUpgrade"));

    // At the lamb freezer's pick-up the boss now stacks six.
    auto stage = mgrGame::currStageBase();
    ASSERT_TRUE(stage && stage->mainRoleScript);
    ASSERT_TRUE(walk(game, -9, 18.3f));
    std::size_t carried = 0;
    for (int i = 0; i < 40 && carried < 6; ++i) {
        run(game, 0.25);
        carried = stage->mainRoleScript->carryedGameObjestList.size();
    }
    run(game, 1);
    EXPECT_EQ(stage->mainRoleScript->carryedGameObjestList.size(), 6u);
}

// Tabs changed faster than the models load show the last tab's model; a load that lands after the screen
// closed places nothing.
TEST(StaffPlay, TheStaffScreenShowsOnlyTheLatestModelAndNoneAfterClosing) {
    DriveGame game{"staff-models",
                   {.channelPatch = {},
                    .width = 576,
                    .height = 1024,
                    .seed = 3,
                    .save = returning_player::saveText({.buildings = {8101, 8102, 8103, 8110}, .coins = 100})}};
    run(game, 8);
    ASSERT_TRUE(toRecruitDesk(game));
    run(game, 1);
    auto panel = Director::findPanel<PanelRecruit>();
    ASSERT_TRUE(panel);
    auto named = [](const std::string& name) {
        int n = 0;
        std::function<void(const platform::GameObject&)> walkTree = [&](const platform::GameObject& o) {
            if (o.name() == name) ++n;
            for (std::size_t i = 0; i < o.childCount(); ++i) walkTree(*o.child(i));
        };
        for (auto& root : platform::Engine::current().scene().roots()) walkTree(*root);
        return n;
    };
    auto select = [&](int type) {
        panel->currAssistantType = type;
        panel->refreshUi(false);
    };
    select(3);
    run(game, 2);
    ASSERT_TRUE(panel->bossItem);
    EXPECT_EQ(panel->bossItem->name(), "waiter");

    // The chef's model is not loaded yet and comes through the download queue; the waiter's, asked for
    // after it, is at hand at once. The chef's arrival must not take the waiter's place.
    select(4);
    select(3);
    run(game, 2);
    ASSERT_TRUE(panel->bossItem);
    EXPECT_EQ(panel->bossItem->name(), "waiter");
    EXPECT_EQ(named("chef"), 0);

    select(6);
    panel->close(false);
    run(game, 2);
    EXPECT_FALSE(Director::findPanel<PanelRecruit>());
    EXPECT_EQ(named("kitchen_hand") + named("waiter"), 0);
}

// A part-timer whose hire ends while it rests on the street's chair leaves for good: off the chair and out of
// the queue, and the tired waiter behind it is seated next. The shipped energies never tire a part-timer
// within its hire, so here it tires after one trip and would rest two minutes.
TEST(StaffPlay, AHireEndingOnTheRestChairLeavesAndTheNextInTheQueueIsSeated) {
    std::string patch = R"({"role_db": {"300": {"defaultEnergy": 2, "fullEnergyDur": 5},
                                        "301": {"defaultEnergy": 1, "fullEnergyDur": 120}}})";
    DriveGame game{"staff-rest",
                   {.channelPatch = {},
                    .width = 576,
                    .height = 1024,
                    .seed = 3,
                    .save = returning_player::saveText({.buildings = {8101, 8102, 8103, 8110}, .coins = 5000}),
                    .tables = patch}};
    run(game, 8);
    ASSERT_TRUE(mgrChef::tryAddChef(320, false, false));
    auto hire = mgrFrontAssistant::addAdAssis(301, Tools::nowSecond() + 3600);
    run(game, 1);
    ASSERT_TRUE(mgrFrontAssistant::tryAddAssistant(300, false, false));
    run(game, 1);
    ASSERT_TRUE(walk(game, -4, -4));  // by the rest chair, where the street's tired staff come
    auto waiters = onStage<eatTable3AssistantPlayerScript>();
    ASSERT_EQ(waiters.size(), 2u);
    Ref<baseAssistantPlayerScript> partTimer, waiter;
    for (auto& w : waiters) (w->adAssistantUniId == hire.uniId ? partTimer : waiter) = w;
    ASSERT_TRUE(partTimer && waiter);

    // The part-timer tires after its first trip and is tapped; the waiter after its second, and queues behind.
    Work work;
    auto chair = onStage<npcRestChairTriggerAreaScript>();
    auto queue = onStage<npcRestAreaScript>();
    ASSERT_EQ(chair.size(), 1u);
    ASSERT_EQ(queue.size(), 1u);
    auto tapWhenTired = [&](const Ref<baseAssistantPlayerScript>& w) {
        ASSERT_TRUE(runWatching(game, work, 180, [&] { return w->assistantStep == ASSISTANT_STEP::TIRED; }));
        for (int i = 0; i < 5 && w->assistantStep == ASSISTANT_STEP::TIRED; ++i) {
            auto tip = w->tipGameObject->find("tipTired");
            glm::vec3 s = platform::render::Camera::main()->worldToScreenPoint(tip->position() + glm::vec3(0, 0.4f, 0));
            game.askFor({{"do", "tap"}, {"x", s.x}, {"y", s.y}}, true);
            run(game, 0.2);
            if (w->assistantStep == ASSISTANT_STEP::TIRED) {
                glm::vec3 at = w->gameObject().position();
                walk(game, at.x, at.z - 4);
            }
        }
        EXPECT_EQ(w->assistantStep, ASSISTANT_STEP::TO_RESET);
    };
    tapWhenTired(partTimer);
    tapWhenTired(waiter);
    ASSERT_TRUE(runWatching(game, work, 60, [&] { return partTimer->assistantStep == ASSISTANT_STEP::RESETING; }));
    EXPECT_TRUE(chair[0]->bUsing);
    ASSERT_EQ(queue[0]->queue().size(), 2u);
    EXPECT_TRUE(queue[0]->queue().front() == partTimer);

    // The hire ends: the clock is moved past it, and the managers' check removes it within a second.
    game.askFor({{"do", "clock"}, {"shift", 7200}});
    run(game, 1.5);
    ASSERT_TRUE(runWatching(game, work, 30, [&] { return !partTimer; })) << "the part-timer is still on the street";
    EXPECT_EQ(queue[0]->queue().size(), 1u);
    // The waiter behind it is called in and seated long before the part-timer's rest would have ended, and
    // goes back to work after its own.
    EXPECT_TRUE(runWatching(game, work, 20, [&] { return waiter->assistantStep == ASSISTANT_STEP::RESETING; }));
    EXPECT_TRUE(runWatching(game, work, 20, [&] { return waiter->assistantStep == ASSISTANT_STEP::TO_WORK; }));
}

// Every role hired up to what the open street allows, and the boss only collecting coins at the tables' pads,
// feeding the cold-dish station with cucumbers and tapping tired staff: for half an hour of play the staff
// serve every open table, nobody stays more than a minute on the way somewhere, nor waits at work for a minute
// while the street has work for it (read from each member's step and when it entered it, against what the
// buildings show), and every rest ends back at work.
TEST(StaffPlay, WithEveryRoleHiredTheStreetRunsItselfForHalfAnHour) {
    // EATERY_STAFF_SEED and EATERY_STAFF_MINUTES run it on another seed or for another length.
    const char* seedText = std::getenv("EATERY_STAFF_SEED");
    const char* minutesText = std::getenv("EATERY_STAFF_MINUTES");
    // The old corner and the east wing up to the cucumber crate, with the reputation those buildings gave: the
    // street shows the east wing, where the cold-dish station stands.
    returning_player::Progress progress{.buildings = {8101, 8102, 8103, 8104, 8105, 8106, 8107, 8108, 8109, 8110, 8111,
                                                      8112, 8113, 8114, 8115, 8116, 8117},
                                        .coins = 60000,
                                        .reputation = 360};
    DriveGame game{"staff-half-hour",
                   {.channelPatch = {},
                    .width = 576,
                    .height = 1024,
                    .seed = seedText ? std::strtoull(seedText, nullptr, 10) : 5u,
                    .save = returning_player::saveText(progress)}};
    run(game, 8);
    int hired = 0;
    while (mgrFrontAssistant::tryAddAssistant(300, false, false)) ++hired;
    while (mgrBackAssistant::tryAddAssistant(310, false, false)) ++hired;
    while (mgrChef::tryAddChef(320, false, false)) ++hired;
    run(game, 1);
    auto staffNow = [] {
        std::vector<Ref<baseRoleScript>> all;
        for (auto& w : onStage<eatTable3AssistantPlayerScript>()) all.push_back(w);
        for (auto& h : onStage<zaotai01AssistantPlayerScript>()) all.push_back(h);
        for (auto& c : onStage<zaotaiChefScript>()) all.push_back(c);
        return all;
    };
    ASSERT_GE(onStage<eatTable3AssistantPlayerScript>().size(), 1u);
    ASSERT_GE(onStage<zaotai01AssistantPlayerScript>().size(), 1u);
    ASSERT_GE(onStage<zaotaiChefScript>().size(), 1u);
    ASSERT_EQ(staffNow().size(), static_cast<std::size_t>(hired));

    std::vector<Ref<table3Script>> tables;
    for (auto& t : onStage<table3Script>())
        if (unlocked(*t)) tables.push_back(t);
    ASSERT_FALSE(tables.empty());
    // Each table's coin pad, where the boss stands to take its pile.
    std::vector<glm::vec3> pads;
    for (auto& t : tables)
        if (auto pad = t->gameObject().getComponentInChildren<baseReceiveMoneyAreaScript>(true))
            pads.push_back(pad->gameObject().position());
    ASSERT_EQ(pads.size(), tables.size());
    // The cucumber crate's pick-up and the cold-dish station's bowl, between which the boss carries.
    glm::vec3 cucumbers{0}, bowl{0};
    Ref<baseBuildingScript> station;
    for (auto& b : onStage<baseBuildingScript>()) {
        if (b->getBuildingId() == 8117)
            if (auto area = b->gameObject().find("carryArea")) cucumbers = area->position();
        if (b->getBuildingId() == 8116) {
            station = b;
            if (auto area = b->gameObject().find("dropArea")) bowl = area->position();
        }
    }
    ASSERT_TRUE(station) << "the cold-dish station is not on the street";
    ASSERT_NE(cucumbers, glm::vec3(0));
    ASSERT_NE(bowl, glm::vec3(0));
    auto stage = mgrGame::currStageBase();
    ASSERT_TRUE(stage && stage->mainRoleScript);
    auto& boss = *stage->mainRoleScript;
    int cucumbersFed = 0;
    auto feedStation = [&] {
        if (!walk(game, cucumbers.x, cucumbers.z)) return;
        for (int i = 0; i < 24 && boss.carryedGameObjestList.size() < static_cast<std::size_t>(boss.getMaxCarryCount());
             ++i)
            run(game, 0.25);
        if (!walk(game, bowl.x, bowl.z)) return;
        std::size_t carried = boss.carryedGameObjestList.size();
        for (int i = 0; i < 24 && !boss.carryedGameObjestList.empty(); ++i) run(game, 0.25);
        cucumbersFed += static_cast<int>(carried - boss.carryedGameObjestList.size());
    };

    auto stepEntered = [](baseRoleScript& r) -> int64_t {
        if (auto* c = dynamic_cast<zaotaiChefScript*>(&r)) return c->stepEnteredMs;
        if (auto* a = dynamic_cast<StaffAssistantScript*>(&r)) return a->stepEnteredMs;
        return 0;
    };
    auto kindOf = [](baseRoleScript& r) -> std::string {
        return r.roleType == ROLE_TYPE::CHEF                      ? "chef"
               : dynamic_cast<zaotai01AssistantPlayerScript*>(&r) ? "hand"
                                                                  : "waiter";
    };
    // The longest stint seen in a step that should not last: on the way somewhere, dropping, tired.
    std::map<std::string, int64_t> longest;  // kind and step -> ms
    // Waiting at work while the street has work for that kind: since when, in the current step, and the
    // longest such wait of each kind.
    struct Waiting {
        int64_t stepEntered = -1;
        int64_t since = -1;
    };
    std::map<const void*, Waiting> waiting;
    struct Noted {
        int step = -1;
        int64_t entered = -1;
    };
    std::map<const void*, Noted> noted;
    std::map<std::string, int64_t> longestIdleWithWork = {{"waiter", 0}, {"hand", 0}, {"chef", 0}};
    int taps = 0, missedTaps = 0;
    Work work;
    auto watch = [&] {
        work.sample();
        int64_t now = Tools::runMillisecond();
        bool forWaiters = waiterWorkWaits(), forHands = kitchenHandWorkWaits();
        for (auto& r : staffNow()) {
            int step = r->assistantStep;
            std::string kind = kindOf(*r);
            bool workWaits = step == ASSISTANT_STEP::IDLE && (kind == "chef"   ? chefWorkWaits(*r)
                                                              : kind == "hand" ? forHands
                                                                               : forWaiters);
            Waiting& w = waiting[r.get()];
            if (w.stepEntered != stepEntered(*r)) w = {stepEntered(*r), -1};
            if (!workWaits) {
                w.since = -1;
            } else {
                if (w.since < 0) w.since = now;
                longestIdleWithWork[kind] = std::max(longestIdleWithWork[kind], now - w.since);
            }

            // The loop notes a step's start at its next round: until then the time shown is the last step's.
            Noted& seen = noted[r.get()];
            if (seen.entered != stepEntered(*r)) seen = {step, stepEntered(*r)};
            bool resting = step == ASSISTANT_STEP::RESETING || step == ASSISTANT_STEP::WAIT_RESET;
            if (seen.step != step || step == ASSISTANT_STEP::IDLE || resting || step == ASSISTANT_STEP::UNKNOWN)
                continue;
            int64_t& most = longest[kind + "/" + std::to_string(step)];
            most = std::max(most, now - stepEntered(*r));
        }
    };
    auto tapTired = [&] {
        for (auto& r : staffNow()) {
            if (r->assistantStep != ASSISTANT_STEP::TIRED || !r->tipGameObject) continue;
            for (int i = 0; i < 4 && r && r->assistantStep == ASSISTANT_STEP::TIRED; ++i) {
                auto tip = r->tipGameObject->find("tipTired");
                if (!tip) break;
                glm::vec3 s =
                    platform::render::Camera::main()->worldToScreenPoint(tip->position() + glm::vec3(0, 0.4f, 0));
                game.askFor({{"do", "tap"}, {"x", s.x}, {"y", s.y}}, true);
                ++taps;
                run(game, 0.2);
                if (r && r->assistantStep == ASSISTANT_STEP::TIRED) {
                    ++missedTaps;
                    glm::vec3 at = r->gameObject().position();
                    walk(game, at.x, at.z - 4);
                }
            }
        }
    };

    const double kMinutes = minutesText ? std::atof(minutesText) : 30;
    double start = Tools::runSecond();
    while (Tools::runSecond() - start < kMinutes * 60) {
        for (auto& p : pads) {
            walk(game, p.x, p.z);
            run(game, 1);
            watch();
            tapTired();
        }
        feedStation();
        watch();
        tapTired();
        for (int i = 0; i < 20; ++i) {
            run(game, 1);
            watch();
            tapTired();
        }
    }
    std::string served;
    for (auto& [id, n] : work.tableDrops) served += " " + std::to_string(id) + ":" + std::to_string(n);
    std::string stints;
    for (auto& [step, ms] : longest) stints += " " + step + ":" + std::to_string(ms / 1000) + "s";
    std::string idle;
    for (auto& [kind, ms] : longestIdleWithWork) idle += " " + kind + ":" + std::to_string(ms / 1000) + "s";
    std::printf(
        "half hour: hired %d, items per table%s, stove drops %d, dishes %d, cucumbers fed %d, rests %d, back %d, "
        "taps %d (missed %d), longest stints%s, longest wait at work with work waiting%s\n",
        hired, served.c_str(), work.stoveDrops, work.dishes, cucumbersFed, work.rests, work.backFromRest, taps,
        missedTaps, stints.c_str(), idle.c_str());
    for (auto& t : tables) EXPECT_GT(work.tableDrops[t->getBuildingId()], 0) << "table " << t->getBuildingId();
    EXPECT_GT(cucumbersFed, 0);
    for (auto& [step, ms] : longest) EXPECT_LE(ms, 60000) << "step " << step << " lasted " << ms << " ms";
    for (auto& [kind, ms] : longestIdleWithWork)
        EXPECT_LE(ms, 60000) << "a " << kind << " waited at work " << ms << " ms while work waited for it";
    EXPECT_GT(work.rests, 0);
    // A rest begun in the last minutes may still be on; every other one came back.
    int stillResting = 0;
    for (auto& [role, on] : work.rested) stillResting += on;
    EXPECT_EQ(work.backFromRest + stillResting, work.rests);
    EXPECT_EQ(game.ask(R"({"do":"stats"})")["faults"], Json::array());
}
