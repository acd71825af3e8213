#pragma once
// PanelSetting: the settings screen the main screen's settings button opens: music, sound, vibration and
// recording switches. Until its package exists it opens nothing, and the missing screen is reported once.

#include "framework/ui/panel_base.h"

class PanelSetting : public PanelBase {
public:
    PanelSetting() { bOpenAndCloseAnim = true; }
    std::string PANEL_NAME() override { return "设置界面"; }
    std::string getSourceName() override { return "ui://setting/PanelSetting"; }
    void getExportNodeNames() override {}
};
