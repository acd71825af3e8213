/*
 * Drives PanelTakeawayDialog on a headless engine and checks its labels, its visible groups and
 * the coins it moves. Each screen test passes open() a saved record as JSON; open() starts the
 * item and takeaway managers on that record and then opens the panel. The tests read the panel's
 * nodes, or tap them through the input system, and compare the amount of item 2. The score test
 * needs no engine, because scoreText is a static function of two numbers. The last test renders
 * the screen to a PNG.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/core/event_dispatcher.h"
#include "framework/data/cfg_loader.h"
#include "framework/data/file_record.h"
#include "framework/ui/director.h"
#include "framework/ui/widget_classes.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/package.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_rendering.h"
#include "platform/ui/ui_system.h"
#include "screens/panels/panel_takeaway_dialog.h"
#include "stage/items/auto_increase.h"
#include "stage/items/item_store.h"
#include "stage/takeaway.h"
#include "support/headless_engine.h"

namespace {

// Each takeaway level row holds the discount of that level and the price of leaving it: going from
// level 1 to 2 costs 3000, and from 2 to 3 costs 6000. Level 3 is the last row and has the price
// 0.
const char* kTables = R"({
  "item_db": {"2": {"id": "2", "name": "金币", "icon": "ui://base/item_2"}},
  "takeaway_level_db": {
    "1": {"id": "1", "pointId": "tw_1", "incomeDiscount": 60, "upgradeCostAmount": 3000},
    "2": {"id": "2", "pointId": "tw_2", "incomeDiscount": 70, "upgradeCostAmount": 6000},
    "3": {"id": "3", "pointId": "tw_3", "incomeDiscount": 80, "upgradeCostAmount": 0}},
  "takeaway_rate_db": {"1": {"id": "1", "rate": 100, "maxWaitCount": 5, "goodServiceTime": 50}}
})";

// The takeaway screen on a headless engine with the shipped packages, the item store and the record.
struct TakeawayScreen : ::testing::Test {
    // The content folder is set before the packages load from it, and the widget classes and
    // tables are in place before a panel opens. After a fatal failure here GoogleTest does not run
    // the test body.
    void SetUp() override {
        game.engine.setScreen({576, 1024});
        ui.updateScale();
        ui.packages().setContentFolder(EATERY_CONTENT_DIR);
        for (const char* package : {"kit", "base", "main", "itemGot", "takeaway"})
            ASSERT_TRUE(ui.packages().load(package));
        RegisterPak::registerClass();
        Director::init();
        ASSERT_TRUE(CfgLoader::loadFromText(kTables));
    }
    // The record is stored before the managers are attached, so that they start on it. One frame
    // then runs before coins are added or the panel is opened.
    void open(const std::string& saved, int coins = 0) {
        FileRecord::setData("mgrTakeaway", saved);
        root->addComponent<mItem>();
        root->addComponent<mAutoIncreaseItem>();
        root->addComponent<mgrTakeaway>();
        game.frames(1);
        if (coins > 0) mItem::Inst()->addItem("2", coins);
        panel = Director::openPanel<PanelTakeawayDialog>();
        game.frames(5);
        ASSERT_TRUE(panel->resNode());
    }
    // A null label reads as "?", so a comparison fails with a visible value instead of
    // dereferencing null.
    std::string text(const platform::Ref<platform::ui::TextField>& label) { return label ? label->text() : "?"; }
    // A null node counts as hidden.
    bool shown(const platform::Ref<platform::ui::Node>& node) { return node && node->visible(); }
    // Presses the centre of the node, converted from its own coordinates to global ones. Frames
    // run after the touch goes down and again after it lifts, so both phases are handled before
    // the caller checks the result.
    void tap(const platform::Ref<platform::ui::Node>& node) {
        auto at = node->localToGlobal(node->size() * 0.5f);
        game.engine.input().touch(0, platform::TouchPhase::Down, at);
        game.frames(1);
        game.engine.input().touch(0, platform::TouchPhase::Up, at);
        game.frames(2);
    }
    int coins() { return mItem::Inst()->getItemAmount("2"); }

    // The engine is declared first because ui and root are initialised from it. Members are
    // destroyed in reverse order, so panel and root let go of their objects before the engine
    // ends.
    HeadlessEngine game{"2026-01-05T09:00:00", 7, EATERY_CONTENT_DIR};
    platform::ui::UiSystem& ui = game.engine.system<platform::ui::UiSystem>();
    platform::Ref<platform::GameObject> root = game.engine.scene().create("root");
    platform::Ref<PanelTakeawayDialog> panel;
};

}  // namespace

// The arguments are the good rate in percent and the number of completed orders. Without orders
// the rate is ignored and the text is fixed, leading space included. Otherwise 73 gives 73 * 5 /
// 100 = 3.65, cut to 3.6, and 41 gives 2.05, cut to 2.0 and shown without its zero decimal.
TEST(TakeawayScore, IsTheShareOutOfFiveInTenthsRoundedDown) {
    EXPECT_EQ(PanelTakeawayDialog::scoreText(0, 0), " 5.0分");
    EXPECT_EQ(PanelTakeawayDialog::scoreText(100, 0), " 5.0分");
    EXPECT_EQ(PanelTakeawayDialog::scoreText(100, 3), "5分");
    EXPECT_EQ(PanelTakeawayDialog::scoreText(73, 3), "3.6分");
    EXPECT_EQ(PanelTakeawayDialog::scoreText(50, 4), "2.5分");
    EXPECT_EQ(PanelTakeawayDialog::scoreText(0, 4), "0分");
    EXPECT_EQ(PanelTakeawayDialog::scoreText(41, 9), "2分");
}

TEST_F(TakeawayScreen, ShowsTheSavedIncomeAndCollectsItOnce) {
    open(R"({"goodRateValue":3,"takeawayLv":1,"completedOrderCount":4,"unreceivedMoney":120})");
    EXPECT_EQ(text(panel->labelGoodRate), "75%");
    // 3 good orders out of 4 are 75%, and 75 * 5 / 100 = 3.75 is cut to 3.7, not rounded to 3.8.
    EXPECT_EQ(text(panel->labelGoodRateScore), "3.7分");
    EXPECT_EQ(text(panel->labelHistoryOrderCount), "4");
    EXPECT_EQ(text(panel->labelCurrOrderCount), "0");
    EXPECT_EQ(text(panel->labelCurrDiscount), "60%");
    EXPECT_EQ(text(panel->labelNextDiscount), "70%");
    EXPECT_EQ(text(panel->labelUnreceivedIncome), "120");
    EXPECT_TRUE(shown(panel->groupBtns));
    tap(panel->buttonReward);
    EXPECT_EQ(coins(), 120);
    EXPECT_EQ(text(panel->labelUnreceivedIncome), "0");
    // With the income at 0 the button group is hidden, so the same 120 cannot be tapped for again.
    EXPECT_FALSE(shown(panel->groupBtns));
}

TEST_F(TakeawayScreen, TheLevelUpButtonShowsThePriceItCharges) {
    open(R"({"takeawayLv":1})", 3500);
    // The price label is a child of the button, not a field of the panel, so it is found by name.
    // The same node is read again after the upgrade.
    auto amount = panel->buttonLvup->findChildAs<platform::ui::TextField>("amount");
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->text(), "3000");
    tap(panel->buttonLvup);
    // 3500 coins less the 3000 of the level 1 row.
    EXPECT_EQ(coins(), 500);
    EXPECT_EQ(mgrTakeaway::getTakeawayLv(), 2);
    QZEventDispatcher::Update();  // the screen refreshes on the queued level-up message
    EXPECT_EQ(amount->text(), "6000");
    EXPECT_EQ(text(panel->labelCurrDiscount), "70%");
    EXPECT_FALSE(shown(panel->imageMaxFlag));
}

TEST_F(TakeawayScreen, TheTopLevelShowsTheCrownInsteadOfTheLevelUp) {
    open(R"({"takeawayLv":3,"completedOrderCount":0})");
    EXPECT_TRUE(shown(panel->imageMaxFlag));
    EXPECT_FALSE(shown(panel->buttonLvup));
    EXPECT_FALSE(shown(panel->groupNextDiscount));
    // The record has no unreceived income, so there is nothing to collect.
    EXPECT_FALSE(shown(panel->groupBtns));
    EXPECT_EQ(text(panel->labelGoodRateScore), " 5.0分");
    EXPECT_EQ(text(panel->labelGoodRate), "0%");
}

TEST_F(TakeawayScreen, Shot) {
    // The UI is connected to the renderer before the panel opens; the other tests run without this
    // link. No pixels are compared, only the success of shot() is required.
    platform::ui::connectToRenderer(ui, game.engine.system<platform::render::Renderer>());
    open(R"({"goodRateValue":27,"takeawayLv":2,"completedOrderCount":31,"unreceivedMoney":486})");
    game.frames(20);
    auto folder = std::filesystem::path(EATERY_CONTENT_DIR).parent_path() / "shots";
    std::filesystem::create_directories(folder);
    auto file = (folder / "takeaway_screen.png").string();
    auto& renderer = game.engine.system<platform::render::Renderer>();
    ASSERT_TRUE(renderer.shot(file)) << renderer.error();
}
