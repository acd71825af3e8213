#include "channel/screens/privacy_tip.h"
#include "framework/ui/director.h"
#include "framework/ui/screen_catalogue.h"

PanelPrivacyTip::PanelPrivacyTip() {
    panelLayer = PANEL_LAYER::TOP;
    bOpenAndCloseAnim = true;
}

namespace {
const ScreenCatalogue::Registration sample{"PanelPrivacyTip", [] { Director::openPanel<PanelPrivacyTip>(); }};
}  // namespace
