#pragma once
// PanelTakeawayDialog: the takeaway business screen. It shows the good-rating share and a score out of 5,
// the waiting and completed orders, the income share of this level and of the next, and the income that
// couriers have paid and the player has not yet collected. It collects that income (twice it after a
// video) and buys the next level. It shows the numbers as of its last refresh: a tap or a message.

#include "framework/core/event_data.h"
#include "framework/ui/panel_base.h"
#include "platform/ui/button.h"
#include "platform/ui/group.h"
#include "platform/ui/text_field.h"

class PanelTakeawayDialog : public PanelBase {
public:
    static constexpr const char* kAdPoint = "double_reward_takeaway";

    std::string PANEL_NAME() override { return "外卖界面"; }
    std::string getSourceName() override { return "ui://takeaway/PanelTakeawayDialog"; }
    void getExportNodeNames() override;
    void onLoaded() override;

    void refreshUi();
    /// The score out of five: " 5.0分" before the first order, else floor(percent / 2) / 10 and "分".
    static std::string scoreText(int percent, int completedOrders);

    platform::Ref<platform::ui::Component> imageMaxFlag;
    platform::Ref<platform::ui::TextField> labelGoodRateScore;
    platform::Ref<platform::ui::TextField> labelGoodRate;
    platform::Ref<platform::ui::TextField> labelCurrOrderCount;
    platform::Ref<platform::ui::TextField> labelHistoryOrderCount;
    platform::Ref<platform::ui::TextField> labelCurrDiscount;
    platform::Ref<platform::ui::TextField> labelNextDiscount;
    platform::Ref<platform::ui::TextField> labelUnreceivedIncome;
    platform::Ref<platform::ui::Group> groupNextDiscount;
    platform::Ref<platform::ui::Group> groupBtns;
    platform::Ref<platform::ui::Button> buttonClose;
    platform::Ref<platform::ui::Button> buttonReward;
    platform::Ref<platform::ui::Button> buttonRewardAd;
    platform::Ref<platform::ui::Button> buttonLvup;

    void on_click_buttonClose();
    void on_click_buttonReward();
    void on_click_buttonRewardAd();
    void on_click_buttonLvup();

private:
    void onMsgAdvShow(const EventData& data);
};
