#pragma once
// PanelGame: the main screen, the heads-up display over the stage for the whole run. The start-up opens
// it once when the loading screen hands over. It loads the stage (whose controller then takes over and
// places the map of the player's reputation level), starts the street's music, holds the joystick and the
// camera's zoom slider, and ends a new player's opening by bringing the camera home and the HUD in. Its
// counters, feature buttons, tips and rewards come with the main screen's own rules.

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
class CustomJoyStick;
class CustomRepMain;
class CustomGoldBarMain;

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

    platform::Ref<platform::GameObject> stageObject;
    int stageId = 0;
    const db_d::stage_db* stageData = nullptr;
    /// The map of the eating area open at the player's reputation level; null when no row names it.
    const db_d::scene_rep_unlock_map_db* mapData = nullptr;
    std::optional<PanelGameContext> ctx;

    platform::Ref<CustomJoyStick> joystick;
    platform::Ref<platform::ui::Button> buttonStartGame;
    platform::Ref<platform::ui::Component> componentBuildWordGuide;
    platform::Ref<CustomRepMain> customRepMain;
    platform::Ref<CustomGoldBarMain> customGoldBar;
    platform::Ref<platform::ui::Slider> sliderCamera;
    platform::Ref<platform::ui::TextField> labelSilderCamra;
    platform::Ref<platform::ui::Group> groupBtnRight;
    platform::Ref<platform::ui::Group> groupBtnLeft;
    platform::Ref<platform::ui::Group> grouopSetting;
    platform::Ref<platform::ui::Group> groupEvent;

    void on_click_buttonStartGame();
    /// The zoom slider moved: the camera slides along its rig's depth axis.
    void onChanged();
    /// End of a new player's opening: the camera back to the middle of the zoom, then the HUD.
    void onCameraTweenToOrigin();
    void showNormalUi();

    /// The map row of the current reputation level's eating area, or null.
    static const db_d::scene_rep_unlock_map_db* currentMapData();

private:
    void loadStage();
    void seedPools();
    void initCamera();
    void initSlider();
    /// The main camera's depth axis in its own space (the unit z over its scale).
    static glm::vec3 cameraSlideAxis(const platform::GameObject& camera);
    bool cameraReady_ = false;
};
