#pragma once
// PanelUpgrade: the boss's upgrade desk screen: two rows, move speed and carry capacity, each raised for
// coins; short of coins a row sends the player to the daily-money offer. Closing it resumes the stage with
// "role_upgrade_trigger".

#include "framework/ui/panel_base.h"
#include "platform/ui/button.h"
#include "platform/ui/list.h"
#include "platform/ui/text_field.h"

class CustomGoldBarMain;

class PanelUpgrade : public PanelBase {
public:
    static constexpr const char* kPauseReason = "role_upgrade_trigger";

    PanelUpgrade();
    std::string PANEL_NAME() override { return "主角能力升级界面"; }
    std::string getSourceName() override { return "ui://main/PanelUpgrade"; }
    void getExportNodeNames() override;
    void onWeight() override;
    void onLoaded() override;
    void Dispose() override;

    /// Fills both rows again.
    void refreshData();
    void on_click_buttonBack();
    /// The daily-money offer for `moneyAmount` coins.
    static void offerDailyMoney(int moneyAmount);

    platform::Ref<platform::ui::TextField> labelTitle;
    platform::Ref<platform::ui::List> list;
    platform::Ref<platform::ui::Button> buttonBack;
    platform::Ref<CustomGoldBarMain> customGoldBar;
};
