/*
 * Shows a story event with up to four answers and applies the one the player picks. The event's
 * row is looked up by id whenever it is needed and read through choiceOf, which turns its numbered
 * columns into one Choice. A free answer is applied and the dialog closed at once; an ad answer is
 * applied by the video's grant, which works from the event id and answer number and not from the
 * dialog. Both paths end in applyChoice, which pays the effects, completes the event and shows the
 * closing text. The close button stays hidden unless no free answer is left and no video can be
 * had.
 */
#include "screens/panels/panel_event_dialog.h"

#include <algorithm>

#include "channel/ads/ad_points.h"
#include "channel/ads/ad_reward_owners.h"
#include "channel/ads/adv_param.h"
#include "channel/ads/adv_user_data.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/ui/director.h"
#include "framework/ui/export_view_tool.h"
#include "framework/ui/screen_catalogue.h"
#include "screens/widgets/hud/custom_hub_event_tip.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_info.h"
#include "stage/items/item_store.h"
#include "stage/notices/mgr_alert.h"
#include "stage/staff/back_assistant_manager.h"
#include "stage/staff/chef_manager.h"
#include "stage/staff/front_assistant_manager.h"
#include "stage/story_events.h"

namespace ui = platform::ui;

namespace {

// Reasons passed along with money changes; the "5" item's changes go out with kReasonNone both
// ways.
constexpr int kReasonEventGain = 13;
constexpr int kReasonEventLoss = 11;
constexpr int kReasonNone = -1;

/// What one answer of an event does; all zero for an answer number the table has no fields for.
struct Choice {
    // An empty text means the event has no such answer: its button is hidden and it does not count
    // as a way out.
    std::string desc;
    bool bAd = false;
    int money = 0, repu = 0;
    int giveType = 0, giveId = 0, dur = 0;
    int traffic = 0, wangHong = 0, star = 0;
    int rapper = 0, begger = 0;
    // Alert text shown once the answer has been applied; empty shows none.
    std::string after;
};

// Answers count from 1. The braces fill Choice by position, so each case must follow the field
// order of the struct: two swapped ints would still compile and pay the wrong effect. A new field
// needs a line in all four cases.
Choice choiceOf(const db_d::bbq_event_db& row, int n) {
    switch (n) {
        case 1:
            return {row.choiceDesc1,
                    row.bAd1,
                    row.eventMoneyUp1,
                    row.eventRepuUp1,
                    row.giveType1,
                    row.eventGiveId1,
                    row.dur1,
                    row.eventTrafficUp1,
                    row.eventWangHongTrafficUp1,
                    row.eventStarTrafficUp1,
                    row.comeRapperRoleId1,
                    row.comeBeggerRoleId1,
                    row.eventAfterChoice1};
        case 2:
            return {row.choiceDesc2,
                    row.bAd2,
                    row.eventMoneyUp2,
                    row.eventRepuUp2,
                    row.giveType2,
                    row.eventGiveId2,
                    row.dur2,
                    row.eventTrafficUp2,
                    row.eventWangHongTrafficUp2,
                    row.eventStarTrafficUp2,
                    row.comeRapperRoleId2,
                    row.comeBeggerRoleId2,
                    row.eventAfterChoice2};
        case 3:
            return {row.choiceDesc3,
                    row.bAd3,
                    row.eventMoneyUp3,
                    row.eventRepuUp3,
                    row.giveType3,
                    row.eventGiveId3,
                    row.dur3,
                    row.eventTrafficUp3,
                    row.eventWangHongTrafficUp3,
                    row.eventStarTrafficUp3,
                    row.comeRapperRoleId3,
                    row.comeBeggerRoleId3,
                    row.eventAfterChoice3};
        case 4:
            return {row.choiceDesc4,
                    row.bAd4,
                    row.eventMoneyUp4,
                    row.eventRepuUp4,
                    row.giveType4,
                    row.eventGiveId4,
                    row.dur4,
                    row.eventTrafficUp4,
                    row.eventWangHongTrafficUp4,
                    row.eventStarTrafficUp4,
                    row.comeRapperRoleId4,
                    row.comeBeggerRoleId4,
                    row.eventAfterChoice4};
        default:
            // Empty text and zero effects, so callers need no range check of their own: such an
            // answer would be hidden, and applying it would pay nothing.
            return {};
    }
}

/// A gain, or a loss of at most what is held, which the main screen's loss tip is told of.
void changeItem(const std::string& itemId, int delta, int gainReason, int lossReason) {
    auto items = mItem::Inst();
    // A zero delta stops here, so an answer that leaves an item alone sends no loss message.
    if (!items || delta == 0) return;
    if (delta > 0) {
        items->addItem(itemId, delta, gainReason);
        return;
    }
    // With 30 held and a delta of -50, min(30, 50) takes 30, and the message reports 30, not 50.
    // With none held, both the removal and the message carry 0.
    int taken = std::min(items->getItemAmount(itemId), -delta);
    items->subItem(itemId, taken, lossReason);
    ItemInfo lost;
    lost.itemId = itemId;
    lost.count = taken;
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_REDUCE_ITEM_COUNT, std::move(lost));
}

