#include "framework/ui/panel_wait.h"
#include "framework/ui/director.h"
#include "framework/ui/screen_catalogue.h"

PanelWait::PanelWait() {
    panelLayer = PANEL_LAYER::TOP;
    bShowMask = false;
}

void PanelWait::getExportNodeNames() {
    graphLoading = bindNode<platform::ui::Graph>("CC_graphLoading");
    imageLoading = bindNode<platform::ui::Image>("CC_imageLoading");
}

namespace {
const ScreenCatalogue::Registration sample{"PanelWait", [] { Director::openPanel<PanelWait>(); }};
}  // namespace
