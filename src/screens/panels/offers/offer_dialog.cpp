/*
 * Gives the offer dialogs their shared behavior around one ad point, fixed in the constructor.
 * Buttons are bound through bindAction, a tap can lead to requestVideo, and the success event for
 * the same point closes the dialog if closeOnSuccess was called. The other helpers fill nodes and
 * pass over missing ones, so a subclass can share them across differing layouts.
 */
#include "screens/panels/offers/offer_dialog.h"

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/obj_extentions.h"
#include "framework/data/db.h"
#include "framework/ui/export_view_tool.h"
#include "platform/ui/component.h"
#include "platform/ui/controller.h"
#include "platform/ui/ui_tween.h"

namespace ui = platform::ui;

OfferDialog::OfferDialog(std::string advName) : advName_(std::move(advName)) {
    // Defaults that a subclass can replace in its own constructor body, which runs after this one.
    panelLayer = PANEL_LAYER::UI_TOP;
    bOpenAndCloseAnim = true;
}

bool OfferDialog::requestVideo(const std::string& param, const AdvRewardMsgs& rewardMsgs, AdvGrant grant) {
    // The dialog's own point is sent, the same name closeOnSuccess compares later.
    return mgrAdv::dispatchAdv(advName_, param, false, false, rewardMsgs, std::move(grant));
}

void OfferDialog::closeOnSuccess() {
    QZEventDispatcher::RegisterEvent(BASE_MSG::ADV_SHOW_SUC, *this, [](OfferDialog& self, const EventData& data) {
        auto* result = data.as<AdvUserData>();
        // The event is shared by the ad points, so the name is compared. Two open dialogs with the
        // same point would both close.
        if (result && result->advName == self.advName_) self.close();
    });
}

void OfferDialog::countExposure(const std::string& point) {
    if (!point.empty()) mgrAdv::statisVideoShow(point);
}

platform::Ref<ui::Button> OfferDialog::bindCloser(const std::string& name) {
    return bindAction(name, [](OfferDialog& self) { self.close(); });
}

platform::Ref<ui::Button> OfferDialog::bindAction(const std::string& name, std::function<void(OfferDialog&)> action) {
    auto button = bindCC<ui::Button>(name);
    // The handler keeps a ref and asks it again at the tap: the click is logged either way, but
    // the action runs only if the dialog is still there.
    platform::Ref<OfferDialog> self(this);
    ExportViewTool::bindClickFunc(button, [self, name, action = std::move(action)] {
        ExportViewTool::logClick(name);
        if (auto* dialog = self.tryGet()) action(*dialog);
    });
    return button;
}

void OfferDialog::setText(const platform::Ref<ui::TextField>& label, const std::string& text) {
    if (auto* l = label.tryGet()) l->setText(text);
}

void OfferDialog::setUrl(const platform::Ref<ui::Loader>& loader, const std::string& url) {
    if (auto* l = loader.tryGet()) l->setUrl(url);
}

void OfferDialog::show(const platform::Ref<ui::Node>& node, bool visible) {
    if (auto* n = node.tryGet()) n->setVisible(visible);
}

void OfferDialog::selectPage(const std::string& controller, int page) {
    auto root = resNode();
    if (!root) return;
    if (auto c = root->controller(controller)) c->setSelectedIndex(page);
}

bool OfferDialog::noThanksSwitch(std::size_t i) {
    auto& list = db::rcf_db().no_thanks_switchs;
    // An index past the end of the remote list counts as off.
    return i < list.size() && list[i] == 1;
}

void OfferDialog::anchorGoldBar(const platform::Ref<ui::Node>& bar) {
    if (auto* b = bar.tryGet()) ObjExtentions::WidgetRight(*b);
}

void OfferDialog::adaptAdVideoMode(const platform::Ref<ui::Button>& closeButton, const platform::Ref<ui::Button>& no,
                                   const platform::Ref<ui::Button>& noThanks) {
    // Starts with none showing, so the mode below decides alone, whatever the layout had visible.
    for (auto* b : {closeButton.tryGet(), no.tryGet(), noThanks.tryGet()})
        if (b) b->setVisible(false);
    auto& rcf = db::rcf_db();
    switch (rcf.ad_video_button_mode) {
        case 1:
            show(closeButton, true);
            break;
        case 2:
            show(noThanks, true);
            break;
        default:
            show(no, true);
            show(closeButton, true);
            break;
    }
    // A delay of 0 or less leaves the chosen buttons usable at once.
    if (rcf.ad_video_button_close_delay_show <= 0) return;
    platform::Ref<ui::Button> delayed;
    // One button at most is delayed, the close button first. In the default mode the other stays
    // usable meanwhile, and in mode 2 neither is visible, so nothing is delayed.
    if (closeButton && closeButton->visible())
        delayed = closeButton;
    else if (no && no->visible())
        delayed = no;
    if (!delayed) return;
    // At scale 0 it neither shows nor takes taps; the tween ends with the button, and the button with the dialog.
    delayed->setScale({0, 0});
    ui::tweenScale(delayed, {1, 1}, kDelayedCloseGrowSeconds).delay(rcf.ad_video_button_close_delay_show);
}
