/*
 * Binds the tip's nodes, shows the controller page its context asks for, and closes when the yes
 * button is tapped; a catalogue entry opens samples of it.
 */
#include "framework/ui/dialogs/panel_common_tip_dialog.h"

#include "framework/ui/director.h"
#include "framework/ui/export_view_tool.h"
#include "framework/ui/screen_catalogue.h"
#include "platform/ui/controller.h"

PanelCommonTipDialog::PanelCommonTipDialog() { panelLayer = PANEL_LAYER::UI; }

void PanelCommonTipDialog::getExportNodeNames() {
    imageGotTitle = bindNode<platform::ui::Image>("cc_imageGotTitle");
    buttonYes = bindNode<platform::ui::Button>("cc_buttonYes");
    bindClick(buttonYes, &PanelCommonTipDialog::on_click_buttonYes);
}

void PanelCommonTipDialog::onLoaded() {
    // The pointer form of any_cast gives null instead of throwing when the context is empty or of
    // another type; the controller then keeps its page.
    auto* given = std::any_cast<PanelCommonTipDialogContext>(&context);
    auto node = resNode();
    auto page = node ? node->controller("c1") : platform::Ref<platform::ui::Controller>();
    if (given && page) page->setSelectedIndex(given->type);
}

void PanelCommonTipDialog::on_click_buttonYes() {
    ExportViewTool::logClick("buttonYes");
    close(false);
}

namespace {
// One sample a page: upgrade, reputation, recruit.
const ScreenCatalogue::Registration sample{
    "PanelCommonTipDialog", 3,
    [](int type) { Director::openPanel<PanelCommonTipDialog>(std::any(PanelCommonTipDialogContext{type})); }};
}  // namespace
