// The HUD's counters in the running game: they follow coins, vouchers and reputation, send their icon
// bursts once the guided start is over, count up from what they show, and fill the reputation ring by level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/db.h"
#include "framework/fx/icon_anim.h"
#include "framework/ui/director.h"
#include "framework/ui/panel_layer.h"
#include "platform/core/missing.h"
#include "screens/panels/main_screen.h"
#include "screens/panels/panel_parlour_dialog.h"
#include "screens/widgets/hud/custom_gold_bar_main.h"
#include "screens/widgets/hud/custom_rep_main.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"
#include "support/game.h"

namespace {

using namespace std::chrono_literals;

harness::Save saveWith(bool guideDone, int coins, int vouchers, int reputation) {
    harness::Json game = {{"bShowStartAni", true}, {"bFirstGuidePlayer", true}, {"bAllStageGuideCompleted", guideDone}};
    harness::Json items = {{"2", {{"amount", coins}, {"bRepeated", false}}},
                           {"6", {{"amount", vouchers}, {"bRepeated", false}}},
                           {"5", {{"amount", reputation}, {"bRepeated", false}}}};
    harness::Json save = {{"__version__", "1"},
                          {"__age__", "1"},
                          {"__files__", ""},
                          {"mgrGame", game.dump()},
                          {"items_data", items.dump()}};
    return harness::Save{}.file(".rd/record_game731_tmp7", save.dump());
}

int iconsInFlight() {
    int n = 0;
    for (auto& node : Director::getLayer(PANEL_LAYER::UI_TOP)->children())
        if (platform::refCast<IconAnim>(node)) ++n;
    return n;
}

struct Hud {
    explicit Hud(harness::Game& game) {
        game.run(8s);
        main = Director::findPanel<PanelGame>();
        EXPECT_TRUE(main && main->isLoaded());
        if (main) {
            coins = main->customGoldBar;
            rep = main->customRepMain;
            vouchers = platform::refCast<CustomAdPointBarMain>(main->findChild("cc_customAdPoint"));
        }
    }
    std::string coinText() const { return coins->labelCurrGold->text(); }

    platform::Ref<PanelGame> main;
    platform::Ref<CustomGoldBarMain> coins;
    platform::Ref<CustomAdPointBarMain> vouchers;
    platform::Ref<CustomRepMain> rep;
};

}  // namespace

TEST(HudCounters, ABigCoinGainFliesEightIconsAndCountsUpFromWhatWasShown) {
    harness::Game game{saveWith(true, 100, 0, 10)};
    Hud hud{game};
    ASSERT_TRUE(hud.coins);
    EXPECT_EQ(hud.coinText(), "100");
    EXPECT_EQ(hud.coins->Amount(), 100);

    mItem::Inst()->addItem("2", 50, -1, 1);
    game.step();
    EXPECT_EQ(iconsInFlight(), 8);
    EXPECT_EQ(hud.coinText(), "100");  // left to the count-up

    // The count-up starts 0.5 s later from the amount shown, never from 0.
    std::vector<int> seen;
    for (int frame = 0; frame < 60; ++frame) {
        game.step();
        seen.push_back(hud.coins->Amount());
    }
    for (int v : seen) EXPECT_GE(v, 100);
    EXPECT_EQ(seen.back(), 150);
    EXPECT_EQ(hud.coinText(), "150");

    game.run(1s);
    EXPECT_EQ(iconsInFlight(), 0);  // every icon went back to the pool
}

TEST(HudCounters, SmallGainsLossesAndTheGuidedStartSetTheLabelAtOnce) {
    struct Case {
        const char* what;
        bool guideDone;
        int change;
        int icons;
    } cases[] = {
        {"a gain of 10 toasts instead", true, 10, 0},
        {"a loss", true, -30, 0},
        {"a big gain during the guided start", false, 40, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        harness::Game game{saveWith(c.guideDone, 100, 0, 10)};
        Hud hud{game};
        ASSERT_TRUE(hud.coins);
        if (c.change > 0)
            mItem::Inst()->addItem("2", c.change);
        else
            mItem::Inst()->subItem("2", -c.change);
        game.step();
        EXPECT_EQ(iconsInFlight(), c.icons);
        EXPECT_EQ(hud.coinText(), std::to_string(100 + c.change));
        // What is shown is where a later count-up starts.
        EXPECT_EQ(hud.coins->Amount(), 100 + c.change);
    }
}

TEST(HudCounters, EveryVoucherGainFliesAtLeastSixIcons) {
    harness::Game game{saveWith(true, 0, 2, 10)};
    Hud hud{game};
    ASSERT_TRUE(hud.vouchers);
    EXPECT_EQ(hud.vouchers->labelCurrGold->text(), "2");
    mItem::Inst()->addItem("6", 1);
    game.step();
    EXPECT_EQ(iconsInFlight(), 6);
    game.run(1s);
    EXPECT_EQ(hud.vouchers->labelCurrGold->text(), "3");
}

TEST(HudCounters, TheReputationRingIsDrawnOncePerLevel) {
    harness::Game game{saveWith(true, 0, 0, 10)};
    Hud hud{game};
    ASSERT_TRUE(hud.rep);
    EXPECT_EQ(hud.rep->labelCurrGold->text(), "10/50");
    EXPECT_EQ(hud.rep->labelName->text(), "路边小摊");
    EXPECT_EQ(hud.rep->progressBar->value(), 17);
    EXPECT_EQ(hud.rep->curRepId, 1);

    // Within the level only the figures change, after the icons have left.
    mItem::Inst()->addItem("5", 20);
    game.step();
    EXPECT_EQ(iconsInFlight(), 5);
    game.run(1s);
    EXPECT_EQ(hud.rep->labelCurrGold->text(), "30/50");
    EXPECT_EQ(hud.rep->progressBar->value(), 17);

    // A new level draws its badge and its place in the band once.
    mItem::Inst()->addItem("5", 30);
    game.run(1s);
    EXPECT_EQ(hud.rep->labelCurrGold->text(), "60/100");
    EXPECT_EQ(hud.rep->labelName->text(), "烟火新店");
    EXPECT_EQ(hud.rep->curRepId, 2);
    EXPECT_EQ(hud.rep->progressBar->value(), 33);
    EXPECT_EQ(hud.rep->progressBar2->value(), 33);

    // A loss flies nothing and redraws at once.
    mItem::Inst()->subItem("5", 5);
    game.step();
    EXPECT_EQ(iconsInFlight(), 0);
    EXPECT_EQ(hud.rep->labelCurrGold->text(), "55/100");
}

// The reputation screen's package is not authored yet: its opening shows as a missing screen.
bool rankingAskedFor() {
    for (auto& text : platform::missingList())
        if (text.find("PanelParlourDialog") != std::string::npos) return true;
    return false;
}

TEST(HudCounters, TheLevelButtonOpensTheRankingOnceItsBuildingIsUnlocked) {
    harness::Game game{saveWith(true, 0, 0, 10)};
    Hud hud{game};
    ASSERT_TRUE(hud.rep);
    hud.rep->on_click_buttonLvup();
    game.run(1s);
    EXPECT_FALSE(rankingAskedFor());

    auto* func = db::get_hub_func_open_db("4");
    ASSERT_TRUE(func && func->preCheckBuildingId != 0);
    mgrGame::markUnlockedBuildingId(func->preCheckBuildingId);
    hud.rep->on_click_buttonLvup();
    game.run(2s);
    EXPECT_TRUE(Director::findPanel<PanelParlourDialog>() || rankingAskedFor());
}
