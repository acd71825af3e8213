#pragma once
// The HUD's boost offers: a speed boost, unlimited stacking and a visitor group, each for one video; and
// the notice that the visitor group has arrived.

#include "screens/panels/offers/offer_dialog.h"

/// A boost bought by taking one of its item, which starts the item's refill; the boost runs while the
/// item is at 0. The video button shows only while there is one to take.
class BoostOffer : public OfferDialog {
public:
    void getExportNodeNames() override;
    void onLoaded() override;

protected:
    BoostOffer(std::string advName, std::string itemId, std::size_t noThanksEntry);
    /// The grant of the boost, or an empty one when another owner pays the point.
    virtual AdvGrant boostGrant() const = 0;

    std::string itemId;
    std::size_t noThanksEntry;
    platform::Ref<platform::ui::Button> button_ad, button_no, button_close;
    platform::Ref<platform::ui::Node> customGoldBar;
};

class PanelAddSpeed : public BoostOffer {
public:
    PanelAddSpeed();
    std::string PANEL_NAME() override { return "加速弹窗"; }
    std::string getSourceName() override { return "ui://adSpeed/PanelAddSpeed"; }
    void onLoaded() override;
    void onWeight() override;

protected:
    AdvGrant boostGrant() const override;
};

/// The main screen pays "limitless_stack", whoever asks: this offer only asks.
class PanelLimitlessStack : public BoostOffer {
public:
    PanelLimitlessStack();
    std::string PANEL_NAME() override { return "无限堆叠弹窗"; }
    std::string getSourceName() override { return "ui://adLimitless/PanelLimitlessStack"; }

protected:
    AdvGrant boostGrant() const override { return {}; }
};

class PanelVisitorGroup : public OfferDialog {
public:
    PanelVisitorGroup();
    std::string PANEL_NAME() override { return "观光团弹窗"; }
    std::string getSourceName() override { return "ui://adVisitor/PanelVisitorGroup"; }
    void getExportNodeNames() override;
    void onLoaded() override;

private:
    platform::Ref<platform::ui::Button> button_ad, button_no, button_close, buttonNoThanks;
};

class PanelVisitorComedTip : public OfferDialog {
public:
    PanelVisitorComedTip();
    std::string PANEL_NAME() override { return "PanelVisitorComedTip"; }
    std::string getSourceName() override { return "ui://adVisitor/PanelVisitorComedTip"; }
    void getExportNodeNames() override;
};
