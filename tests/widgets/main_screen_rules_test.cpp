// The main screen's own rules in the whole game: the feature buttons wait for their buildings, the
// once-a-second refresh keeps the boosts' countdowns and the badges, a timed ride ends when its item
// refills while a bought vehicle stays, and the screen alone grants the ride and stacking videos.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "channel/ads/ad_points.h"
#include "channel/recording/video_recorder.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/ui/director.h"
#include "platform/core/missing.h"
#include "platform/render/camera.h"
#include "platform/ui/node_query.h"
#include "platform/ui/ui_system.h"
#include "screens/panels/daily_quests.h"
#include "screens/panels/dog_house_screen.h"
#include "screens/panels/main_screen.h"
#include "screens/panels/panel_event_dialog.h"
#include "screens/panels/recruit_screen.h"
#include "screens/panels/shop_screen.h"
#include "screens/widgets/hud/custom_gold_bar_main.h"
#include "screens/widgets/hud/custom_hub_event_tip.h"
#include "screens/widgets/hud/custom_rep_main.h"
#include "stage/game/mgr_game.h"
#include "stage/items/auto_increase.h"
#include "stage/items/item_info.h"
#include "stage/items/item_store.h"
#include "stage/sign_in.h"
#include "stage/stage_base.h"
#include "stage/story_events.h"
#include "support/game.h"

using namespace harness;

namespace {

// A player past the opening, so the HUD stands in its normal state.
Save introSeenSave(Json extra = Json::object()) {
    Json game = {{"bShowStartAni", true}, {"bFirstGuidePlayer", true}};
    game.update(extra);
    Json save = {{"__version__", "1"}, {"__age__", "1"}, {"__files__", ""}, {"mgrGame", game.dump()}};
    return Save{}.file(".rd/record_game731_tmp7", save.dump());
}

platform::Ref<PanelGame> mainScreenOf(Game& game) {
    game.run(8s);
    auto main = Director::findPanel<PanelGame>();
    EXPECT_TRUE(main && main->isLoaded());
    return main;
}

bool badgeOn(const platform::Ref<platform::ui::Button>& button) {
    auto badge = button ? button->findChild("badge") : platform::Ref<platform::ui::Node>();
    return badge && badge->visible();
}

std::string countdownOf(const platform::Ref<platform::ui::Button>& button) {
    auto text =
        button ? button->findChildAs<platform::ui::TextField>("text") : platform::Ref<platform::ui::TextField>();
    return text ? text->text() : std::string();
}

// A video asked for as a pick-up or an offer asks for it; the phone side's stand-in plays it for two seconds.
void watchVideo(Game& game, const std::string& point, const std::string& param) {
    ASSERT_TRUE(mgrAdv::dispatchAdv(point, param, true));
    game.run(3s);
}

}  // namespace

TEST(MainScreenRules, FeatureButtonsWaitForTheirBuildings) {
    struct Case {
        const char* why;
        Json unlocked;  // building id -> true
        bool recruit, sign, deco, takeaway, skin;
    };
    const Case cases[] = {
        {"a fresh street", Json::object(), false, false, false, false, false},
        {"the beer machine opens sign-in and quests", {{"8106", true}}, false, true, false, false, false},
        {"the recruit desk opens recruiting", {{"8106", true}, {"8110", true}}, true, true, false, false, false},
        {"the boss desk opens the skins", {{"8105", true}}, false, false, false, false, true},
        {"table 3 opens decorations, the counter takeaway",
         {{"8109", true}, {"8134", true}},
         false,
         false,
         true,
         true,
         false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.why);
        Game game{introSeenSave({{"unlockedBuildingIdDict", c.unlocked}})};
        auto main = mainScreenOf(game);
        ASSERT_TRUE(main);
        // On the screen, not only by their own flags: a button shows only while its group does.
        EXPECT_EQ(main->buttonRecruit->shown(), c.recruit);
        EXPECT_EQ(main->groupBtnLeft->visible(), c.recruit);
        EXPECT_EQ(main->buttonVisitorGroup->shown(), c.recruit);
        EXPECT_EQ(main->buttonSign->shown(), c.sign);
        EXPECT_EQ(main->buttonQuest->shown(), c.sign);
        EXPECT_EQ(main->buttonDeco->shown(), c.deco);
        EXPECT_EQ(main->buttonTakeaway->shown(), c.takeaway);
        EXPECT_EQ(main->buttonSkin->shown(), c.skin);
        EXPECT_FALSE(main->buttonShop->shown());
    }
}

