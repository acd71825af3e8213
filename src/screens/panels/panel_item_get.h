#pragma once
// PanelItemGet: the "you got it" pop-up, opened with an ItemInfo: one item (its icon, name and amount) or
// one building (its picture and name). Confirming runs the record's callback; the pop-up grants nothing
// itself, so a caller that has already paid passes none and the pop-up only shows what was paid.

#include "framework/ui/panel_base.h"
#include "platform/ui/button.h"
#include "platform/ui/loader.h"
#include "platform/ui/text_field.h"

class PanelItemGet : public PanelBase {
public:
    PanelItemGet();
    std::string PANEL_NAME() override { return "物品获得"; }
    std::string getSourceName() override { return "ui://itemGot/PanelItemGet"; }
    void getExportNodeNames() override;
    void onLoaded() override;
    void onWeight() override;

    void on_click_buttonYes();
    void on_click_buttonBack();

    platform::Ref<platform::ui::Node> imageGotTitle;
    platform::Ref<platform::ui::Loader> imageIcon;
    platform::Ref<platform::ui::TextField> labelAmount, labelName;
    platform::Ref<platform::ui::Button> buttonYes, buttonBack;
    platform::Ref<platform::ui::Node> customGoldBar;
};