// Types 1, 3 and 4 add staff until `expiry`, in seconds; type 2 unlocks a building and ignores it.
// Other types do nothing.
void giveStaffOrBuilding(int type, int id, int64_t expiry) {
    switch (type) {
        case 1:
            mgrFrontAssistant::addAdAssis(id, expiry);
            break;
        case 2:
            // Marked before the event goes out, so a handler that checks the unlocked buildings
            // already finds this one.
            mgrGame::markUnlockedBuildingId(id);
            QZEventDispatcher::DispatchEvent(BASE_MSG::AD_UNLOCK_BUILDING, std::to_string(id));
            break;
        case 3:
            mgrChef::addAdChef(id, expiry);
            break;
        case 4:
            mgrBackAssistant::addAdAssis(id, expiry);
            break;
        default:
            break;
    }
}

// `kind` tells the receiver which count this is: applyChoice sends 1 for traffic, 2 for wangHong
// and 3 for star. A zero count sends no message.
void sendWaitingCustomers(int kind, int value) {
    if (value == 0) return;
    mgrGame::CommonParamObjectStruct param;
    param.paramInt1 = kind;
    param.paramInt2 = value;
    QZEventDispatcher::DispatchEvent(BASE_MSG::EVENT_GEN_WAIT_CUSTOMER, std::move(param));
}

const ScreenCatalogue::Registration sample{
    "PanelEventDialog", [] { Director::openPanel<PanelEventDialog>(PanelEventDialogContext{"9002"}); }};

}  // namespace

PanelEventDialog::PanelEventDialog() { bOpenAndCloseAnim = false; }

void PanelEventDialog::getExportNodeNames() {
    labelTitle = bindNode<ui::TextField>("CC_labelTitle");
    labelDesc = bindNode<ui::TextField>("CC_labelDesc");
    // Node names count from 1 and the arrays from 0: "CC_buttonSelect1" lands in buttonSelect[0].
    for (int n = 1; n <= kChoiceCount; ++n) {
        labelChoiceDesc[n - 1] = bindNode<ui::TextField>("CC_labelChoiceDesc" + std::to_string(n));
        buttonSelect[n - 1] = bindNode<ui::Button>("CC_buttonSelect" + std::to_string(n));
    }
    buttonClose = bindNode<ui::Button>("CC_buttonClose");
    customEventTip = bindNode<CustomHubEventTip>("CC_customEventTip");
    groupTestInfo = bindNode<ui::Group>("CC_groupTestInfo");
    loaderEventIcon = bindNode<ui::Loader>("CC_loaderEventIcon");
    bindClick(buttonSelect[0], &PanelEventDialog::on_click_buttonSelect1);
    bindClick(buttonSelect[1], &PanelEventDialog::on_click_buttonSelect2);
    bindClick(buttonSelect[2], &PanelEventDialog::on_click_buttonSelect3);
    bindClick(buttonSelect[3], &PanelEventDialog::on_click_buttonSelect4);
    bindClick(buttonClose, &PanelEventDialog::on_click_buttonClose);
}

// Must run before onLoaded, which reads ctx. With a record of another type, or none, ctx stays
// empty and the later row lookups are skipped.
void PanelEventDialog::onPrepareData() {
    if (auto* given = std::any_cast<PanelEventDialogContext>(&context)) ctx = *given;
}

void PanelEventDialog::onLoaded() {
    auto* row = ctx ? db::get_bbq_event_db(ctx->eventId) : nullptr;
    // Hidden first; showCloseWhenLockedIn, at the end of loading or after a failed video, decides
    // whether it is needed.
    if (buttonClose) buttonClose->setVisible(false);
    if (!row) return;
    if (labelTitle) labelTitle->setText(row->eventName);
    if (labelDesc) labelDesc->setText(row->eventDesc);
    if (loaderEventIcon && !row->eventDescRes.empty()) loaderEventIcon->setUrl(row->eventDescRes);
    bool anyAd = false;
    for (int n = 1; n <= kChoiceCount; ++n) {
        auto choice = choiceOf(*row, n);
        // Gathered before the button check, so an ad answer counts even where its button is not in
        // the layout.
        anyAd = anyAd || choice.bAd;
        auto* button = buttonSelect[n - 1].tryGet();
        if (!button) continue;
        button->setVisible(!choice.desc.empty());
        if (auto adIcon = button->findChild("adIcon")) adIcon->setVisible(choice.bAd);
        if (auto title = button->findChildAs<ui::TextField>("title")) title->setText(choice.desc);
    }
    // Counted once for the dialog, however many of its answers need a video.
    if (anyAd) mgrAdv::statisVideoShow(kAdPoint);
    QZEventDispatcher::RegisterEvent(BASE_MSG::ADV_SHOW_FAIL, *this,
                                     [](PanelEventDialog& self, const EventData& d) { self.onMsgAdvFail(d); });
    showCloseWhenLockedIn(mgrAdv::checkActive(kAdPoint));
}

