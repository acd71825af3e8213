/*
 * Runs the dialogs that trade a video for a boost. On loading, a boost offer shows its video
 * button if its item is in stock; a tap passes the subclass's grant to requestVideo, and the
 * success event for the dialog's ad point closes it. The speed grant takes one item, the stacking
 * grant is empty because another owner pays, and the visitor grant only sends an event.
 */
#include "screens/panels/offers/boost_offers.h"

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/data/db.h"
#include "framework/ui/director.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_store.h"

namespace ui = platform::ui;

namespace {

constexpr int32_t kReasonBoost = -1;
}  // namespace

// ---- boosts

BoostOffer::BoostOffer(std::string advName, std::string itemId, std::size_t noThanksEntry)
    : OfferDialog(std::move(advName)), itemId(std::move(itemId)), noThanksEntry(noThanksEntry) {}

void BoostOffer::getExportNodeNames() {
    // The cast holds because bindAction hands back the same dialog that bound the button.
    button_ad = bindAction("button_ad", [](OfferDialog& self) {
        auto& offer = static_cast<BoostOffer&>(self);
        offer.requestVideo({}, {}, offer.boostGrant());
    });
    button_no = bindCloser("button_no");
    button_close = bindCloser("button_close");
    customGoldBar = bindCC<ui::Node>("customGoldBar");
}

void BoostOffer::onLoaded() {
    auto items = mItem::Inst();
    // Without a store the button is hidden, as it is at an amount of 0.
    show(button_ad, items && items->getItemAmount(itemId) > 0);
    selectPage("btnState", noThanksSwitch(noThanksEntry) ? 1 : 0);
    closeOnSuccess();
}

PanelAddSpeed::PanelAddSpeed() : BoostOffer(ADV_DB_ADVNAME::add_speed, ITEM_ID::AD_ADD_SPEED, 1) {}

// The base fills the page first; the exposure is counted by this subclass because BoostOffer does
// not count it.
void PanelAddSpeed::onLoaded() {
    BoostOffer::onLoaded();
    countExposure(advName());
}

void PanelAddSpeed::onWeight() { anchorGoldBar(customGoldBar); }

AdvGrant PanelAddSpeed::boostGrant() const {
    // The store is looked up when the grant runs, not when it is built, and the callback holds no
    // reference to the dialog.
    return {AdvRewardOwner::offerDialogs, [](const AdvUserData&) {
                if (auto items = mItem::Inst()) items->subItem(ITEM_ID::AD_ADD_SPEED, 1, kReasonBoost);
            }};
}

PanelLimitlessStack::PanelLimitlessStack() : BoostOffer(ADV_DB_ADVNAME::limitless_stack, ITEM_ID::AD_LIMITLESS, 0) {}

// ---- the visitor group

PanelVisitorGroup::PanelVisitorGroup() : OfferDialog(ADV_DB_ADVNAME::add_visitor) {}

void PanelVisitorGroup::getExportNodeNames() {
    button_ad = bindAction("button_ad", [](OfferDialog& self) {
        static_cast<PanelVisitorGroup&>(self).requestVideo(
            {}, {}, AdvGrant{AdvRewardOwner::offerDialogs, [](const AdvUserData&) {
                                 QZEventDispatcher::DispatchEvent(BASE_MSG::ADV_GEN_EAT_CUSTOMER);
                             }});
    });
    button_no = bindCloser("button_no");
    button_close = bindCloser("button_close");
    buttonNoThanks = bindCloser("buttonNoThanks");
}

void PanelVisitorGroup::onLoaded() {
    closeOnSuccess();
    countExposure(advName());
    adaptAdVideoMode(button_close, button_no, buttonNoThanks);
}

PanelVisitorComedTip::PanelVisitorComedTip() : OfferDialog("") {
    // Replaces the UI_TOP layer and the animation flag that the base constructor set before this
    // body ran.
    panelLayer = PANEL_LAYER::UI;
    bOpenAndCloseAnim = false;
}

void PanelVisitorComedTip::getExportNodeNames() { bindCloser("buttonYes"); }