TEST(MainScreenRules, AnUnlockReopensTheRowsAndAMissingRowCountsAsOpen) {
    Game game{introSeenSave(), Tables{}.set("hub_func_open_db/7", nullptr)};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->buttonSkin->visible());
    EXPECT_FALSE(main->buttonRecruit->visible());
    mgrGame::markUnlockedBuildingId(8110);
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_UNLOCK_NEW_BUIDING, 8110);
    game.step(2);
    EXPECT_TRUE(main->buttonRecruit->visible());
    EXPECT_TRUE(main->buttonVisitorGroup->visible());
}

TEST(MainScreenRules, ARideVideoMountsForItsRefillAndEndsWithinASecondOfIt) {
    Game game{introSeenSave()};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->buttonAddSpeed->visible());
    QZEventDispatcher::takeJournal();

    watchVideo(game, "ad_get_drive", "601");
    EXPECT_EQ(mgrGame::getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::DRIVE), 601);
    EXPECT_EQ(mItem::Inst()->getItemAmount("601"), 0);
    EXPECT_TRUE(main->buttonAddSpeed->visible());
    auto countdown = countdownOf(main->buttonAddSpeed);
    ASSERT_FALSE(countdown.empty());
    EXPECT_EQ(countdown.back(), 's');
    EXPECT_NEAR(std::stoi(countdown), 179, 2);

    // A second video while it runs lengthens it by one interval instead of spending another item.
    watchVideo(game, "ad_get_drive", "601");
    EXPECT_NEAR(std::stoi(countdownOf(main->buttonAddSpeed)), 356, 2);

    int ended = 0;
    for (auto& m : QZEventDispatcher::takeJournal()) ended += m.id == "MSG_REMOVE_SPEED_TOOL";
    EXPECT_EQ(ended, 0);
    game.shiftClock(400s);
    game.run(1.1s);
    EXPECT_EQ(mgrGame::getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::DRIVE), 0);
    EXPECT_FALSE(main->buttonAddSpeed->visible());
    game.run(2s);
    for (auto& m : QZEventDispatcher::takeJournal()) ended += m.id == "MSG_REMOVE_SPEED_TOOL" && m.payload == "601";
    EXPECT_EQ(ended, 1);
}

TEST(MainScreenRules, ABoughtVehicleStaysMountedAcrossTheRefreshAndARestart) {
    Game game{introSeenSave()};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    mItem::Inst()->addItem("631", 1);
    mgrGame::useSpecialTypeItem(SPECIAL_ITEM_TYPE::DRIVE, 631);
    game.run(3s);
    EXPECT_EQ(mgrGame::getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::DRIVE), 631);
    EXPECT_FALSE(main->buttonAddSpeed->visible());
    game.restart();
    mainScreenOf(game);
    game.run(3s);
    EXPECT_EQ(mgrGame::getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::DRIVE), 631);
}

// A vehicle of the shop has no refill: a video naming it neither spends the one owned nor lends one for good.
TEST(MainScreenRules, AVideoNamingAShopVehicleGrantsNothing) {
    Game game{introSeenSave()};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    watchVideo(game, "ad_get_drive", "632");
    EXPECT_EQ(mgrGame::getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::DRIVE), 0);
    EXPECT_EQ(mItem::Inst()->getItemAmount("632"), 0);

    mItem::Inst()->addItem("631", 1);
    mgrGame::useSpecialTypeItem(SPECIAL_ITEM_TYPE::DRIVE, 631);
    watchVideo(game, "ad_get_drive", "631");
    EXPECT_EQ(mItem::Inst()->getItemAmount("631"), 1);
    EXPECT_EQ(mgrGame::getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::DRIVE), 631);
}

