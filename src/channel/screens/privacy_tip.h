#pragma once
// PanelPrivacyTip: the privacy-consent prompt on the top layer. "Yes" saves "bAgree" = "1" and closes it;
// "no" leaves the game through the phone side. The start-up opens it when the channel asks for consent
// and none is saved, and goes on loading while it stands.

#include "framework/ui/panel_base.h"

class PanelPrivacyTip : public PanelBase {
public:
    PanelPrivacyTip();
    std::string PANEL_NAME() override { return "隐私提示"; }
    std::string getSourceName() override { return "ui://channel/PanelPrivacyTip"; }
    void getExportNodeNames() override {}
};
