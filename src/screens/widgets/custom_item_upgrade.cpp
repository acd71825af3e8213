/*
 * Shows one ability's current level, value and next step, and handles its upgrade click. Both
 * drawing and clicking look up the table row for the level mgrGame reports, so the cell keeps only
 * the ability id and no level of its own. A click ends in one of three ways: a notice at the top
 * level, the daily-money offer when coins are short, or an upgrade request to mgrGame.
 */
#include "screens/widgets/custom_item_upgrade.h"

#include <fmt/format.h>

#include "framework/data/db.h"
#include "framework/ui/director.h"
#include "framework/ui/export_view_tool.h"
#include "framework/ui/widget_classes.h"
#include "platform/core/log.h"
#include "screens/panels/upgrade_screen.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_store.h"
#include "stage/notices/mgr_alert.h"

REGISTER_WIDGET(CustomItemUpgrade::kAddress, CustomItemUpgrade)

namespace {
// Rows are keyed by ability id and level together; callers treat null as no such level.
const db_d::main_role_ablity_level_db* rowAt(int id, int level) {
    return db::get_main_role_ablity_level_db(std::to_string(id), std::to_string(level));
}
void setShown(const platform::Ref<platform::ui::Node>& node, bool on) {
    if (auto* n = node.tryGet()) n->setVisible(on);
}
void text(const platform::Ref<platform::ui::TextField>& field, const std::string& value) {
    if (auto* f = field.tryGet()) f->setText(value);
}
}  // namespace

void CustomItemUpgrade::getExportNodeNames() {
    loaderIcon = bindNode<platform::ui::Loader>("cc_loaderIcon");
    loaderMoneyIcon = bindNode<platform::ui::Loader>("cc_loaderMoneyIcon");
    textName = bindNode<platform::ui::TextField>("cc_textName");
    textLevel = bindNode<platform::ui::TextField>("cc_textLevel");
    textLevelAdd = bindNode<platform::ui::TextField>("cc_textLevelAdd");
    textAbility = bindNode<platform::ui::TextField>("cc_textAbility");
    textAbilityAdd = bindNode<platform::ui::TextField>("cc_textAbilityAdd");
    textMoneyAmount = bindNode<platform::ui::TextField>("cc_textMoneyAmount");
    groupMoney = bindNode<platform::ui::Group>("cc_groupMoney");
    buttonUpgrade = bindNode<platform::ui::Button>("cc_buttonUpgrade");
    platform::Ref<CustomItemUpgrade> self(this);
    ExportViewTool::bindClickFunc(buttonUpgrade, [self] {
        if (auto* cell = self.tryGet()) cell->on_click_buttonUpgrade();
    });
}

// Draws an id that arrived before creation, when setGameInfo could only store it.
void CustomItemUpgrade::onCreate() {
    bLoaded = true;
    if (id != 0) setGameInfo(id);
}

void CustomItemUpgrade::setGameInfo(int abilityId) {
    if (abilityId <= 0) {
        platform::logWarning("没有对应的能力id...{}", abilityId);
        return;
    }
    id = abilityId;
    if (!bLoaded) return;
    int level = mgrGame::getCurrAbilityLevel(id);
    auto* row = rowAt(id, level);
    if (!row) return;
    text(textName, row->name);
    text(textLevel, "当前等级:" + row->level);
    text(textAbility, row->addTip + ":" + fmt::format("{}", row->value));
    if (auto* icon = loaderIcon.tryGet()) icon->setUrl(row->iconUrl);
    // Shown again on each fill, because an earlier fill at the top level may have hidden them.
    setShown(groupMoney, true);
    setShown(textLevelAdd, true);
    setShown(textAbilityAdd, true);
    // The top level has no next step, so the price and both increase labels go and the fill ends
    // before looking for a further row.
    if (row->bLast) {
        setShown(groupMoney, false);
        setShown(textLevelAdd, false);
        setShown(textAbilityAdd, false);
        if (auto* button = buttonUpgrade.tryGet())
            if (auto title = platform::refCast<platform::ui::TextField>(button->findChild("title")))
                title->setText("满级");
        return;
    }
    // The cost stands in the current level's row: leaving level 3 costs what row 3 says.
    text(textMoneyAmount, std::to_string(row->upgradeCostAmount));
    // The increase is the difference between two rows: a value of 5 now and 7 at the next level
    // shows "(+2)".
    if (auto* next = rowAt(id, level + 1)) text(textAbilityAdd, fmt::format("(+{})", next->value - row->value));
}

void CustomItemUpgrade::on_click_buttonUpgrade() {
    ExportViewTool::logClick("buttonUpgrade");
    // The level is looked up again at the click, so the cost checked belongs to the present level
    // and not to what was last drawn.
    auto* row = rowAt(id, mgrGame::getCurrAbilityLevel(id));
    if (!row) return;
    if (row->bLast) {
        mgrAlert::alertText("已经是最高等级~");
        return;
    }
    auto* items = mItem::Inst().tryGet();
    // Having exactly the cost is enough: at a cost of 100, 100 coins go on to the upgrade and 99
    // open the offer, whose amount comes from the same row. Without an item store the offer opens
    // too.
    if (!items || items->getItemAmount(ITEM_ID::COIN) < row->upgradeCostAmount) {
        PanelUpgrade::offerDailyMoney(row->adMoneyAmount);
        return;
    }
    // The cell doesn't redraw itself here; PanelUpgrade refills its rows when the success message
    // arrives.
    mgrGame::tryUpgradeAbilityLevel(id, false);
}

void CustomItemUpgrade::on_click_textName() { ExportViewTool::logClick("textName"); }
void CustomItemUpgrade::on_click_textLevel() { ExportViewTool::logClick("textLevel"); }
void CustomItemUpgrade::on_click_textLevelAdd() { ExportViewTool::logClick("textLevelAdd"); }
void CustomItemUpgrade::on_click_textAbility() { ExportViewTool::logClick("textAbility"); }
void CustomItemUpgrade::on_click_textAbilityAdd() { ExportViewTool::logClick("textAbilityAdd"); }
void CustomItemUpgrade::on_click_textMoneyAmount() { ExportViewTool::logClick("textMoneyAmount"); }
