/*
 * Runs the sign-in screen from two values, the number of days claimed and whether today is already
 * used, both read from mgrSign. Loading reads them, sets the button's title and then fills the
 * cells. A claim raises the count, pays the table's reward, saves the count and reads everything
 * back before drawing again. The day cells only display: their clicks are logged, and claiming
 * goes through the one button.
 */
#include "screens/panels/sign_in_screen.h"

#include "channel/statistics/game_statistics.h"
#include "framework/core/obj_extentions.h"
#include "framework/data/db.h"
#include "framework/ui/director.h"
#include "framework/ui/export_view_tool.h"
#include "framework/ui/screen_catalogue.h"
#include "framework/ui/widget_classes.h"
#include "platform/core/log.h"
#include "screens/panels/panel_item_get.h"
#include "stage/items/item_info.h"
#include "stage/items/item_store.h"

namespace ui = platform::ui;

REGISTER_WIDGET("ui://sign/CustomItemSign", CustomItemSign)
REGISTER_WIDGET("ui://sign/CustomItemSignLarge", CustomItemSignLarge)

namespace {
ScreenCatalogue::Registration sample{"PanelSign", [] { Director::openPanel<PanelSign>(); }};
}  // namespace

// ---- a day's cell

void CustomItemSign::getExportNodeNames() {
    signStateCtrl = controller("signState");
    spriteReceived = bindNode<ui::Node>("cc_spriteReceived");
    labelDay = bindNode<ui::TextField>("cc_labelDay");
    labelRewardName = bindNode<ui::TextField>("cc_labelRewardName");
    loaderIcon = bindNode<ui::Loader>("cc_loaderIcon");
}

// The index counts from 0 while the sign table is keyed from 1, so idx 0 shows day 1 and reads row
// "1". Without a row the icon and reward keep what they had, but the state is still set.
void CustomItemSign::setGameInfo(int idx, bool isSigned, bool canSign) {
    itemIdx = idx;
    if (auto* day = labelDay.tryGet()) day->setText("第" + std::to_string(idx + 1) + "天");
    if (auto* row = db::get_sign_db(std::to_string(idx + 1))) {
        if (auto* item = db::get_item_db(row->rewardItemId); item && loaderIcon) loaderIcon->setUrl(item->icon);
        if (auto* reward = labelRewardName.tryGet()) reward->setText(std::to_string(row->count));
    }
    // canSign is tested first, so it wins over isSigned if both are passed as true.
    if (auto* ctrl = signStateCtrl.tryGet())
        ctrl->setSelectedIndex(canSign ? kClaimable : isSigned ? kClaimed : kNotYet);
}

// ---- the screen

PanelSign::PanelSign() {
    panelLayer = PANEL_LAYER::UI;
    bOpenAndCloseAnim = false;
}

void PanelSign::getExportNodeNames() {
    buttonSign = bindNode<ui::Button>("cc_buttonSign");
    buttonBack = bindNode<ui::Button>("cc_buttonBack");
    customGoldBar = bindNode<ui::Node>("cc_customGoldBar");
    bindClick(buttonSign, &PanelSign::on_click_buttonSign);
    bindClick(buttonBack, &PanelSign::on_click_buttonBack);
}

// The order matters: updateCanSignin needs signedCount and sets isSigned, and fillData reads both.
void PanelSign::onLoaded() {
    signData = mgrSign::get7Signin();
    signedCount = signData.count;
    updateCanSignin();
    fillData();
}

void PanelSign::onWeight() {
    if (auto* bar = customGoldBar.tryGet()) ObjExtentions::WidgetRight(*bar);
}

void PanelSign::updateCanSignin() {
    auto* button = buttonSign.tryGet();
    if (button) button->setTitle("签到");
    isSigned = mgrSign::signedToday();
    // The finished title also stays once all seven days are claimed, even on a later day when
    // signedToday is false.
    if (button && (isSigned || signedCount > kDays - 1)) button->setTitle("已签到");
}

void PanelSign::fillData() {
    auto root = resNode();
    if (!root) return;
    for (int i = 0; i < kDays; ++i) {
        auto cell = platform::refCast<CustomItemSign>(root->child("item" + std::to_string(i)));
        if (!cell) continue;
        bool last = i == kDays - 1;
        bool claimed = last ? signedCount >= kDays : i < signedCount;
        // With 3 days claimed and today unused, cells 0 to 2 are claimed, cell 3 is claimable and
        // the rest are to come. Once today is used, no cell is claimable.
        cell->setGameInfo(i, claimed, i == signedCount && !isSigned);
        int index = i;
        // Set, not added, so that refills do not stack handlers.
        cell->onClick().clear();
        cell->onClick().add([index](ui::EventContext&) { platform::logInfo("CustomItemSign click {}", index); });
    }
}

void PanelSign::on_click_buttonSign() {
    ExportViewTool::logClick("buttonSign");
    // The button is only retitled, not disabled, so a click after today's claim or after day seven
    // must be stopped here.
    if (signedCount > kDays - 1 || isSigned) return;
    signinSuc();
}

void PanelSign::signinSuc() {
    signedCount += 1;
    // The raised count is also the key of the day being claimed: from 2 claimed days it becomes 3
    // and pays row "3".
    auto* row = db::get_sign_db(std::to_string(signedCount));
    if (!row) return;
    GameStatistics::statisCommonEvent(row->pointId, "0", "0");
    // The day is paid before it is saved as claimed, so a claim never goes unpaid.
    if (auto items = mItem::Inst()) items->addItem(row->rewardItemId, row->count, kReasonSignIn);
    mgrSign::set7Signin(signedCount);
    if (db::rcf_db().b_show_item_got_reward_ui == 1) {
        ItemInfo shown;
        shown.itemId = row->rewardItemId;
        shown.count = row->count;
        Director::openPanelByWait<PanelItemGet>(shown);
    }
    // Read back from mgrSign so that the title and cells show the stored state.
    signData = mgrSign::get7Signin();
    signedCount = signData.count;
    updateCanSignin();
    fillData();
}

void PanelSign::on_click_buttonBack() {
    ExportViewTool::logClick("buttonBack");
    close();
}
