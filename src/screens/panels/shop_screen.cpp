/*
 * Reports the screen missing, disposes of the panel and hands the callback false.
 */
#include "screens/panels/shop_screen.h"

#include "platform/core/missing.h"

PanelShop::PanelShop() { bOpenAndCloseAnim = true; }

void PanelShop::create(SuccessCallback callback) {
    platform::reportMissing("screen " + getSourceName());
    Dispose();
    if (callback) callback(false);
}