TEST(MainScreenRules, UnlimitedStackingCountsDownWhileItRunsAnotherVideoLengthensItAndItEndsOnItsRefill) {
    Game game{introSeenSave()};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->buttonLimitlessStack->visible());
    watchVideo(game, "limitless_stack", "");
    EXPECT_EQ(mItem::Inst()->getItemAmount("701"), 0);
    ASSERT_TRUE(main->buttonLimitlessStack->visible());
    int first = std::stoi(countdownOf(main->buttonLimitlessStack));
    EXPECT_NEAR(first, 179, 2);
    watchVideo(game, "limitless_stack", "");
    EXPECT_NEAR(std::stoi(countdownOf(main->buttonLimitlessStack)), first + 180 - 3, 2);
    game.shiftClock(400s);
    game.run(1.1s);
    EXPECT_FALSE(main->buttonLimitlessStack->visible());
}

TEST(MainScreenRules, BadgesFollowWhatCanBeBoughtNow) {
    // A waiter for 600 coins once the recruit desk stands.
    Tables waiter;
    waiter.set("role_db/300", {{"id", "300"}, {"roleType", 3}})
        .set("assistant_db/300", {{"id", "300"}, {"maxRecruitCount", 4}})
        .set("role_count_icon_db/300/1",
             {{"id", "300"}, {"count", "1"}, {"addCostAmount", 600}, {"preUnlockBuildingId", 8110}});
    Game game{introSeenSave({{"unlockedBuildingIdDict", {{"8106", true}, {"8109", true}, {"8110", true}}}}), waiter};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    game.run(1.1s);
    EXPECT_FALSE(badgeOn(main->buttonDeco));
    EXPECT_FALSE(badgeOn(main->buttonRecruit));
    // 600 coins: the second level of a decoration (600) and the waiter are affordable.
    mItem::Inst()->addItem("2", 600);
    game.run(1.1s);
    EXPECT_TRUE(badgeOn(main->buttonDeco));
    EXPECT_TRUE(badgeOn(main->buttonRecruit));
    mItem::Inst()->subItem("2", 300);
    game.run(1.1s);
    EXPECT_FALSE(badgeOn(main->buttonDeco));
    EXPECT_FALSE(badgeOn(main->buttonRecruit));
}

TEST(MainScreenRules, TheBadgesPassOverRowsWhoseIdsAreNotNumbers) {
    // A patched table can carry any text as an id; the refresh each second must not fault on it.
    Tables odd;
    odd.set("role_db/waiter", {{"id", "waiter"}, {"roleType", 3}})
        .set("assistant_db/waiter", {{"id", "waiter"}, {"maxRecruitCount", 4}})
        .set("role_count_icon_db/waiter/1", {{"id", "waiter"}, {"count", "1"}, {"addCostAmount", 600}});
    Game game{introSeenSave({{"unlockedBuildingIdDict", {{"8106", true}, {"8109", true}, {"8110", true}}}}), odd};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    mItem::Inst()->addItem("2", 600);
    game.run(2.1s);
    EXPECT_TRUE(game.takeFaults().empty());
}

