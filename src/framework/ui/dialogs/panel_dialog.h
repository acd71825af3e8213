#pragma once
// PanelDialog: the generic yes/no question. The notices open it with a DialogContext; its buttons close
// it and then run the chosen action. The first tap decides: while the dialog plays its pop-out, further
// taps on either button do nothing, so a double tap never runs an action twice.

#include <optional>
#include <string>

#include "framework/core/callbacks.h"
#include "framework/ui/panel_base.h"
#include "platform/ui/button.h"
#include "platform/ui/text_field.h"

struct DialogContext {
    std::string title;
    std::optional<std::string> desc;
    EmptyCallback onYes;
    EmptyCallback onNo;
};

class PanelDialog : public PanelBase {
public:
    PanelDialog();
    std::string PANEL_NAME() override { return "通用提示窗"; }
    std::string getSourceName() override { return "ui://main/PanelDialog"; }
    void getExportNodeNames() override;
    void onLoaded() override;
    void Dispose() override { PanelBase::Dispose(); }

    void on_click_buttonNativeBannerGo();
    void on_click_button_yes();
    void on_click_button_no();

    /// A button was tapped and the dialog is on its way out.
    bool isClosing() const { return bClosing; }

    platform::Ref<platform::ui::TextField> labelTitle;
    platform::Ref<platform::ui::TextField> text_desc;
    platform::Ref<platform::ui::Button> buttonNativeBannerGo;
    platform::Ref<platform::ui::Button> button_yes;
    platform::Ref<platform::ui::Button> button_no;
    std::optional<DialogContext> ctx;

private:
    /// Closes and hands back the action to run, or nothing when a tap already decided.
    EmptyCallback decide(EmptyCallback DialogContext::*choice);

    bool bClosing = false;
};
