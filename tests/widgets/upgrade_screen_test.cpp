// The boss's upgrade screen in the whole game: a row at its top level says so and offers nothing, and a row
// the coins fall short of sends the player to the daily-money offer with the row's amount, raising nothing.

#include <gtest/gtest.h>

#include <string>

#include "framework/ui/director.h"
#include "platform/ui/group.h"
#include "platform/ui/text_field.h"
#include "screens/panels/offers/money_offers.h"
#include "screens/panels/offers/offer_contexts.h"
#include "screens/panels/upgrade_screen.h"
#include "screens/widgets/custom_item_upgrade.h"
#include "screens/widgets/text_toast.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_store.h"
#include "support/game.h"

using namespace harness;

namespace {

// The game's own record is dumped to text first and stored as a string inside the outer record, so
// the save is JSON within JSON. Passing the object itself instead of its dump would change the
// format.
Save introSeenSave() {
    Json game = {{"bShowStartAni", true}, {"bFirstGuidePlayer", true}};
    Json save = {{"__version__", "1"}, {"__age__", "1"}, {"__files__", ""}, {"mgrGame", game.dump()}};
    return Save{}.file(".rd/record_game731_tmp7", save.dump());
}

// Gives an empty Ref when the list is not there or the cell is of another type, so callers check
// the result before using it.
platform::Ref<CustomItemUpgrade> rowOf(PanelUpgrade& screen, int index) {
    auto* list = screen.list.tryGet();
    return list ? platform::refCast<CustomItemUpgrade>(list->cellAt(index)) : platform::Ref<CustomItemUpgrade>();
}

// Counts only toasts still showing, so a finished one does not stand in for a new message.
int toastsSaying(const std::string& text) {
    int n = 0;
    for (auto& t : ViewTipItem::itemList()) n += t && !t->isDone() && t->m_text == text;
    return n;
}

}  // namespace

TEST(UpgradeScreen, TheTopRowOffersNothingAndAShortRowOffersTheDailyMoney) {
    Game game{introSeenSave()};
    game.run(8s);
    // Raises ability 2 to its top level of 10. The limit of 20 tries ends the loop even if
    // upgrading stops working, and the check below then fails instead of the test hanging.
    for (int i = 0; i < 20 && mgrGame::getCurrAbilityLevel(2) < 10; ++i) mgrGame::tryUpgradeAbilityLevel(2, true);
    ASSERT_EQ(mgrGame::getMaxPlayerCarryCount(false), 30);
    game.run(1s);
    // Takes away the whole balance before adding, so the amount is exactly 99 whatever the save
    // and the upgrades left behind.
    mItem::Inst()->subItem(ITEM_ID::COIN, mItem::Inst()->getItemAmount(ITEM_ID::COIN), -1);
    mItem::Inst()->addItem(ITEM_ID::COIN, 99, -1, 0);  // one short of the first speed level's 100

    Director::openPanel<PanelUpgrade>();
    game.run(2s);
    auto screen = Director::findPanel<PanelUpgrade>();
    ASSERT_TRUE(screen && screen->isLoaded());
    // Row 0 belongs to ability 1 and row 1 to ability 2, the one just brought to its top.
    auto speed = rowOf(*screen, 0), carry = rowOf(*screen, 1);
    ASSERT_TRUE(speed && carry);

    auto title = platform::refCast<platform::ui::TextField>(carry->buttonUpgrade->findChild("title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "满级");
    EXPECT_FALSE(carry->groupMoney->visible());
    EXPECT_FALSE(carry->textLevelAdd->visible());
    EXPECT_FALSE(carry->textAbilityAdd->visible());
    // Calls the handler directly: even when it runs, a row at its top level may only raise the
    // toast.
    carry->on_click_buttonUpgrade();
    game.run(0.2s);
    EXPECT_EQ(toastsSaying("已经是最高等级~"), 1);
    EXPECT_FALSE(Director::findPanel<PanelDailyMoneyDialog>(-1));
    EXPECT_EQ(mgrGame::getCurrAbilityLevel(2), 10);

    EXPECT_TRUE(speed->groupMoney->visible());
    EXPECT_EQ(speed->textMoneyAmount->text(), "100");
    EXPECT_EQ(speed->textAbilityAdd->text(), "(+0.5)");
    speed->on_click_buttonUpgrade();
    game.run(1s);
    auto offer = Director::findPanel<PanelDailyMoneyDialog>(-1);
    ASSERT_TRUE(offer);
    auto* context = offer->contextAs<PanelDailyMoneyDialogContext>();
    ASSERT_TRUE(context);
    // The offer carries the row's full price of 100, not the single coin that is lacking.
    EXPECT_EQ(context->moneyAmount, 100);
    // Level and coins are unchanged, so the failed purchase took nothing.
    EXPECT_EQ(mgrGame::getCurrAbilityLevel(1), 1);
    EXPECT_EQ(mItem::Inst()->getItemAmount(ITEM_ID::COIN), 99);
    EXPECT_EQ(toastsSaying("钱不够~"), 0);
}