// Shows the close button only when the player would otherwise be stuck. If answers 1 and 2 have
// text and both need a video, the button appears; if answer 2 is free, the loop returns, since
// that answer can still be taken. It never hides the button again, so a later call cannot take the
// way out back.
void PanelEventDialog::showCloseWhenLockedIn(bool videoAvailable) {
    auto* row = ctx ? db::get_bbq_event_db(ctx->eventId) : nullptr;
    if (!row || !buttonClose || videoAvailable) return;
    for (int n = 1; n <= kChoiceCount; ++n) {
        auto choice = choiceOf(*row, n);
        if (!choice.desc.empty() && !choice.bAd) return;
    }
    buttonClose->setVisible(true);
}

void PanelEventDialog::clickSelect(int n) {
    ExportViewTool::logClick("buttonSelect" + std::to_string(n));
    auto* row = ctx ? db::get_bbq_event_db(ctx->eventId) : nullptr;
    // A missing row takes the free path as well, so the click still completes the event, when
    // there is a ctx, and closes the dialog.
    if (!row || !choiceOf(*row, n).bAd) {
        doSelect(n);
        return;
    }
    // The video's grant carries the event and answer by value: the answer is applied once, by this
    // screen's kind, even if the screen has gone by the time the video ends.
    AdvGrant grant{AdvRewardOwner::randomEvents,
                   [eventId = ctx->eventId, self = platform::Ref<PanelEventDialog>(this)](const AdvUserData& result) {
                       // The answer is read back from the video's result, which returns the
                       // `param` sent below: picking answer 2 sends "2". If no number from 1 to
                       // kChoiceCount comes out of it, nothing is applied and the dialog stays
                       // open.
                       auto chosen = AdvParam::number(result.param, 1, kChoiceCount);
                       if (!chosen) return;
                       applyChoice(eventId, *chosen);
                       // The reference serves only to close the dialog; the answer has been
                       // applied by then, whether or not the dialog still exists.
                       if (auto* dialog = self.tryGet()) dialog->close();
                   }};
    mgrAdv::dispatchAdv(kAdPoint, std::to_string(n), true, false, {}, std::move(grant));
}

void PanelEventDialog::onMsgAdvFail(const EventData& data) {
    auto* result = data.as<AdvUserData>();
    // Failures of other ad points are ignored. For this one the video counts as unavailable, so
    // the close button may appear though the check on loading found a video.
    if (result && result->advName == kAdPoint) showCloseWhenLockedIn(false);
}

void PanelEventDialog::doSelect(int n) {
    if (ctx) applyChoice(ctx->eventId, n);
    close();
}

// Needs no open dialog, since the grant may call it after the screen has gone. Without a row the
// Choice is all zero, so no effect is paid but the event is still completed under the given id.
void PanelEventDialog::applyChoice(const std::string& eventId, int n) {
    auto* row = db::get_bbq_event_db(eventId);
    Choice choice = row ? choiceOf(*row, n) : Choice{};
    // Item "2" takes the money and "5" the repu value; a negative amount is a loss, limited to
    // what is held.
    changeItem("2", choice.money, kReasonEventGain, kReasonEventLoss);
    changeItem("5", choice.repu, kReasonNone, kReasonNone);
    // Both type and id must be set. The expiry is an absolute time: a `dur` of 180 at second 1000
    // gives 1180.
    if (choice.giveType != 0 && choice.giveId != 0)
        giveStaffOrBuilding(choice.giveType, choice.giveId, Tools::nowSecond() + choice.dur);
    sendWaitingCustomers(1, choice.traffic);
    sendWaitingCustomers(2, choice.wangHong);
    sendWaitingCustomers(3, choice.star);
    if (choice.rapper != 0)
        QZEventDispatcher::DispatchEvent(BASE_MSG::EVENT_COME_RAPPER, std::to_string(choice.rapper));
    if (choice.begger != 0)
        QZEventDispatcher::DispatchEvent(BASE_MSG::EVENT_COME_BEGGER, std::to_string(choice.begger));
    // The answer is recorded one higher than its number, so answer 1 is stored as 2 and answer 4
    // as 5; code reading the record must allow for that.
    mgrEvent::completeEvent(CompleteEventInfo{row ? row->eventId : eventId, Tools::nowSecond(), n + 1});
    if (!choice.after.empty()) mgrAlert::alertText(choice.after);
}

// Reveals the test group and fills its labels with each answer's closing text, not the text on its
// button. The close button is shown whatever showCloseWhenLockedIn decided, and even when the
// event has no row.
void PanelEventDialog::refreshTestInfo() {
    auto* row = ctx ? db::get_bbq_event_db(ctx->eventId) : nullptr;
    if (buttonClose) buttonClose->setVisible(true);
    if (groupTestInfo) groupTestInfo->setVisible(true);
    if (!row) return;
    if (customEventTip) customEventTip->setEventId(row->eventId);
    for (int n = 1; n <= kChoiceCount; ++n)
        if (auto* label = labelChoiceDesc[n - 1].tryGet()) label->setText(choiceOf(*row, n).after);
}

// Leaves without applying an answer, so the event is not completed by this click.
void PanelEventDialog::on_click_buttonClose() {
    ExportViewTool::logClick("buttonClose");
    close();
}
