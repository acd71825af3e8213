/*
 * Sets the banner up on the function layer without a mask, and empties it by hiding its root node.
 */
#include "channel/screens/native_banner.h"

#include "platform/core/log.h"

PanelLocalBanner::PanelLocalBanner() {
    panelLayer = PANEL_LAYER::FUNCTION;
    panelStyle = PANEL_STYLE::SPECIAL;
    bShowMask = false;
}

void PanelLocalBanner::fillEmpty() {
    if (auto root = resNode()) root->setVisible(false);
    platform::logInfo("PanelNativeBanner fill native empty");
}
