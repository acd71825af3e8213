#pragma once
// DebugBase: the base of the developer screens; they stand on the top layer.

#include "framework/ui/panel_base.h"

class DebugBase : public PanelBase {
public:
    DebugBase() { panelLayer = PANEL_LAYER::TOP; }
    std::string PANEL_NAME() override { return "debugbase"; }
};