TEST(MainScreenRules, TheSignBadgeShowsWhileADayCanBeClaimed) {
    Game game{introSeenSave({{"unlockedBuildingIdDict", {{"8106", true}}}})};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    EXPECT_TRUE(badgeOn(main->buttonSign)) << "never signed";
    mgrSign::set7Signin(3);
    game.run(1.1s);
    EXPECT_FALSE(badgeOn(main->buttonSign)) << "signed today";
    game.shiftClock(24h);
    game.run(1.1s);
    EXPECT_TRUE(badgeOn(main->buttonSign)) << "signed yesterday, three days taken";
    mgrSign::set7Signin(7);
    game.shiftClock(24h);
    game.run(1.1s);
    EXPECT_FALSE(badgeOn(main->buttonSign)) << "all seven days taken";
    EXPECT_FALSE(badgeOn(main->buttonQuest));
}

// The make-speed button follows whether the player cooks, also when that flips while it grows or shrinks.
TEST(MainScreenRules, TheMakeSpeedButtonFollowsTheCookingStateThroughItsAnimations) {
    struct Case {
        const char* why;
        std::vector<std::pair<const char*, double>> steps;  // message, then seconds to run
        bool shown;
    };
    const char* on = BASE_MSG::MSG_PLAYER_ON_CHEFING;
    const char* off = BASE_MSG::MSG_PLAYER_OFF_CHEFING;
    const Case cases[] = {
        {"on", {{on, 1}}, true},
        {"on, off", {{on, 1}, {off, 1}}, false},
        {"back on while it shrinks", {{on, 1}, {off, 0.1}, {on, 1}}, true},
        {"off again while it grows back", {{on, 1}, {off, 1}, {on, 0.1}, {off, 1}}, false},
        {"off twice", {{on, 1}, {off, 1}, {off, 1}}, false},
    };
    Game game{introSeenSave()};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    auto& button = *main->buttonMakeSpeed;
    for (auto& c : cases) {
        SCOPED_TRACE(c.why);
        for (auto& [message, seconds] : c.steps) {
            QZEventDispatcher::DispatchEventImm(message);
            game.run(std::chrono::duration<double>(seconds));
        }
        EXPECT_EQ(button.visible(), c.shown);
        if (c.shown) {
            EXPECT_TRUE(button.touchable());
            EXPECT_FLOAT_EQ(button.scale().x, 1);
        }
        QZEventDispatcher::DispatchEventImm(off);
        game.run(1s);
    }
}

// A second takeaway customer while the word tip still shows it holds the tip its full three seconds.
TEST(MainScreenRules, ANewTakeawayCustomerHoldsTheWordTipItsFullTime) {
    Game game{introSeenSave()};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    auto tip = main->buttonTakeaway->findChild("wordTip");
    ASSERT_TRUE(tip);
    QZEventDispatcher::DispatchEventImm(BASE_MSG::MSG_TAKEAWAY_NEW_CUSSTOMER_COMED);
    game.run(2s);
    QZEventDispatcher::DispatchEventImm(BASE_MSG::MSG_TAKEAWAY_NEW_CUSSTOMER_COMED);
    game.run(2.5s);
    EXPECT_FLOAT_EQ(tip->scale().x, 1);
    game.run(1.5s);
    EXPECT_FLOAT_EQ(tip->scale().x, 0);
}

// An upgrade is affordable before the recruit desk opens: the recruit word tip waits for the button to show.
TEST(MainScreenRules, TheRecruitWordTipPopsOnceTheRecruitButtonShows) {
    Game game{introSeenSave({{"unlockedBuildingIdDict", {{"8106", true}}}})};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    auto tip = main->buttonRecruit->findChild("wordTip");
    ASSERT_TRUE(tip);
    mItem::Inst()->addItem("2", 700);
    game.run(5s);
    EXPECT_FLOAT_EQ(tip->scale().x, 0);
    mgrGame::markUnlockedBuildingId(8110);
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_UNLOCK_NEW_BUIDING, 8110);
    game.run(1.5s);
    EXPECT_TRUE(main->buttonRecruit->shown());
    EXPECT_FLOAT_EQ(tip->scale().x, 1);
}

