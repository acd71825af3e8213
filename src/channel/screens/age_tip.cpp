/*
 * Shows the channel's age-rating text in an animated pop-up on the top UI layer. The label that
 * onLoaded fills and the button that closes the panel are both bound in getExportNodeNames.
 */
#include "channel/screens/age_tip.h"

#include "channel/mgr_sdk.h"
#include "framework/data/db.h"
#include "framework/ui/director.h"
#include "framework/ui/screen_catalogue.h"

PanelAgeTip::PanelAgeTip() {
    panelLayer = PANEL_LAYER::UI_TOP;
    bOpenAndCloseAnim = true;
}

void PanelAgeTip::getExportNodeNames() {
    labelAgeInfo = bindNode<platform::ui::TextField>("CC_labelAgeInfo");
    buttonClose = bindNode<platform::ui::Button>("CC_buttonClose");
    bindClick(buttonClose, &PanelAgeTip::on_click_buttonClose);
}

void PanelAgeTip::onLoaded() {
    std::string text;
    // A channel record wins even when it holds no age text: the label is then blank, and the
    // rcf_db text is not tried.
    if (auto* info = mgrSdk::baseChannelInfo())
        text = info->ageLevelInfo.value_or("");
    else
        text = db::rcf_db().ageLevelInfo;
    if (labelAgeInfo) labelAgeInfo->setText(text);
}

void PanelAgeTip::on_click_buttonClose() {
    ExportViewTool::logClick("buttonClose");
    close(false);
}

namespace {
const ScreenCatalogue::Registration sample{"PanelAgeTip", [] { Director::openPanel<PanelAgeTip>(); }};
}  // namespace
