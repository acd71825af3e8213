#pragma once
// Two empty screens that only cover what is under them, and the record an opener of a plain dialog would
// pass. Nothing in the game opens them; they are kept so that their addresses stay valid.

#include "framework/core/callbacks.h"
#include "framework/ui/panel_base.h"

struct CommonDialogContext {
    EmptyCallback onOpen;
    EmptyCallback onClose;
};

class PanelWarpWithWhite : public PanelBase {
public:
    std::string PANEL_NAME() override { return "无效界面"; }
    std::string getSourceName() override { return "ui://base/PanelWarpWithWhite"; }
    void getExportNodeNames() override {}
};

class PanelWarpWithoutAnim : public PanelBase {
public:
    std::string PANEL_NAME() override { return "无效界面"; }
    std::string getSourceName() override { return "ui://base/PanelWarpWithoutAnim"; }
    void getExportNodeNames() override {}
};
