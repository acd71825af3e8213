#include "screens/panels/main_screen.h"

PanelGame::PanelGame() {
    panelStyle = PANEL_STYLE::FULL;
    bShowMask = false;
}