// The event tips move with their group when the screen changes shape; a new event's tip rises to its place
// at the new shape, in line with the tips below it.
TEST(MainScreenRules, AfterAResizeANewEventTipRisesToItsPlaceAtTheNewShape) {
    Game game{introSeenSave()};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    game.engine().setScreen({768, 1024});
    game.run(1s);
    mgrEvent::addRandomEvent("9002");
    game.run(1s);
    ASSERT_TRUE(main->customEventTip1->shown());
    EXPECT_FLOAT_EQ(main->customEventTip1->position().x, main->customEventTip2->position().x);
}

// The gain and loss pop-ups keep beside their counters when the screen changes shape, a loss included.
TEST(MainScreenRules, ThePopUpsStayBesideTheirCountersAtEveryShape) {
    Game game{introSeenSave()};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    auto gaps = [&] {
        float coins = main->customGoldBar->position().x;
        return std::vector<float>{main->comMoneyTip->position().x - coins,
                                  main->comReduceMoneyTip->position().x - coins,
                                  main->comReduceRepTip->position().x - main->customRepMain->position().x};
    };
    auto before = gaps();
    game.engine().setScreen({768, 1024});
    game.run(1s);
    for (const char* item : {"2", "5"}) {
        ItemInfo lost;
        lost.itemId = item;
        lost.count = 10;
        QZEventDispatcher::DispatchEventImm(BASE_MSG::MSG_REDUCE_ITEM_COUNT, lost);
    }
    game.run(2s);
    auto after = gaps();
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_FLOAT_EQ(after[i], before[i]) << "pop-up " << i;
}

TEST(MainScreenRules, AFeatureButtonOpensItsScreenAndOneNotBuiltYetIsReportedOnce) {
    Game game{introSeenSave({{"unlockedBuildingIdDict", {{"8106", true}, {"8110", true}}}})};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    auto tapOn = [&](const platform::Ref<platform::ui::Button>& button) {
        auto check = platform::ui::checkTap(game.engine().system<platform::ui::UiSystem>(), *button);
        ASSERT_TRUE(check.ok) << button->name() << ": " << check.why;
        game.tap(check.point);
        game.run(2s);
    };
    tapOn(main->buttonRecruit);
    EXPECT_TRUE(Director::findPanel<PanelRecruit>());
    Director::closePanel<PanelRecruit>();
    game.run(1s);

    const std::string quests = "screen ui://quest/PanelDailyQuest";
    for (int i = 0; i < 2; ++i) tapOn(main->buttonQuest);
    EXPECT_FALSE(Director::findPanel<PanelDailyQuest>());
    EXPECT_EQ(std::count(platform::missingList().begin(), platform::missingList().end(), quests), 1);
    EXPECT_FALSE(Director::isWaiting(Director::kOpenPanelRouter));
}

// The dog house and the shop have no screens yet: each opening is reported, nothing stays open or waiting,
// and the pause the dog house took when the player walked in ends with it.
TEST(MainScreenRules, TheDogHouseAndTheShopAreReportedMissingAndTheDogHousePauseEnds) {
    Game game{introSeenSave()};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    auto stage = mgrGame::currStageBase();
    ASSERT_TRUE(stage);
    auto reported = [](const std::string& what) {
        return std::count(platform::missingList().begin(), platform::missingList().end(), what);
    };

    QZEventDispatcher::DispatchEventImm(BASE_MSG::MSG_PAUSE_STAGE, std::string(PanelDogHouse::kPauseReason));
    ASSERT_TRUE(stage->isPaused());
    Director::openPanel<PanelDogHouse>();
    game.run(1s);
    EXPECT_FALSE(stage->isPaused());
    EXPECT_FALSE(Director::findPanel<PanelDogHouse>());
    EXPECT_EQ(reported("screen ui://dog/PanelDogHouse"), 1);

    for (int i = 0; i < 2; ++i) {
        Director::openPanelByWait<PanelShop>();
        game.run(1s);
    }
    EXPECT_FALSE(Director::findPanel<PanelShop>());
    EXPECT_GE(reported("screen ui://shop/PanelShop"), 1);
    EXPECT_FALSE(Director::isWaiting(Director::kOpenPanelRouter));
    EXPECT_FALSE(stage->isPaused());
}

