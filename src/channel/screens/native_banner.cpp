#include "channel/screens/native_banner.h"
#include "framework/ui/director.h"
#include "framework/ui/screen_catalogue.h"

PanelLocalBanner::PanelLocalBanner() {
    panelLayer = PANEL_LAYER::FUNCTION;
    panelStyle = PANEL_STYLE::SPECIAL;
    bShowMask = false;
}

namespace {
const ScreenCatalogue::Registration sample{"PanelLocalBanner", [] { Director::openPanel<PanelLocalBanner>(); }};
}  // namespace
