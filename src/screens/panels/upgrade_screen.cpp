/*
 * Shows a list of two ability rows and draws them again whenever an upgrade succeeds. The rows
 * handle their own clicks; the panel learns of the result only through the upgrade message, so the
 * two need no direct link. A row that lacks coins calls back into the static offer function here.
 */
#include "screens/panels/upgrade_screen.h"

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/obj_extentions.h"
#include "framework/ui/director.h"
#include "framework/ui/export_view_tool.h"
#include "framework/ui/screen_catalogue.h"
#include "screens/panels/offers/money_offers.h"
#include "screens/panels/offers/offer_contexts.h"
#include "screens/widgets/custom_item_upgrade.h"
#include "screens/widgets/hud/custom_gold_bar_main.h"

namespace {
// Ability ids by row: row 0 shows ability 1 and row 1 shows ability 2.
constexpr int kAbilities[] = {1, 2};
}

PanelUpgrade::PanelUpgrade() { bOpenAndCloseAnim = true; }

void PanelUpgrade::getExportNodeNames() {
    labelTitle = bindNode<platform::ui::TextField>("cc_labelTitle");
    list = bindNode<platform::ui::List>("cc_list");
    buttonBack = bindNode<platform::ui::Button>("cc_buttonBack");
    customGoldBar = bindNode<CustomGoldBarMain>("cc_customGoldBar");
    bindClick(buttonBack, &PanelUpgrade::on_click_buttonBack);
}

void PanelUpgrade::onWeight() {
    if (auto* bar = customGoldBar.tryGet()) ObjExtentions::WidgetRight(*bar);
}

void PanelUpgrade::onLoaded() {
    refreshData();
    QZEventDispatcher::RegisterEvent(BASE_MSG::MSG_ABILITY_LEVEL_UPGRADE_SUC, *this,
                                     [](PanelUpgrade& p, const EventData&) { p.refreshData(); });
}

void PanelUpgrade::refreshData() {
    auto* l = list.tryGet();
    if (!l) return;
    l->setItemRenderer([](int index, platform::Ref<platform::ui::Node> cell) {
        auto row = platform::refCast<CustomItemUpgrade>(cell);
        if (!row || index < 0 || index >= 2) return;
        row->dataIndex = index;
        row->setGameInfo(kAbilities[index]);
    });
    // The count passes through zero so that setting it to two asks for both rows anew; the
    // renderer has to be in place before that.
    l->setNumItems(0);
    l->setNumItems(2);
}

// The resume message is sent here and not in the back button's handler, so it doesn't depend on
// that button being what closed the panel.
void PanelUpgrade::Dispose() {
    PanelBase::Dispose();
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_RESUME_STAGE, std::string(kPauseReason));
}

void PanelUpgrade::on_click_buttonBack() {
    ExportViewTool::logClick("buttonBack");
    close(false);
}

void PanelUpgrade::offerDailyMoney(int moneyAmount) {
    Director::openPanel<PanelDailyMoneyDialog>(std::any(PanelDailyMoneyDialogContext{moneyAmount}));
}

namespace {
const ScreenCatalogue::Registration sample{"PanelUpgrade", [] { Director::openPanel<PanelUpgrade>(); }};
}  // namespace