// Up to three waiting events show, oldest first; only the new one's tip rises from 800 below, and a tip
// taken away by its event's end leaves the others showing the rest.
TEST(MainScreenRules, TheEventTipsShowTheWaitingEventsAndOnlyTheNewOneRises) {
    Game game{introSeenSave()};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    std::vector<platform::Ref<CustomHubEventTip>> tips = {main->customEventTip1, main->customEventTip2,
                                                          main->customEventTip3};
    auto shownIds = [&] {
        std::vector<std::string> ids;
        for (auto& tip : tips)
            if (tip->shown()) ids.push_back(tip->currEventId.value_or("?"));
        return ids;
    };
    EXPECT_EQ(shownIds(), std::vector<std::string>{});
    std::vector<glm::vec2> homes;
    for (auto& tip : tips) homes.push_back(tip->position());
    mgrEvent::addRandomEvent("9002");
    game.run(1s);
    mgrEvent::addRandomEvent("9003");
    game.step(2);
    EXPECT_FLOAT_EQ(tips[0]->position().y, homes[0].y) << "the older tip stays put";
    EXPECT_GT(tips[1]->position().y, homes[1].y + 700) << "the new tip starts 800 below";
    game.run(0.7s);
    EXPECT_FLOAT_EQ(tips[1]->position().y, homes[1].y);
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"9002", "9003"}));
    mgrEvent::removeRandomEvent("9002");
    game.step(2);
    EXPECT_EQ(shownIds(), std::vector<std::string>{"9003"});

    auto check = platform::ui::checkTap(game.engine().system<platform::ui::UiSystem>(), *tips[0]);
    ASSERT_TRUE(check.ok) << check.why;
    game.tap(check.point);
    game.run(2s);
    auto dialog = Director::findPanel<PanelEventDialog>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->ctx);
    EXPECT_EQ(dialog->ctx->eventId, "9003");
}

// Each building's word guide shows once in the save's life; one with no words is marked and shows nothing.
TEST(MainScreenRules, ABuildingsWordGuideShowsOnceWithItsLineBreaks) {
    Game game{introSeenSave()};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    auto& guide = *main->componentBuildWordGuide;
    auto text = guide.findChildAs<platform::ui::TextField>("text");
    ASSERT_TRUE(text);
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_BUILDING_CAMERA_WORD_GUIDE, std::string("8101"));
    game.run(1s);
    EXPECT_TRUE(mgrGame::isBuildingCameraWordGuided("8101"));
    EXPECT_FLOAT_EQ(guide.scale().x, 0);
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_BUILDING_CAMERA_WORD_GUIDE, std::string("8102"));
    game.run(1s);
    EXPECT_FLOAT_EQ(guide.scale().x, 1);
    EXPECT_EQ(text->text(), "把生羊肉串放上烤炉，\n站到炉子后面就能烤");
    game.run(3s);
    EXPECT_FLOAT_EQ(guide.scale().x, 0);
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_BUILDING_CAMERA_WORD_GUIDE, std::string("8102"));
    game.run(1s);
    EXPECT_FLOAT_EQ(guide.scale().x, 0) << "shown once";
    game.restart();
    auto again = mainScreenOf(game);
    EXPECT_TRUE(mgrGame::isBuildingCameraWordGuided("8102"));
}

