// The sample records with which the driver's `open` shows each offer dialog.

#include "framework/data/db.h"
#include "framework/ui/director.h"
#include "framework/ui/screen_catalogue.h"
#include "screens/panels/offers/boost_offers.h"
#include "screens/panels/offers/money_offers.h"
#include "screens/panels/offers/offer_contexts.h"
#include "screens/panels/offers/offer_openers.h"
#include "screens/panels/offers/other_offers.h"
#include "screens/panels/offers/ride_offers.h"

namespace {
// Static registrations that each tie a dialog's name to a function opening it, run when the
// catalogue is asked for that name and not at start-up. They call Director::openPanel directly
// instead of the offers:: openers, so no stage pause is sent from here. Dialogs that need no
// record to open are given none.
ScreenCatalogue::Registration daily{
    "PanelDailyMoneyDialog", [] { Director::openPanel<PanelDailyMoneyDialog>(PanelDailyMoneyDialogContext{200}); }};
ScreenCatalogue::Registration lucky{"PanelLuckMoneyDialog", [] { Director::openPanel<PanelLuckMoneyDialog>(); }};
ScreenCatalogue::Registration relief{
    "PanelAddMoney", [] {
        Director::openPanel<PanelAddMoney>(AddMoneyContext{500, AddMoneyContext::kBuilding, 8101, 0});
    }};
ScreenCatalogue::Registration speed{"PanelAddSpeed", [] { Director::openPanel<PanelAddSpeed>(); }};
ScreenCatalogue::Registration stack{"PanelLimitlessStack", [] { Director::openPanel<PanelLimitlessStack>(); }};
ScreenCatalogue::Registration visitors{"PanelVisitorGroup", [] { Director::openPanel<PanelVisitorGroup>(); }};
ScreenCatalogue::Registration arrived{"PanelVisitorComedTip", [] { Director::openPanel<PanelVisitorComedTip>(); }};
// Two samples: 2 shows the stacking record, any other number the record of ride 601. Should that
// ride have no row, value_or supplies an empty record, whose missing callback makes accepting
// simply close the dialog.
ScreenCatalogue::Registration drive{
    "PanelAdDrive", 2, [](int sample) {
        Director::openPanel<PanelAdDrive>(sample == 2 ? offers::stackingContext()
                                                      : offers::rideContext(601).value_or(AdDriveContext{}));
    }};
ScreenCatalogue::Registration skin{"PanelAdSkin", [] { Director::openPanel<PanelAdSkin>(AdSkinContext{611}); }};
ScreenCatalogue::Registration building{
    "PanelAdUnlockBuilding", [] {
        // The trigger is left empty, so runTrigger skips it and accepting only closes the dialog,
        // without asking for a video.
        Director::openPanel<PanelAdUnlockBuilding>(AdUnlockBuildingContext{8110, {}});
    }};
ScreenCatalogue::Registration food{"PanelItemAdGet", [] {
                                       Director::openPanel<PanelItemAdGet>(ItemAdContext{0, 1101, {}});
                                   }};
// Opened without a record: contextAs then gives null and the close button goes straight to
// close().
ScreenCatalogue::Registration energy{"PanelEnergyInfinite", [] { Director::openPanel<PanelEnergyInfinite>(); }};
ScreenCatalogue::Registration offline{"PanelOfflineReward", [] { Director::openPanel<PanelOfflineReward>(); }};
}  // namespace
