#pragma once
// PanelLocalInterstitial: the native interstitial pop-up on the function layer, opened by the ad-point
// manager when the phone side hands over an interstitial's native content (a NativeAdvLoadedData as its
// context). Filling it, its click layouts and its closing come with the native ad screens.

#include <string>

#include "channel/ads/adv_user_data.h"
#include "framework/ui/panel_base.h"

class PanelLocalInterstitial : public PanelBase {
public:
    enum class PanelState { None = 0, Fill = 1, Empty = 2 };

    PanelLocalInterstitial();
    std::string PANEL_NAME() override { return "无效界面"; }
    std::string getSourceName() override { return "ui://channel/PanelLocalInterstitial"; }
    void getExportNodeNames() override {}
    void onLoaded() override;

    std::string advName;
    AdvUserData userData;
    PanelState state = PanelState::None;
};
