#pragma once
// CustomItemUpgrade: one row of the boss's upgrade desk screen: an ability's name, level and value, the
// gain of the next level and its price, or "满级" at the top.

#include <cstdint>

#include "framework/input/custom_component.h"
#include "platform/ui/button.h"
#include "platform/ui/group.h"
#include "platform/ui/loader.h"
#include "platform/ui/text_field.h"

class CustomItemUpgrade : public CustomComponent {
public:
    static constexpr const char* kAddress = "ui://main/CustomItemUpgrade";
    std::string getSourceName() override { return kAddress; }
    void getExportNodeNames() override;
    void onCreate() override;

    /// Shows ability `id` (1 speed, 2 carry) at the player's level; 0 or below changes nothing.
    void setGameInfo(int id);
    void on_click_buttonUpgrade();
    // The text nodes' handlers only log; nothing binds them.
    void on_click_textName();
    void on_click_textLevel();
    void on_click_textLevelAdd();
    void on_click_textAbility();
    void on_click_textAbilityAdd();
    void on_click_textMoneyAmount();

    int32_t dataIndex = 0;
    int32_t id = 0;
    bool bLoaded = false;
    platform::Ref<platform::ui::Loader> loaderIcon, loaderMoneyIcon;
    platform::Ref<platform::ui::TextField> textName, textLevel, textLevelAdd, textAbility, textAbilityAdd;
    platform::Ref<platform::ui::TextField> textMoneyAmount;
    platform::Ref<platform::ui::Group> groupMoney;
    platform::Ref<platform::ui::Button> buttonUpgrade;
};
