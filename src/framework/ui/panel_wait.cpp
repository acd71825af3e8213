#include "framework/ui/panel_wait.h"

PanelWait::PanelWait() {
    panelLayer = PANEL_LAYER::TOP;
    bShowMask = false;
}

void PanelWait::getExportNodeNames() {
    graphLoading = bindNode<platform::ui::Graph>("CC_graphLoading");
    imageLoading = bindNode<platform::ui::Image>("CC_imageLoading");
}
