#pragma once
// PanelLotteryDialog: the prize wheel, opened by the main screen's prize button with the main screen's own
// record, which the wheel does not read. Until its package exists it opens nothing, and the missing screen is
// reported once.

#include "framework/ui/panel_base.h"

class PanelLotteryDialog : public PanelBase {
public:
    std::string PANEL_NAME() override { return "幸运大转盘"; }
    std::string getSourceName() override { return "ui://lottery/PanelLotteryDialog"; }
    void getExportNodeNames() override {}

    bool bLotterying = false;  // a spin is running
};
