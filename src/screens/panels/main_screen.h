#pragma once
// PanelGame: the main screen (HUD). The start-up opens it when the loading screen hands over; its
// counters, buttons and the stage it opens come with the main screen's own rules.

#include "framework/ui/panel_base.h"

class PanelGame : public PanelBase {
public:
    PanelGame();
    std::string PANEL_NAME() override { return "主界面"; }
    std::string getSourceName() override { return "ui://main/PanelGame"; }
    void getExportNodeNames() override {}
};
