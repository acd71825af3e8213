#pragma once
// Offers that nothing in the game's flow opens yet: a building, a food, unlimited stamina and the offline
// reward. They are complete all the same, so that a later feature only has to open them.

#include <array>

#include "platform/ui/image.h"
#include "platform/ui/loader.h"
#include "screens/panels/offers/offer_dialog.h"

/// A building for a video; its record's trigger asks for the video.
class PanelAdUnlockBuilding : public OfferDialog {
public:
    PanelAdUnlockBuilding();
    std::string PANEL_NAME() override { return "广告解锁玉米地弹窗"; }
    std::string getSourceName() override { return "ui://building/PanelAdUnlockBuilding"; }
    void getExportNodeNames() override;
    void onLoaded() override;

private:
    platform::Ref<platform::ui::TextField> labelName, labelDesc;
    platform::Ref<platform::ui::Loader> loaderIcon;
};

/// A food for a video; its record's trigger asks for the video.
class PanelItemAdGet : public OfferDialog {
public:
    PanelItemAdGet();
    std::string PANEL_NAME() override { return "看广告得物品界面"; }
    std::string getSourceName() override { return "ui://main/PanelItemAdGet"; }
    void getExportNodeNames() override;
    void onLoaded() override;

private:
    platform::Ref<platform::ui::TextField> labelDesc;
    std::array<platform::Ref<platform::ui::Loader>, 5> imageIcons;
    platform::Ref<platform::ui::Node> customGoldBar;
};

/// Unlimited stamina; its point's result changes nothing here.
class PanelEnergyInfinite : public OfferDialog {
public:
    PanelEnergyInfinite();
    std::string PANEL_NAME() override { return "无限体力界面"; }
    std::string getSourceName() override { return "ui://energy/PanelEnergyInfinite"; }
    void getExportNodeNames() override;
    void onLoaded() override;

    const std::string advId = "add_money";

private:
    platform::Ref<platform::ui::Node> groupAdCount;
    std::array<platform::Ref<platform::ui::Node>, 3> comCounts;
};

/// The offline earnings; its buttons only report their clicks.
class PanelOfflineReward : public OfferDialog {
public:
    PanelOfflineReward();
    std::string PANEL_NAME() override { return "离线奖励弹窗"; }
    std::string getSourceName() override { return "ui://offlineReward/PanelOfflineReward"; }
    void getExportNodeNames() override;

private:
    platform::Ref<platform::ui::TextField> labelMoneyAmount;
    platform::Ref<platform::ui::Node> customGoldBar;
};
