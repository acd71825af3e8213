#pragma once
// PanelCommonTipDialog: the tip shown behind the wait overlay after an upgrade, a purchase or a
// recruitment. Its context's type picks the page of its controller "c1" (1 to 3).

#include "framework/ui/panel_base.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

struct PanelCommonTipDialogContext {
    int type = 0;
};

class PanelCommonTipDialog : public PanelBase {
public:
    PanelCommonTipDialog();
    std::string PANEL_NAME() override { return "插屏用获得界面"; }
    std::string getSourceName() override { return "ui://itemGot/PanelCommonTipDialog"; }
    void getExportNodeNames() override;
    void onLoaded() override;
    void Dispose() override { PanelBase::Dispose(); }

    void on_click_buttonYes();

    platform::Ref<platform::ui::Image> imageGotTitle;
    platform::Ref<platform::ui::Button> buttonYes;
};
