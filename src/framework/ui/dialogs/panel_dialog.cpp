/*
 * Shows the question from its DialogContext and turns a tap into at most one action. onLoaded
 * copies the context into ctx; both answer buttons go through decide, which closes the dialog and
 * returns the chosen callback for the click handler to run.
 */
#include "framework/ui/dialogs/panel_dialog.h"

#include "framework/ui/director.h"
#include "framework/ui/export_view_tool.h"
#include "framework/ui/screen_catalogue.h"

PanelDialog::PanelDialog() {
    panelLayer = PANEL_LAYER::UI_TOP;
    bOpenAndCloseAnim = true;
}

void PanelDialog::getExportNodeNames() {
    labelTitle = bindNode<platform::ui::TextField>("cc_labelTitle");
    text_desc = bindNode<platform::ui::TextField>("cc_text_desc");
    buttonNativeBannerGo = bindNode<platform::ui::Button>("CC_buttonNativeBannerGo");
    button_yes = bindNode<platform::ui::Button>("cc_button_yes");
    button_no = bindNode<platform::ui::Button>("cc_button_no");
    bindClick(buttonNativeBannerGo, &PanelDialog::on_click_buttonNativeBannerGo);
    bindClick(button_yes, &PanelDialog::on_click_button_yes);
    bindClick(button_no, &PanelDialog::on_click_button_no);
}

void PanelDialog::onLoaded() {
    auto* given = std::any_cast<DialogContext>(&context);
    // Without a usable context there is nothing to ask, so the dialog closes itself; with ctx
    // empty, a tap meanwhile yields no action.
    if (!given) {
        ctx.reset();
        close(false);
        return;
    }
    ctx = *given;
    if (ctx->desc && text_desc) text_desc->setText(*ctx->desc);
}

// choice is a member pointer to onYes or onNo. The action is copied out before close, so running
// it does not depend on the dialog's own copy; an unset one comes back empty and the handlers skip
// it.
EmptyCallback PanelDialog::decide(EmptyCallback DialogContext::*choice) {
    if (bClosing) return {};
    bClosing = true;
    EmptyCallback action = ctx ? (*ctx).*choice : EmptyCallback{};
    close(false);
    return action;
}

void PanelDialog::on_click_buttonNativeBannerGo() { ExportViewTool::logClick("buttonNativeBannerGo"); }

void PanelDialog::on_click_button_yes() {
    if (auto action = decide(&DialogContext::onYes)) action();
}

void PanelDialog::on_click_button_no() {
    if (auto action = decide(&DialogContext::onNo)) action();
}

namespace {
const ScreenCatalogue::Registration sample{"PanelDialog", [] {
                                               DialogContext ctx;
                                               ctx.desc = "要离开游戏了吗？";
                                               Director::openPanel<PanelDialog>(std::any(std::move(ctx)));
                                           }};
}  // namespace
