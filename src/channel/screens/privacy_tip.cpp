/*
 * Places the consent prompt on the top layer, with animation.
 */
#include "channel/screens/privacy_tip.h"

PanelPrivacyTip::PanelPrivacyTip() {
    panelLayer = PANEL_LAYER::TOP;
    bOpenAndCloseAnim = true;
}
