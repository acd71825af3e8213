/*
 * Forwards the buttons of a start panel to the channel services and the main screen, or just logs
 * the click where nothing else is attached. The panel also enters itself in the screen catalogue
 * by name, with a function that opens it.
 */
#include "framework/app/start_panel.h"

#include "channel/mgr_sdk.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/ui/director.h"
#include "framework/ui/screen_catalogue.h"
#include "screens/panels/main_screen.h"

PanelSplash::PanelSplash() { panelStyle = PANEL_STYLE::FULL; }

void PanelSplash::onLoaded() {
    // The handlers are empty: the three messages are accepted and ignored, with this panel as the
    // owner of the registrations.
    for (auto* id : {BASE_MSG::ADV_SHOW_SUC, BASE_MSG::SDK_GET_SHORTCUT_STATE_SUC, BASE_MSG::SDK_INSTALL_SHORTCUT_SUC})
        QZEventDispatcher::RegisterEvent(id, *this, [](PanelSplash&, const EventData&) {});
}

void PanelSplash::on_click_buttonStartGame() {
    Director::openPanel<PanelGame>();
    close(false);
}

void PanelSplash::on_click_buttonAddDesktop() { mgrSdk::installShortcut(""); }

void PanelSplash::on_click_buttonPrivacy() { mgrSdk::openAdvancedSetting(); }

void PanelSplash::on_click_buttonLeisure() { mgrSdk::openMoreWonderful(); }

void PanelSplash::on_click_buttonShare() {
    ExportViewTool::logClick("buttonShare");
    mgrSdk::share("none");
}

// The cross-promotion screen and the debug menu come with their own screens.
void PanelSplash::on_click_buttonRewardJump() { ExportViewTool::logClick("buttonRewardJump"); }

void PanelSplash::on_click_buttonSetting() { ExportViewTool::logClick("buttonSetting"); }

namespace {
// Constructed during static initialization, so the entry needs no call from the panel.
const ScreenCatalogue::Registration sample{"PanelSplash", [] { Director::openPanel<PanelSplash>(); }};
}  // namespace
