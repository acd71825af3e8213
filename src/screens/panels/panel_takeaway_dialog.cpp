/*
 * Shows the figures kept by mgrTakeaway and passes the player's taps back to it; the panel stores
 * no numbers of its own. refreshUi reads them all anew, and runs on loading, after a plain
 * collection, on the upgrade message and on the success message of this panel's own video.
 * Collecting without a video is done at once, while the doubled collection is handed to mgrAdv as
 * a grant that pays through mgrTakeaway without touching the panel.
 */
#include "screens/panels/panel_takeaway_dialog.h"

#include <fmt/format.h>

#include <string>

#include "channel/ads/ad_points.h"
#include "channel/ads/ad_reward_owners.h"
#include "framework/core/event_dispatcher.h"
#include "framework/ui/director.h"
#include "framework/ui/export_view_tool.h"
#include "framework/ui/screen_catalogue.h"
#include "stage/takeaway.h"

namespace ui = platform::ui;

namespace {
ScreenCatalogue::Registration sample{"PanelTakeawayDialog", [] { Director::openPanel<PanelTakeawayDialog>(); }};

void setText(const platform::Ref<ui::TextField>& label, const std::string& text) {
    if (auto* l = label.tryGet()) l->setText(text);
}
template <class T>
void showNode(const platform::Ref<T>& node, bool visible) {
    if (auto* n = node.tryGet()) n->setVisible(visible);
}
}  // namespace

void PanelTakeawayDialog::getExportNodeNames() {
    imageMaxFlag = bindNode<ui::Component>("cc_imageMaxFlag");
    labelGoodRateScore = bindNode<ui::TextField>("cc_labelGoodRateScore");
    labelGoodRate = bindNode<ui::TextField>("cc_labelGoodRate");
    labelCurrOrderCount = bindNode<ui::TextField>("cc_labelCurrOrderCount");
    labelHistoryOrderCount = bindNode<ui::TextField>("cc_labelHistoryOrderCount");
    labelCurrDiscount = bindNode<ui::TextField>("cc_labelCurrDiscount");
    labelNextDiscount = bindNode<ui::TextField>("cc_labelNextDiscount");
    labelUnreceivedIncome = bindNode<ui::TextField>("cc_labelUnreceivedIncome");
    groupNextDiscount = bindNode<ui::Group>("cc_groupNextDiscount");
    groupBtns = bindNode<ui::Group>("cc_groupBtns");
    buttonClose = bindNode<ui::Button>("cc_buttonClose");
    buttonReward = bindNode<ui::Button>("cc_buttonReward");
    buttonRewardAd = bindNode<ui::Button>("cc_buttonRewardAd");
    buttonLvup = bindNode<ui::Button>("cc_buttonLvup");
    bindClick(buttonClose, &PanelTakeawayDialog::on_click_buttonClose);
    bindClick(buttonReward, &PanelTakeawayDialog::on_click_buttonReward);
    bindClick(buttonRewardAd, &PanelTakeawayDialog::on_click_buttonRewardAd);
    bindClick(buttonLvup, &PanelTakeawayDialog::on_click_buttonLvup);
}

void PanelTakeawayDialog::onLoaded() {
    refreshUi();
    // Called once per opening and kept out of refreshUi, so redraws do not repeat it.
    mgrAdv::statisVideoShow(kAdPoint);
    QZEventDispatcher::RegisterEvent("ADV_SHOW_SUC", *this,
                                     [](PanelTakeawayDialog& self, const EventData& d) { self.onMsgAdvShow(d); });
    QZEventDispatcher::RegisterEvent("MSG_TAKEAWAY_UPGRADE_SUCCESSED", *this,
                                     [](PanelTakeawayDialog& self, const EventData&) { self.refreshUi(); });
}

std::string PanelTakeawayDialog::scoreText(int percent, int completedOrders) {
    if (completedOrders <= 0) return " 5.0分";
    // The product is taken before the division so that whole-number arithmetic keeps the tenth: 97
    // gives 4850 / 100 = 48, shown as "4.8分". Dividing by 100 first would give 0 for 97. A full
    // 100 gives 50 and, with no remainder, prints "5分" and not "5.0分".
    int tenths = percent * 50 / 100;  // floor(percent / 100 × 50), in tenths of a point
    if (tenths % 10 == 0) return fmt::format("{}分", tenths / 10);
    return fmt::format("{}.{}分", tenths / 10, tenths % 10);
}

void PanelTakeawayDialog::refreshUi() {
    int percent = mgrTakeaway::getGoodRateRatio();
    bool top = mgrTakeaway::isMaxTakeawayLv();
    setText(labelGoodRate, fmt::format("{}%", percent));
    setText(labelCurrOrderCount, std::to_string(mgrTakeaway::waitTakeawayCustomerScriptList().size()));
    setText(labelHistoryOrderCount, std::to_string(mgrTakeaway::getCompletedOrderCount()));
    setText(labelCurrDiscount, fmt::format("{}%", mgrTakeaway::getIncomreDiscount()));
    setText(labelNextDiscount, fmt::format("{}%", mgrTakeaway::getNextIncomreDiscount()));
    // At the top level there is no next share to show, so its group is hidden; the upgrade button
    // below goes with it and the max flag appears.
    showNode(groupNextDiscount, !top);
    setText(labelUnreceivedIncome, std::to_string(mgrTakeaway::unreceivedMoney()));
    setText(labelGoodRateScore, scoreText(percent, mgrTakeaway::getCompletedOrderCount()));
    if (auto* button = buttonLvup.tryGet()) {
        // One price everywhere: the one the upgrade charges.
        if (auto amount = button->findChildAs<ui::TextField>("amount"))
            amount->setText(std::to_string(mgrTakeaway::getUpgradeCostAmount()));
        button->setVisible(!top);
    }
    showNode(imageMaxFlag, top);
    // Shown only while income is waiting: an amount of 0 hides the group.
    showNode(groupBtns, mgrTakeaway::unreceivedMoney() > 0);
}

void PanelTakeawayDialog::on_click_buttonClose() {
    ExportViewTool::logClick("buttonClose");
    close();
}

void PanelTakeawayDialog::on_click_buttonReward() {
    ExportViewTool::logClick("buttonReward");
    mgrTakeaway::receiveTakeawayMoney(false);
    // The messages registered in onLoaded cover the upgrade and the video, not a plain collection,
    // so the redraw has to be asked for here.
    refreshUi();
}

void PanelTakeawayDialog::on_click_buttonRewardAd() {
    ExportViewTool::logClick("buttonRewardAd");
    // The video pays through its one grant, whatever happens to this screen meanwhile.
    AdvGrant grant;
    grant.owner = AdvRewardOwner::takeaway;
    grant.pay = [](const AdvUserData&) { mgrTakeaway::receiveTakeawayMoney(true); };
    mgrAdv::dispatchAdv(kAdPoint, {}, true, true, {}, std::move(grant));
}

void PanelTakeawayDialog::on_click_buttonLvup() {
    ExportViewTool::logClick("buttonLvup");
    // No redraw follows here: the registered success message brings it, and until one comes the
    // labels stay as they were.
    mgrTakeaway::tryUpgrade(false);
}

void PanelTakeawayDialog::onMsgAdvShow(const EventData& data) {
    auto* user = data.as<AdvUserData>();
    // The message is not tied to one ad point, so the name is compared; a payload of another type
    // gives no user and is ignored too.
    if (!user || user->advName != kAdPoint) return;
    refreshUi();
}
