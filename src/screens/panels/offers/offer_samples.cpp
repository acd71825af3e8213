// The sample records with which the driver's `open` shows each offer dialog.

#include "framework/data/db.h"
#include "framework/ui/director.h"
#include "framework/ui/screen_catalogue.h"
#include "screens/panels/offers/boost_offers.h"
#include "screens/panels/offers/money_offers.h"
#include "screens/panels/offers/offer_contexts.h"
#include "screens/panels/offers/other_offers.h"
#include "screens/panels/offers/ride_offers.h"

namespace {
/// The stacking offer's texts, as every opener of it passes them.
AdDriveContext stackingSample() {
    return {ADV_DB_ADVNAME::limitless_stack,
            "ui://skin/stack_nolimit",
            "ui://skin/stack_icon",
            "无限堆叠",
            "持续时长：180秒",
            [] { mgrAdv::dispatchAdv(ADV_DB_ADVNAME::limitless_stack); }};
}
AdDriveContext rideSample() {
    AdDriveContext c{
        ADV_DB_ADVNAME::ad_get_drive, "", "", "", "", [] {
                         mgrAdv::dispatchAdv(ADV_DB_ADVNAME::ad_get_drive, "601"); }};
    if (auto* row = db::get_drive_template_db("601")) {
        c.uiName = row->uiName;
        c.uiIcon = row->uiIcon;
        c.uiDesc = row->uiDesc;
        c.uiTime = row->uiTime;
    }
    return c;
}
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
ScreenCatalogue::Registration drive{
    "PanelAdDrive", 2,
    [](int sample) { Director::openPanel<PanelAdDrive>(sample == 2 ? stackingSample() : rideSample()); }};
ScreenCatalogue::Registration skin{"PanelAdSkin", [] { Director::openPanel<PanelAdSkin>(AdSkinContext{611}); }};
ScreenCatalogue::Registration building{
    "PanelAdUnlockBuilding", [] {
        Director::openPanel<PanelAdUnlockBuilding>(AdUnlockBuildingContext{8110, {}});
    }};
ScreenCatalogue::Registration food{"PanelItemAdGet", [] {
                                       Director::openPanel<PanelItemAdGet>(ItemAdContext{0, 1101, {}});
                                   }};
ScreenCatalogue::Registration energy{"PanelEnergyInfinite", [] { Director::openPanel<PanelEnergyInfinite>(); }};
ScreenCatalogue::Registration offline{"PanelOfflineReward", [] { Director::openPanel<PanelOfflineReward>(); }};
}  // namespace
