/*
 * Runs the pick-up offers from binding to disposal. Each dialog binds the shared nodes through
 * bindRideNodes, fills them in onLoaded, and on acceptance asks for the video and closes without
 * waiting for its result. PanelAdDrive asks through the callback in its record, PanelAdSkin
 * through requestVideo with the skin's id. Disposal resumes the stage for both.
 */
#include "screens/panels/offers/ride_offers.h"

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/data/db.h"
#include "framework/ui/director.h"
#include "screens/panels/offers/offer_contexts.h"

namespace ui = platform::ui;

// Called from each subclass's getExportNodeNames, so the nodes are bound before onLoaded fills
// them. button_ad and buttonNoThanks are left to the subclass; PanelAdSkin does not bind the
// latter.
void RideOffer::bindRideNodes() {
    button_no = bindCloser("button_no");
    button_close = bindCloser("button_close");
    loaderIcon = bindCC<ui::Loader>("loaderIcon");
    loaderTitle = bindCC<ui::Loader>("loaderTitle");
    labelAbility = bindCC<ui::TextField>("labelAbility");
    labelAbilityAdd = bindCC<ui::TextField>("labelAbilityAdd");
}

// Resuming here instead of in the button handlers gives accepting and dismissing one common way to
// release the pause.
void RideOffer::Dispose() {
    // Whoever opened the offer paused the stage for it.
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_RESUME_STAGE, std::string(kPauseReason));
    OfferDialog::Dispose();
}

// ---- a vehicle or unlimited stacking

PanelAdDrive::PanelAdDrive() : RideOffer("") {}

void PanelAdDrive::getExportNodeNames() {
    button_ad = bindAction("button_ad", [](OfferDialog& self) {
        if (auto* record = self.contextAs<AdDriveContext>(); record && record->callback) {
            auto ask = record->callback;
            ask();
        }
        self.close();
    });
    buttonNoThanks = bindCloser("buttonNoThanks");
    bindRideNodes();
}

void PanelAdDrive::onLoaded() {
    // Comes before the record check, so the dismiss buttons are laid out even when the dialog was
    // opened without a record.
    adaptAdVideoMode(button_close, button_no, buttonNoThanks);
    auto* record = contextAs<AdDriveContext>();
    if (!record) return;
    setUrl(loaderIcon, record->uiIcon);
    // The title is a picture when it names one, else its text.
    if (record->uiName.starts_with("ui://"))
        setUrl(loaderTitle, record->uiName);
    else
        setText(bindNode<ui::TextField>("labelTitle"), record->uiName);
    setText(labelAbility, record->uiDesc);
    setText(labelAbilityAdd, record->uiTime);
    // Counted under the record's point because this dialog's own advName() is empty: one class
    // serves two points.
    countExposure(record->adName);
}

// ---- a speed skin

PanelAdSkin::PanelAdSkin() : RideOffer(ADV_DB_ADVNAME::ad_get_drive) {}

void PanelAdSkin::getExportNodeNames() {
    button_ad = bindAction("button_ad", [](OfferDialog& self) {
        // The cast holds because this handler is bound only by PanelAdSkin, on itself.
        auto& offer = static_cast<PanelAdSkin&>(self);
        // skinId stays 0 until onLoaded has found the skin's row, so accepting before that closes
        // without asking. The grant is empty because the main screen pays this point.
        if (offer.skinId != 0) offer.requestVideo(std::to_string(offer.skinId), {}, {});
        offer.close();
    });
    bindRideNodes();
}

void PanelAdSkin::onLoaded() {
    auto* record = contextAs<AdSkinContext>();
    if (!record) return;
    auto* row = db::get_skin_template_db(std::to_string(record->skinId));
    if (!row) return;
    // Set only once the row is known; the ad button takes a non-zero id as leave to ask.
    skinId = record->skinId;
    setUrl(loaderIcon, row->icon);
    setUrl(loaderTitle, row->titleIcon);
    setText(labelAbility, "跑腿速度");
    setText(labelAbilityAdd, "+" + std::to_string(row->speedCount));
    countExposure(advName());
}
