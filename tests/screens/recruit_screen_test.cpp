/*
 * Opens the recruit panel on the real UI packages with small tables of its own, and reads back its
 * texts and which of its buttons are visible. The fixture sets up the screen, packages, tables and
 * managers in that order, and open() then shows the panel for one type of role. A test changes the
 * state through the item store or a manager and refreshes the panel, either directly or by letting
 * the queued messages run with drain(). Expected numbers come from the tables, such as a gain
 * worked out from two neighbouring levels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/event_dispatcher.h"
#include "framework/core/tools.h"
#include "framework/data/cfg_loader.h"
#include "framework/ui/director.h"
#include "framework/ui/widget_classes.h"
#include "platform/scene/scene.h"
#include "platform/ui/package.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_system.h"
#include "screens/panels/recruit_screen.h"
#include "stage/game/mgr_game.h"
#include "stage/items/auto_increase.h"
#include "stage/items/item_store.h"
#include "stage/staff/back_assistant_manager.h"
#include "stage/staff/chef_manager.h"
#include "stage/staff/front_assistant_manager.h"
#include "support/headless_engine.h"

namespace {

// Two front-hall roles share a sort key: the lower id has the tab. Two of three stoves are open.
const char* kTables = R"({
  "item_db": {"2": {"id": "2"}},
  "building_db": {"8102": {"id": "8102", "buildingType": 12}, "8107": {"id": "8107", "buildingType": 12},
                  "8112": {"id": "8112", "buildingType": 12}},
  "role_db": {"100": {"id": "100", "sortId": 100, "roleType": 1, "name": "老板"},
              "305": {"id": "305", "sortId": 90, "roleType": 3, "name": "另一位服务员"},
              "300": {"id": "300", "sortId": 90, "roleType": 3, "name": "服务员"},
              "310": {"id": "310", "sortId": 80, "roleType": 6, "name": "后厨帮工"},
              "320": {"id": "320", "sortId": 70, "roleType": 4, "name": "烧烤师傅"},
              "321": {"id": "321", "sortId": 0, "roleType": 4, "bAd": true, "name": "客串大厨"}},
  "assistant_db": {"300": {"id": "300", "maxRecruitCount": 4}, "305": {"id": "305", "maxRecruitCount": 4},
                   "310": {"id": "310", "maxRecruitCount": 4}},
  "chef_db": {"320": {"id": "320", "maxRecruitCount": 3}},
  "role_count_icon_db": {"320": {"1": {"id": "320", "count": "1", "addCostAmount": 400},
                                 "2": {"id": "320", "count": "2", "addCostAmount": 800}},
                         "300": {"1": {"id": "300", "count": "1", "addCostAmount": 600}}},
  "chef_ablity_level_db": {"1": {"1": {"value": 2500, "upgradeCostAmount": 300}, "2": {"value": 2200, "bLast": true}},
                           "2": {"1": {"value": 4, "upgradeCostAmount": 400}, "2": {"value": 6, "bLast": true}}},
  "front_assistant_ablity_level_db": {"1": {"1": {"value": 3.5, "upgradeCostAmount": 500}, "2": {"value": 4, "bLast": true}},
                                      "2": {"1": {"value": 3, "upgradeCostAmount": 600}, "2": {"value": 4, "bLast": true}}},
  "back_assistant_ablity_level_db": {"1": {"1": {"value": 3.5}}, "2": {"1": {"value": 3}}},
  "main_role_ablity_level_db": {"1": {"1": {"value": 5}}, "2": {"1": {"value": 4}}},
  "stage_db": {"1": {"id": "1"}}
})";

// The member order matters: ui and root are initialised out of game.engine, so game has to be
// declared before them. All three exist by the time SetUp runs.
struct RecruitScreen : ::testing::Test {
    void SetUp() override {
        game.engine.setScreen({576, 1024});
        // Follows the change of screen size, so that the scale is worked out for 576 x 1024.
        ui.updateScale();
        ui.packages().setContentFolder(EATERY_CONTENT_DIR);
        for (const char* package : {"kit", "base", "main", "itemGot", "recruit"})
            ASSERT_TRUE(ui.packages().load(package));
        RegisterPak::registerClass();
        Director::init();
        // The tables are loaded before the managers are added, so these find their rows from their
        // first frame on.
        ASSERT_TRUE(CfgLoader::loadFromText(kTables));
        root->addComponent<mItem>();
        root->addComponent<mAutoIncreaseItem>();
        root->addComponent<mgrGame>();
        root->addComponent<mgrFrontAssistant>();
        root->addComponent<mgrBackAssistant>();
        root->addComponent<mgrChef>();
        // Gives the new components a frame before the static calls below rely on them.
        game.frames(1);
        // Two of the three buildings of type 12 are opened. The chef's cap becomes 2 by this,
        // although the table would allow 3.
        mgrGame::markUnlockedBuildingId(8102);
        mgrGame::markUnlockedBuildingId(8107);
        QZEventDispatcher::RegisterCommonEvent("MSG_RESUME_STAGE",
                                               [this](const EventData& d) { resumed.push_back(d.text()); });
    }
    void open(int type) {
        panel = Director::openPanel<PanelRecruit>();
        game.frames(5);
        ASSERT_TRUE(panel->resNode());
        // The type matches roleType in the tables: 1 is role 100, 3 the front hall and 4 the
        // chefs. It is set after the panel has had its frames, so the refresh has to be asked for
        // by hand.
        panel->currAssistantType = type;
        panel->refreshUi(false);
    }
    // Messages are queued, so a test that waits for one has to run the dispatcher before it looks
    // at the result.
    void drain() {
        game.frames(1);
        QZEventDispatcher::Update();
    }
    // A missing field gives "?", which fails the comparison with a readable message where reading
    // through a null reference would end the run.
    static std::string text(const platform::Ref<platform::ui::TextField>& t) { return t ? t->text() : "?"; }
    // A node that is missing counts as hidden.
    static bool shown(const platform::Ref<platform::ui::Node>& n) { return n && n->visible(); }

    HeadlessEngine game{"2026-01-05T09:00:00", 7, EATERY_CONTENT_DIR};
    platform::ui::UiSystem& ui = game.engine.system<platform::ui::UiSystem>();
    platform::Ref<platform::GameObject> root = game.engine.scene().create("root");
    platform::Ref<PanelRecruit> panel;
    std::vector<std::string> resumed;
};

}  // namespace

TEST_F(RecruitScreen, TheChefCountHoldsHiresAndTheCapIsTheOpenStoves) {
    // A chef hired for ten minutes through a video, with a role of its own that has bAd set.
    mgrChef::addAdChef(321, Tools::nowSecond() + 600);
    open(4);
    EXPECT_EQ(text(panel->textRoleCount), "1/2");
    EXPECT_TRUE(shown(panel->buttonRecruit));
    // A hire is an item under the role's id. One more takes the count from 1 to 2, which meets the
    // cap, so the recruit button goes.
    mItem::Inst()->addItem("320", 1);
    panel->refreshUi(false);
    EXPECT_EQ(text(panel->textRoleCount), "2/2");
    EXPECT_FALSE(shown(panel->buttonRecruit));
    EXPECT_TRUE(shown(panel->imageChefSpeedIcon));
    // A make time falls, so its gain shows its own sign.
    EXPECT_EQ(text(panel->textNextSpeedCountAdd), "-300");
    EXPECT_EQ(text(panel->textSpeedTitle), "制作时间：");
}

TEST_F(RecruitScreen, RolesOfOneSortKeyKeepOneOrderAndShortCoinsOfferTheVideo) {
    // Item 2 is the coins. 550 lies between the two prices, 500 and 600, so one screen shows both
    // kinds of button.
    mItem::Inst()->addItem("2", 550);
    open(3);
    EXPECT_EQ(text(panel->textRoleName), "服务员");  // 300 before 305 at the same sortId
    // From 3.5 at level 1 to 4 at level 2; a gain that rises is given a plus sign.
    EXPECT_EQ(text(panel->textNextSpeedCountAdd), "+0.5");
    // 550 coins: the speed (500) is paid in coins, the stack (600) offered for a video.
    EXPECT_TRUE(shown(panel->buttonUpgradeSpeed));
    EXPECT_FALSE(shown(panel->buttonUpgradeSpeedAd));
    EXPECT_FALSE(shown(panel->buttonUpgradeStack));
    EXPECT_TRUE(shown(panel->buttonUpgradeStackAd));

    // Ability 1 is the speed, and false pays with coins and not with a video. Level 2 is marked
    // bLast, so this one upgrade reaches the top.
    ASSERT_TRUE(mgrFrontAssistant::tryUpgradeAblity(1, false));
    drain();  // the upgrade message refreshes the screen
    EXPECT_EQ(text(panel->textSpeedLv), "Lv.2");
    EXPECT_FALSE(shown(panel->buttonUpgradeSpeed));  // the top level: neither button, the crown instead
    EXPECT_FALSE(shown(panel->buttonUpgradeSpeedAd));
    EXPECT_TRUE(shown(panel->imageMaxSpeedLevelFlag));
    EXPECT_FALSE(shown(panel->textNextSpeedCountAdd));
}

TEST_F(RecruitScreen, ClosingResumesTheStageWithItsReason) {
    open(1);
    // Role 100 is the player's own figure: it offers a skin and cannot be recruited.
    EXPECT_TRUE(shown(panel->buttonSkin));
    EXPECT_FALSE(shown(panel->buttonRecruit));
    panel->close(true);
    // The resume message goes through the dispatcher, so nothing has arrived before this.
    drain();
    // Comparing the whole list also catches a message that is sent twice.
    EXPECT_EQ(resumed, std::vector<std::string>{"assistant_recruit_trigger"});
    // The showcase object lives in the scene and not in the panel's nodes, so closing has to
    // remove it as well.
    EXPECT_FALSE(game.engine.scene().find("recruitShowcase"));
}
