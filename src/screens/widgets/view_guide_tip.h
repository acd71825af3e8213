#pragma once
// ViewGuideTip: a speech bubble with a line of guidance, in the tutorial overlay's package. The overlay
// draws its own tip, so nothing in the game creates this view.

#include "framework/ui/view_base.h"
#include "platform/ui/text_field.h"

class ViewGuideTip : public ViewBase {
public:
    std::string getSourceName() override { return "ui://PanelGuide/ViewGuideTip"; }
    void getExportNodeNames() override;
    void onCreate() override {}
    void on_click_labelContent();

    platform::Ref<platform::ui::TextField> labelContent;
};
