#pragma once
// PanelRecruit: the staff screen. Four tabs (waiter, kitchen hand, chef and the boss himself) show one
// role at a time: for staff its head count against the cap and a recruit button, for every role the two
// shared ability levels (speed and stack) with an upgrade for coins, or for a video when the coins are
// short, and the role's model turning in the middle. Closing it resumes the stage with
// "assistant_recruit_trigger", however it was opened.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/event_data.h"
#include "framework/ui/panel_base.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/graph.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "platform/ui/loader.h"
#include "platform/ui/text_field.h"

namespace db_d {
struct role_db;
}
class CustomGoldBarMain;

class PanelRecruit : public PanelBase {
public:
    static constexpr const char* kPauseReason = "assistant_recruit_trigger";
    static constexpr const char* kAdSpeed = "ad_ablity_upgrade_speed";
    static constexpr const char* kAdStack = "ad_ablity_upgrade_stack";

    PanelRecruit();
    std::string PANEL_NAME() override { return "招聘界面"; }
    std::string getSourceName() override { return "ui://recruit/PanelRecruit"; }
    void getExportNodeNames() override;
    void onWeight() override;
    void onLoaded() override;
    void Dispose() override;

    /// The roles that have a tab: not hired by video, of the four kinds, by descending sortId, then id.
    void initData();
    const db_d::role_db* getCurrTypeRoleData() const;
    void refreshUi(bool bAdStatics);
    /// Whether one more of the current role can be recruited for coins now (the recruit button's badge).
    bool canRecruit() const;

    void on_click_buttonBack();
    void on_click_buttonTab01Normal();
    void on_click_buttonTab02Normal();
    void on_click_buttonTab03Normal();
    void on_click_buttonTab04Normal();
    void on_click_buttonTab01Select();
    void on_click_buttonTab02Select();
    void on_click_buttonTab03Select();
    void on_click_buttonTab04Select();
    void on_click_buttonUpgradeSpeed();
    void on_click_buttonUpgradeStack();
    void on_click_buttonUpgradeSpeedAd();
    void on_click_buttonUpgradeStackAd();
    void on_click_buttonRecruit();
    void on_click_buttonSkin();

    // Fields, in their order.
    std::vector<const db_d::role_db*> recruitArr;
    int currAssistantType = 1;  // the boss's tab when the screen opens
    bool bLastRoleIsMainRole = false;
    std::string lastMainRolePrefab;
    std::optional<std::string> lastRoleCountDataId;
    platform::Ref<platform::GameObject> bossItem;
    platform::Ref<platform::GameObject> warpper;  // the object the graph shows the model from

    // Bound nodes.
    platform::Ref<platform::ui::Image> imageRoleBgWaiterOut, imageRoleBgWaiterIn, imageRoleBgChef, imageRoleBgBoss;
    platform::Ref<platform::ui::Image> imageMaxStackLevelFlag, imageChefSpeedIcon, imageMaxSpeedLevelFlag;
    platform::Ref<CustomGoldBarMain> customGoldBar;
    platform::Ref<platform::ui::Button> buttonRecruit, buttonSkin;
    platform::Ref<platform::ui::Button> buttonUpgradeStack, buttonUpgradeStackAd, buttonUpgradeSpeed,
        buttonUpgradeSpeedAd;
    platform::Ref<platform::ui::Button> buttonTab04Select, buttonTab04Normal, buttonTab03Select, buttonTab03Normal;
    platform::Ref<platform::ui::Button> buttonTab02Select, buttonTab02Normal, buttonTab01Normal, buttonTab01Select;
    platform::Ref<platform::ui::Button> buttonBack;
    platform::Ref<platform::ui::Loader> loaderRoleIcon;
    platform::Ref<platform::ui::TextField> textRoleName, textCarryLvTitle, textCarryLv, textCarryTitle, textCarryCount;
    platform::Ref<platform::ui::TextField> textNextCarryCountTitle, textNextCarryCountAdd, textSpeedLvTitle,
        textSpeedLv;
    platform::Ref<platform::ui::TextField> textSpeedTitle, textSpeedCount, textNextSpeedCountTitle;
    platform::Ref<platform::ui::TextField> textNextSpeedCountAdd, textRoleCount;
    platform::Ref<platform::ui::Group> groupPlayerWish, groupAssCount;
    platform::Ref<platform::ui::Graph> graphRoleHolder;

private:
    void selectType(int roleType);
    void adaptTabBtn();
    void adaptRoleInfo();
    void adaptAbilities(bool bAdStatics);
    void adaptRoleShape(bool bMainRole, int roleId);
    void onModelArrived(int requestId, platform::Ref<platform::GameObject> model);
    void onMsgAdvShow(const EventData& data);
    void onMsgSkinChanged();
    void upgrade(int ablityId);
    void watchUpgradeVideo(const char* adName);

    int modelRequestId_ = 0;  // only the latest request's model is shown
};
