#pragma once
// PanelLocalBanner: the native banner screen on the function layer, always shown over what lies under it.
// The panel base reads whether it is shown and the ad request it carries.

#include "channel/ads/adv_user_data.h"
#include "framework/ui/panel_base.h"

class PanelLocalBanner : public PanelBase {
public:
    PanelLocalBanner();
    std::string PANEL_NAME() override { return "原生banner"; }
    std::string getSourceName() override { return "ui://channel/PanelLocalBanner"; }
    void getExportNodeNames() override {}

    AdvUserData userData;
};