// The coins just collected pop up, a second collection restarting it with its own amount; a loss of coins or
// reputation pops up its own "-n", and a loss of anything else shows nothing.
TEST(MainScreenRules, TheGainAndLossPopUpsShowTheirAmounts) {
    Game game{introSeenSave()};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    auto label = [](platform::Ref<platform::ui::Component>& tip) {
        return tip->findChildAs<platform::ui::TextField>("label")->text();
    };
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_MAIN_ROLE_RECEIVE_MONEY, 30);
    game.run(0.3s);
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_MAIN_ROLE_RECEIVE_MONEY, 45);
    game.run(0.4s);
    EXPECT_EQ(label(main->comMoneyTip), "45");
    EXPECT_GT(main->comMoneyTip->scale().x, 0) << "the second restarted it: the first would have ended";
    game.run(0.3s);
    EXPECT_FLOAT_EQ(main->comMoneyTip->scale().x, 0);

    struct Case {
        const char* item;
        int count;
        const char* coins;  // the coin pop-up's label afterwards, "" when it did not show
        const char* rep;
    };
    const Case cases[] = {{"2", 12, "-12", ""}, {"5", -3, "", "-3"}, {"2", 0, "-0", ""}, {"3", 9, "", ""}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.count));
        for (auto* tip : {main->comReduceMoneyTip.tryGet(), main->comReduceRepTip.tryGet()}) {
            tip->findChildAs<platform::ui::TextField>("label")->setText("");
            tip->setScale({0, 0});
        }
        ItemInfo lost;
        lost.itemId = c.item;
        lost.count = c.count;
        QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_REDUCE_ITEM_COUNT, lost);
        game.run(0.5s);
        EXPECT_EQ(label(main->comReduceMoneyTip), c.coins);
        EXPECT_EQ(label(main->comReduceRepTip), c.rep);
        EXPECT_EQ(main->comReduceMoneyTip->scale().x > 0, *c.coins != 0);
        EXPECT_EQ(main->comReduceRepTip->scale().x > 0, *c.rep != 0);
        game.run(1.5s);
        EXPECT_FLOAT_EQ(main->comReduceMoneyTip->scale().x, 0);
        EXPECT_FLOAT_EQ(main->comReduceRepTip->scale().x, 0);
    }
}

// The video button starts a recording, keeps one shorter than five seconds running with a tip, stops a longer
// one and shares it; its face follows the recorder's status.
TEST(MainScreenRules, TheVideoButtonRecordsStopsAndShares) {
    Game game{introSeenSave(), Channel{}.set("channelInfo/isSupportRecordShare", true)};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    auto& button = *main->buttonVideoShare;
    ASSERT_TRUE(button.shown());
    auto face = [&] {
        std::string shown;
        for (const char* child : {"start", "videoing", "publish"})
            if (auto node = button.findChild(child); node && node->visible()) shown += child;
        return shown;
    };
    auto press = [&] {
        auto check = platform::ui::checkTap(game.engine().system<platform::ui::UiSystem>(), button);
        ASSERT_TRUE(check.ok) << check.why;
        game.tap(check.point);
        game.run(0.5s);
    };
    EXPECT_EQ(face(), "start");
    press();
    EXPECT_EQ(mgrVideoRecorder::recordStatus(), mgrVideoRecorder::RECORD_STATUS::RECORDING);
    EXPECT_EQ(face(), "videoing");
    game.run(2s);
    press();
    EXPECT_EQ(mgrVideoRecorder::recordStatus(), mgrVideoRecorder::RECORD_STATUS::RECORDING) << "too short";
    game.run(5s);
    press();
    EXPECT_EQ(mgrVideoRecorder::recordStatus(), mgrVideoRecorder::RECORD_STATUS::RECORD_FINISH);
    EXPECT_EQ(face(), "publish");
    game.sdk()->takeSent();
    press();
    bool shared = false;
    for (auto& text : game.sdk()->takeSent()) shared |= text.find("/c/shareGameVideo") != std::string::npos;
    EXPECT_TRUE(shared);
    EXPECT_EQ(face(), "start");
}

