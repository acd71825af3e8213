#include "screens/panels/panel_item_get.h"

PanelItemGet::PanelItemGet() {
    panelLayer = PANEL_LAYER::UI_TOP;
    bOpenAndCloseAnim = true;
}
