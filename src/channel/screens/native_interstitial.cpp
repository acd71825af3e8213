/*
 * Takes the ad's user data and name out of the context the pop-up was opened with.
 */
#include "channel/screens/native_interstitial.h"

#include "channel/ads/ad_points.h"
#include "platform/core/missing.h"

PanelLocalInterstitial::PanelLocalInterstitial() {
    panelLayer = PANEL_LAYER::FUNCTION;
    panelStyle = PANEL_STYLE::SPECIAL;
    bOpenAndCloseAnim = true;
}

void PanelLocalInterstitial::onLoaded() {
    // Another context type gives null here instead of throwing, so both fields keep their
    // defaults.
    if (auto* loaded = std::any_cast<NativeAdvLoadedData>(&context)) {
        userData = loaded->userData;
        advName = userData.advName;
    }
    platform::reportMissing("the native interstitial's content");
}