// The zoom's middle is where the stage put the camera and reads 100%; its ends slide the camera half the zoom
// distance either way along its rig's depth and read 0% and 200%.
TEST(MainScreenRules, TheZoomSlidesTheCameraAboutWhereTheStagePutItAndReadsItsPercent) {
    Game game{introSeenSave()};
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    auto camera = platform::render::Camera::main();
    ASSERT_TRUE(camera);
    auto& slider = *main->sliderCamera;
    auto zoomTo = [&](double value) {
        slider.setValue(value);
        main->onChanged();
        game.run(0.5s);
        return camera->gameObject().localPosition();
    };
    const glm::vec3 placed = camera->gameObject().localPosition();
    EXPECT_EQ(main->labelSilderCamra->text(), "100%");
    const glm::vec3 near = zoomTo(0) - placed;
    EXPECT_EQ(main->labelSilderCamra->text(), "0%");
    const glm::vec3 far = zoomTo(1) - placed;
    EXPECT_EQ(main->labelSilderCamra->text(), "200%");
    EXPECT_FLOAT_EQ(mgrGame::getCustomCameraAppendDistanceRatio(), 1);
    const float half = mgrGame::CMAREA_MOVE_DISTANCE * 0.5f / camera->gameObject().localScale().z;
    EXPECT_NEAR(near.z, half, 1e-3);
    EXPECT_NEAR(far.z, -half, 1e-3);
    EXPECT_NEAR(near.x, 0, 1e-3);
    EXPECT_NEAR(near.y, 0, 1e-3);
    const glm::vec3 middle = zoomTo(0.5);
    EXPECT_NEAR(glm::distance(middle, placed), 0, 1e-3);
    EXPECT_EQ(main->labelSilderCamra->text(), "100%");
}

// In debug mode the HUD hides itself shortly after loading, 3 s into the guided start or 0.5 s after it;
// the debug-show button brings it back and hides itself, and the settings button asks for the debug menu.
TEST(MainScreenRules, InDebugModeTheHudStartsHiddenBehindTheDebugShowButton) {
    struct Case {
        const char* why;
        bool guideDone;
        double before, after;  // seconds after load: still shown, then hidden
    };
    const Case cases[] = {{"during the guided start", false, 2.8, 3.3}, {"after it", true, 0.3, 0.8}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.why);
        Game game{introSeenSave({{"bAllStageGuideCompleted", c.guideDone}}),
                  Channel{}.set("remote/b_click_setting_show_debug", 1)};
        platform::Ref<PanelGame> main;
        for (int frame = 0; frame < 60 * 20 && !(main && main->isLoaded()); ++frame) {
            game.step();
            main = Director::findPanel<PanelGame>();
        }
        ASSERT_TRUE(main && main->isLoaded());
        game.run(std::chrono::duration<double>(c.before));
        EXPECT_TRUE(main->groupBtnRight->visible());
        EXPECT_FALSE(main->buttonDebugShow->visible());
        game.run(std::chrono::duration<double>(c.after - c.before));
        EXPECT_FALSE(main->groupBtnRight->visible());
        EXPECT_FALSE(main->customGoldBar->visible());
        EXPECT_FALSE(main->grouopSetting->visible());
        ASSERT_TRUE(main->buttonDebugShow->visible());

        auto tapOn = [&](const platform::Ref<platform::ui::Button>& button) {
            auto check = platform::ui::checkTap(game.engine().system<platform::ui::UiSystem>(), *button);
            ASSERT_TRUE(check.ok) << button->name() << ": " << check.why;
            game.tap(check.point);
            game.run(1s);
        };
        tapOn(main->buttonDebugShow);
        EXPECT_TRUE(main->groupBtnRight->visible());
        EXPECT_TRUE(main->customGoldBar->visible());
        EXPECT_FALSE(main->buttonDebugShow->visible());
        tapOn(main->buttonSetting);
        EXPECT_TRUE(platform::isMissing("screen ui://debug/DebugMain"));
        EXPECT_FALSE(platform::isMissing("screen ui://setting/PanelSetting"));
    }
}
