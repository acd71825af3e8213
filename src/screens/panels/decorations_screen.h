#pragma once
// PanelDecoDialog: the four decorations with their levels and income bonuses, opened by the main screen's
// decoration button without a record. Until its package exists it opens nothing, and the missing screen is
// reported once.

#include "framework/ui/panel_base.h"

class PanelDecoDialog : public PanelBase {
public:
    std::string PANEL_NAME() override { return "PanelDecoDialog"; }
    std::string getSourceName() override { return "ui://deco/PanelDecoDialog"; }
    void getExportNodeNames() override {}
};
