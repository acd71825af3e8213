#pragma once
// PanelGame: the main screen, the heads-up display over the stage for the whole run. The start-up opens
// it once when the loading screen hands over. It loads the stage (whose controller then takes over),
// starts the street's music, holds the joystick and moves the camera by its zoom slider. It carries the
// coin, voucher and reputation counters, shows the feature buttons by the buildings they wait for, with
// their badges and countdowns, the waiting random events, the word guides and the gain and loss pop-ups,
// and it is the one granter of the world's ride and unlimited-stack videos.

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

#include <optional>

#include "framework/ui/panel_base.h"
#include "platform/ui/button.h"
#include "platform/ui/group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"

namespace db_d {
struct stage_db;
struct scene_rep_unlock_map_db;
}  // namespace db_d
namespace platform::tween {
class Sequence;
}
class CustomJoyStick;
class CustomRepMain;
class CustomGoldBarMain;
class CustomAdPointBarMain;
class CustomHubEventTip;
class EventData;
struct AdvUserData;
struct ItemInfo;

struct PanelGameContext {
    int stageId = 0;
};

class PanelGame : public PanelBase {
public:
    PanelGame();
    std::string PANEL_NAME() override { return "游戏界面"; }
    std::string getSourceName() override { return "ui://main/PanelGame"; }
    void getExportNodeNames() override;
    void onPrepareData() override;
    void onAddPreLoadRes(TaskManager& task) override;
    void onWeight() override;
    void onLoaded() override;
    void Dispose() override;

    static constexpr const char* kPreloadWait = "preload_stage";
    static constexpr const char* kMainMusic = "3";
    static constexpr int64_t kRefreshMs = 1000;

    // The feature rows and the platform buttons.
    /// A row of hub_func_open_db is open unless it waits for a building not yet unlocked.
    static bool isHubFuncOpen(int row);
    void adaptHubFunc();
    void updateButtonState();
    void updateVideoShareStatus();
    /// Once a second: the ride and stacking countdowns and the badges.
    void refreshTimer();
    /// Some staff can be hired now, or a hireable kind's ability can be raised now.
    static bool canRecruit();
    /// Some decoration's next level is affordable now.
    static bool canDeco();
    void refreshEvent(const std::string& newEventId);
    /// The zoom slider moved: the camera slides along its rig's depth axis.
    void onChanged();
    /// End of a new player's opening: the camera back to the middle of the zoom, then the HUD.
    void onCameraTweenToOrigin();
    void showNormalUi();
    /// The map row of the current reputation level's eating area, or null.
    static const db_d::scene_rep_unlock_map_db* currentMapData();

    // State, in this order.
    platform::Ref<platform::GameObject> stageObject;
    int stageId = 0;
    const db_d::stage_db* stageData = nullptr;
    /// The map of the eating area open at the player's reputation level; null when no row names it.
    const db_d::scene_rep_unlock_map_db* mapData = nullptr;
    std::optional<PanelGameContext> ctx;
    platform::Ref<platform::tween::Sequence> buildingCameraWordSeq;
    glm::vec2 originPosComReduceMoneyTip{0};
    glm::vec2 originPosComReduceRepTip{0};
    std::vector<platform::Ref<CustomHubEventTip>> listEventTip;
    std::vector<glm::vec2> listEventTipPos;
    bool bPopedRecruitGuideTip = false;

    // Bound nodes.
    platform::Ref<CustomJoyStick> joystick;
    platform::Ref<platform::ui::Button> buttonQuest, buttonSign, buttonRecruit, buttonDeco, buttonSkin, buttonTakeaway,
        buttonShop;
    platform::Ref<CustomHubEventTip> customEventTip1, customEventTip2, customEventTip3;
    platform::Ref<platform::ui::Button> buttonStartGame;
    platform::Ref<platform::ui::Component> componentBuildWordGuide;
    platform::Ref<CustomRepMain> customRepMain;
    platform::Ref<CustomGoldBarMain> customGoldBar;
    platform::Ref<platform::ui::Slider> sliderCamera;
    platform::Ref<platform::ui::Button> buttonMakeSpeed;
    platform::Ref<platform::ui::Component> comJumpSingle;
    platform::Ref<platform::ui::Button> buttonRewardJump, buttonPrivacy, buttonPrivacy2, buttonLeisure,
        buttonVideoShare, buttonAddDesktop, buttonShare, buttonFavorite, buttonSetting, buttonLimitlessStack,
        buttonAddSpeed, buttonDebugShow;
    platform::Ref<CustomAdPointBarMain> customAdPoint;
    platform::Ref<platform::ui::Component> comMoneyTip, comReduceRepTip, comReduceMoneyTip;
    platform::Ref<platform::ui::Button> buttonVisitorGroup, buttonFund, buttonPrize, buttonRanking;
    platform::Ref<platform::ui::Group> groupBtnRight, groupEvent, groupPlatFunc, grouopSetting, groupBtnLeft;
    platform::Ref<platform::ui::TextField> labelSilderCamra;

    // Taps.
    void on_click_buttonQuest();
    void on_click_buttonSign();
    void on_click_buttonRecruit();
    void on_click_buttonDeco();
    void on_click_buttonSkin();
    void on_click_buttonTakeaway();
    void on_click_buttonShop();
    void on_click_buttonStartGame();
    void on_click_buttonMakeSpeed();
    void on_click_buttonRewardJump();
    void on_click_buttonPrivacy();
    void on_click_buttonPrivacy2();
    void on_click_buttonLeisure();
    void on_click_buttonVideoShare();
    void on_click_buttonAddDesktop();
    void on_click_buttonShare();
    void on_click_buttonFavorite();
    void on_click_buttonSetting();
    void on_click_buttonLimitlessStack();
    void on_click_buttonAddSpeed();
    void on_click_buttonDebugShow();
    void on_click_buttonVisitorGroup();
    void on_click_buttonFund();
    void on_click_buttonPrize();
    void on_click_buttonRanking();
    /// The dog house, which no button of this layout opens.
    void on_click_buttonDogHouse();

    static constexpr float kWordTipPop = 0.2f;
    static constexpr float kWordTipHold = 3.0f;

private:
    static platform::tween::Sequence& popAndHold(platform::Ref<platform::ui::Node> node);
    void loadStage();
    void seedPools();
    void initCamera();
    void initSlider();
    /// The main camera's depth axis in its own space (the unit z over its scale).
    static glm::vec3 cameraSlideAxis(const platform::GameObject& camera);
    void registerMessages();
    void adaptAddDesktop();
    void refreshRideBoost();
    void onEventTipClicked(const platform::Ref<CustomHubEventTip>& tip);
    void onShowHideHubButton();
    void onBuildingCameraWordGuide(const std::string& buildingId);
    void onTakeawayCustomerCame();
    void onMainRoleReceiveMoney(const EventData& payload);
    void onReduceItemCount(const ItemInfo& info);
    void onPlayerOnChefing();
    void onPlayerOffChefing();
    void onAdvShowSuc(const AdvUserData& data);
    void grantRide(const std::string& param);
    void grantLimitlessStack();

    /// Where the event group stood when the tips' positions were taken: the group moves with the screen's
    /// shape, and a rising tip ends where the group has carried its place.
    glm::vec2 eventGroupOrigin_{0};
    bool cameraReady_ = false;
    /// The make-speed button is shown, or on its way in: the player cooks at a stove.
    bool makeSpeedShown_ = false;
    std::string refreshTimerUid_;
    platform::Ref<platform::GameObject> timerOwner_;
};
