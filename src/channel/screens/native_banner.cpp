#include "channel/screens/native_banner.h"

PanelLocalBanner::PanelLocalBanner() {
    panelLayer = PANEL_LAYER::FUNCTION;
    panelStyle = PANEL_STYLE::SPECIAL;
    bShowMask = false;
}
