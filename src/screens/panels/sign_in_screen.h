#pragma once
// PanelSign: the seven-day sign-in. Seven day cells and one button that claims the next day's reward, at
// most once a local calendar day, seven times in all. A claim pays at once and is then saved; the item
// pop-up, when the remote switch asks for it, only shows what was paid.

#include "framework/input/custom_component.h"
#include "framework/ui/panel_base.h"
#include "platform/ui/button.h"
#include "platform/ui/controller.h"
#include "platform/ui/loader.h"
#include "platform/ui/text_field.h"
#include "stage/sign_in.h"

/// One day's cell: its day, its reward, and whether it is claimed, claimable now or still to come.
class CustomItemSign : public CustomComponent {
public:
    enum SignState { kNotYet = 0, kClaimed = 1, kClaimable = 2 };

    std::string getSourceName() override { return "ui://sign/CustomItemSign"; }
    void getExportNodeNames() override;
    void setGameInfo(int idx, bool isSigned, bool canSign);

    int itemIdx = 0;
    platform::Ref<platform::ui::Controller> signStateCtrl;
    platform::Ref<platform::ui::Node> spriteReceived;
    platform::Ref<platform::ui::TextField> labelDay, labelRewardName;
    platform::Ref<platform::ui::Loader> loaderIcon;
};

/// The seventh day's larger cell.
class CustomItemSignLarge : public CustomItemSign {
public:
    std::string getSourceName() override { return "ui://sign/CustomItemSignLarge"; }
};

class PanelSign : public PanelBase {
public:
    static constexpr int kDays = 7;
    static constexpr int32_t kReasonSignIn = 2;

    PanelSign();
    std::string PANEL_NAME() override { return "签到界面"; }
    std::string getSourceName() override { return "ui://sign/PanelSign"; }
    void getExportNodeNames() override;
    void onLoaded() override;
    void onWeight() override;

    void updateCanSignin();
    void fillData();
    void on_click_buttonSign();
    void on_click_buttonBack();

    RecoreSignInfo signData;
    int signedCount = 0;
    bool isSigned = false;
    platform::Ref<platform::ui::Button> buttonSign, buttonBack;
    platform::Ref<platform::ui::Node> customGoldBar;

private:
    void signinSuc();
};
