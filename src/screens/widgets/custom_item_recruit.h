#pragma once
// CustomItemRecruit: a cell with one staff role's head count and a recruit button with its price, shown
// while the role is below its cap. No screen places it as shipped; it works wherever a package does.

#include <cstdint>

#include "framework/input/custom_component.h"
#include "platform/ui/button.h"
#include "platform/ui/loader.h"
#include "platform/ui/text_field.h"

class CustomItemRecruit : public CustomComponent {
public:
    static constexpr const char* kAddress = "ui://recruit/CustomItemRecruit";
    std::string getSourceName() override { return kAddress; }
    void getExportNodeNames() override;
    void onCreate() override;

    /// Shows the role; an id of 0 or below changes nothing.
    void setGameInfo(int id);
    void on_click_buttonRecruit();

    int32_t dataIndex = 0;
    int32_t assistantId = 0;
    bool bLoaded = false;
    platform::Ref<platform::ui::Loader> loaderIcon;
    platform::Ref<platform::ui::TextField> textTip;
    platform::Ref<platform::ui::Button> buttonRecruit;

private:
    void fill();
};
