#pragma once
// PanelLocalBanner: the native banner screen on the function layer, always shown over what lies under it.
// The ad-point manager opens or shows it for a banner point and empties it when the banner closes; the
// panel base reads whether it is shown and the ad request it carries. Drawing the native content it is
// handed comes with the native ad screens.

#include <string>

#include "channel/ads/adv_user_data.h"
#include "framework/ui/panel_base.h"

class PanelLocalBanner : public PanelBase {
public:
    PanelLocalBanner();
    std::string PANEL_NAME() override { return "原生banner"; }
    std::string getSourceName() override { return "ui://channel/PanelLocalBanner"; }
    void getExportNodeNames() override {}

    /// Hides the strip; the screen stays open, invisible.
    void fillEmpty();

    std::string advName;
    AdvUserData userData;
};
