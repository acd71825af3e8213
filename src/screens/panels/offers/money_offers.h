#pragma once
// The coin offers: the daily subsidy (opened by the HUD's fund button and whenever coins run short), the
// lucky tip (opened by the coin pad) and the relief money. A video pays coins; the first two pay more for
// more videos watched in one request.

#include "platform/ui/loader.h"
#include "screens/panels/offers/offer_dialog.h"

/// The coins of the daily subsidy and the lucky tip: the reputation level's figure, at least 300.
class MoneyOffer : public OfferDialog {
public:
    static constexpr int32_t kLeastAmount = 300;
    static constexpr int32_t kReasonAdMoney = 12;

    /// The amount offered at the current reputation level.
    static int32_t offeredAmount();
    /// What a request pays when the phone side reports `shown` videos: once for one (or a count of 0 or
    /// below), three times for two, five times for three...
    static int32_t coinsFor(int32_t amount, int32_t shown);
    /// Adds the coins, and shows them in the item pop-up when the remote switch asks for it.
    static void payCoins(int32_t coins);

    void onWeight() override;

protected:
    using OfferDialog::OfferDialog;
    /// Binds the shared nodes and fills the amount; the subclass binds its dismiss buttons.
    void fillOffer();
    void onAdButton();

    platform::Ref<platform::ui::Button> buttonBack, buttonLvupClose, buttonLvupAd, buttonNoThanks;
    platform::Ref<platform::ui::Node> customGoldBar;
    platform::Ref<platform::ui::Loader> loaderDesc;
    platform::Ref<platform::ui::TextField> labelDesc, labelAmount;
    int32_t amount = 0;
};

class PanelDailyMoneyDialog : public MoneyOffer {
public:
    PanelDailyMoneyDialog();
    std::string PANEL_NAME() override { return "每日补助"; }
    std::string getSourceName() override { return "ui://dailymoney/PanelDailyMoneyDialog"; }
    void getExportNodeNames() override;
    void onLoaded() override;
};

class PanelLuckMoneyDialog : public MoneyOffer {
public:
    PanelLuckMoneyDialog();
    std::string PANEL_NAME() override { return "幸运小费"; }
    std::string getSourceName() override { return "ui://dailymoney/PanelLuckMoneyDialog"; }
    void getExportNodeNames() override;
    void onLoaded() override;
};

/// Relief money for a building or a boss ability: the record's amount, once, whatever the videos shown.
class PanelAddMoney : public OfferDialog {
public:
    PanelAddMoney();
    std::string PANEL_NAME() override { return "救济金弹窗"; }
    std::string getSourceName() override { return "ui://adMoney/PanelAddMoney"; }
    void getExportNodeNames() override;
    void onLoaded() override;
    void onWeight() override;

private:
    platform::Ref<platform::ui::Button> button_ad, button_no, button_close;
    platform::Ref<platform::ui::Node> customGoldBar;
    platform::Ref<platform::ui::TextField> labelMoneyAmount, labelName, labelDesc;
    platform::Ref<platform::ui::Loader> loaderIcon;
    int32_t moneyAmount = 0;
};
