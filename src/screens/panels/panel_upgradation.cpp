/*
 * Copies the opening record into ctx before the screen loads, uses its index to choose a picture,
 * plays the entry transition and the ribbon, and runs its callback when OK is pressed. The order
 * matters, since onLoaded and the OK click both read ctx and neither looks at the raw context.
 * With no record the pictures and effects are left alone, and OK just closes.
 */
#include "screens/panels/panel_upgradation.h"

#include "framework/ui/director.h"
#include "framework/ui/export_view_tool.h"
#include "framework/ui/screen_catalogue.h"
#include "platform/core/log.h"
#include "platform/ui/transition.h"

void PanelUpgradation::getExportNodeNames() {
    graphEffect = bindNode<platform::ui::Graph>("cc_graphEffect");
    imageScene1 = bindNode<platform::ui::Image>("cc_imageScene1");
    imageScene2 = bindNode<platform::ui::Image>("cc_imageScene2");
    buttonOk = bindNode<platform::ui::Button>("cc_buttonOk");
    bindClick(buttonOk, &PanelUpgradation::on_click_buttonOk);
}

void PanelUpgradation::onPrepareData() {
    if (auto* given = std::any_cast<PanelUpgradationContext>(&context)) ctx = *given;
}

void PanelUpgradation::onLoaded() {
    // The stage always opens it with its record; without one the screen only offers its button.
    if (!ctx) {
        platform::logError("PanelUpgradation: opened without its record");
        return;
    }
    bool second = ctx->index == 2;
    if (auto* image = imageScene2.tryGet()) image->setVisible(second);
    if (auto* image = imageScene1.tryGet()) image->setVisible(!second);
    if (auto node = resNode())
        if (auto in = node->transition("in")) in->play();
    addEffect(kRibbonEffect, graphEffect, 2, 95);
}

void PanelUpgradation::on_click_buttonOk() {
    ExportViewTool::logClick("buttonOk");
    if (ctx && ctx->callback) {
        // A copy is run, so the function stays alive even if the callback changes ctx; the screen
        // closes only after it returns.
        auto callback = ctx->callback;
        callback();
    }
    close();
}

void PanelUpgradation::on_click_LB_buttonNativeBannerGo() { ExportViewTool::logClick("LB_buttonNativeBannerGo"); }

namespace {
// Opens with index 1 and no callback, so OK only logs and closes.
const ScreenCatalogue::Registration sample{"PanelUpgradation", [] {
                                               PanelUpgradationContext context;
                                               context.index = 1;
                                               Director::openPanel<PanelUpgradation>(context);
                                           }};
}  // namespace
