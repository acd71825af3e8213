#pragma once
// PanelTryToPlay: the rewarded list of other games to try, opened by the main screen's reward-jump button.
// Until its package exists it opens nothing, and the missing screen is reported once.

#include "framework/ui/panel_base.h"

class PanelTryToPlay : public PanelBase {
public:
    PanelTryToPlay() { bOpenAndCloseAnim = true; }
    std::string PANEL_NAME() override { return "有奖互推"; }
    std::string getSourceName() override { return "ui://channel/PanelTryToPlay"; }
    void getExportNodeNames() override {}

    static constexpr const char* JUMP_TYPE = "reward";
};
