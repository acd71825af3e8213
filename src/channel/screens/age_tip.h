#pragma once
// PanelAgeTip: the age-rating tip the loading screen's button opens: the channel's age text and a close
// button.

#include "framework/ui/panel_base.h"
#include "platform/ui/button.h"
#include "platform/ui/text_field.h"

class PanelAgeTip : public PanelBase {
public:
    PanelAgeTip();
    std::string PANEL_NAME() override { return "适龄提示"; }
    std::string getSourceName() override { return "ui://load/PanelAgeTip"; }
    void getExportNodeNames() override;
    void onLoaded() override;
    void on_click_buttonClose();

    platform::Ref<platform::ui::TextField> labelAgeInfo;
    platform::Ref<platform::ui::Button> buttonClose;
};
