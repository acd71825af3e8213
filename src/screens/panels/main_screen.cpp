#include "screens/panels/main_screen.h"
#include "framework/ui/director.h"
#include "framework/ui/screen_catalogue.h"

PanelGame::PanelGame() {
    panelStyle = PANEL_STYLE::FULL;
    bShowMask = false;
}

namespace {
const ScreenCatalogue::Registration sample{"PanelGame", [] { Director::openPanel<PanelGame>(); }};
}  // namespace
