#pragma once
// The offers of the stage's pick-ups: a vehicle or unlimited stacking (PanelAdDrive), and a speed skin
// (PanelAdSkin). Both ask and close at once; the main screen pays "ad_get_drive" and "limitless_stack".
// The pick-up paused the stage before opening them; they let it go on when they close.

#include "platform/ui/loader.h"
#include "screens/panels/offers/offer_dialog.h"

class RideOffer : public OfferDialog {
public:
    static constexpr const char* kPauseReason = "ad_drive_trigger";
    void Dispose() override;

protected:
    using OfferDialog::OfferDialog;
    void bindRideNodes();

    platform::Ref<platform::ui::Button> button_ad, button_no, button_close, buttonNoThanks;
    platform::Ref<platform::ui::Loader> loaderIcon, loaderTitle;
    platform::Ref<platform::ui::TextField> labelAbility, labelAbilityAdd;
};

class PanelAdDrive : public RideOffer {
public:
    PanelAdDrive();
    std::string PANEL_NAME() override { return "广告获得交通工具弹窗"; }
    std::string getSourceName() override { return "ui://skin/PanelAdDrive"; }
    void getExportNodeNames() override;
    void onLoaded() override;
};

class PanelAdSkin : public RideOffer {
public:
    PanelAdSkin();
    std::string PANEL_NAME() override { return "广告获得皮肤弹窗"; }
    std::string getSourceName() override { return "ui://skin/PanelAdSkin"; }
    void getExportNodeNames() override;
    void onLoaded() override;

private:
    int32_t skinId = 0;
};
