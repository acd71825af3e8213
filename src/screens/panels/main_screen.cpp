#include "screens/panels/main_screen.h"

#include "framework/ui/director.h"
#include "framework/ui/screen_catalogue.h"

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/obj_extentions.h"
#include "framework/data/db.h"
#include "framework/input/custom_joy_stick.h"
#include "framework/input/joy_stick.h"
#include "framework/loading/download_queue.h"
#include "framework/loading/loaded_asset.h"
#include "framework/loading/task_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/director.h"
#include "framework/ui/export_view_tool.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "screens/widgets/hud/custom_gold_bar_main.h"
#include "screens/widgets/hud/custom_rep_main.h"
#include "stage/game/mgr_game.h"

namespace ui = platform::ui;

PanelGame::PanelGame() { bShowMask = false; }

void PanelGame::getExportNodeNames() {
    joystick = bindNode<CustomJoyStick>("cc_joystick");
    buttonStartGame = bindNode<ui::Button>("cc_buttonStartGame");
    componentBuildWordGuide = bindNode<ui::Component>("cc_componentBuildWordGuide");
    customRepMain = bindNode<CustomRepMain>("cc_customRepMain");
    customGoldBar = bindNode<CustomGoldBarMain>("cc_customGoldBar");
    sliderCamera = bindNode<ui::Slider>("cc_sliderCamera");
    labelSilderCamra = bindNode<ui::TextField>("cc_labelSilderCamra");
    groupBtnRight = bindNode<ui::Group>("cc_groupBtnRight");
    groupBtnLeft = bindNode<ui::Group>("cc_groupBtnLeft");
    grouopSetting = bindNode<ui::Group>("cc_grouopSetting");
    groupEvent = bindNode<ui::Group>("cc_groupEvent");
    bindClick(buttonStartGame, &PanelGame::on_click_buttonStartGame);
}

void PanelGame::onPrepareData() {
    if (auto* given = std::any_cast<PanelGameContext>(&context)) ctx = *given;
    stageId = ctx && ctx->stageId != 0 ? ctx->stageId : mgrGame::getCurrStageId();
    if (stageId == 0) stageId = 1;
    stageData = db::get_stage_db(std::to_string(stageId));
    mapData = currentMapData();
    Director::showWait(kPreloadWait);
}

const db_d::scene_rep_unlock_map_db* PanelGame::currentMapData() {
    auto* level = db::get_bbq_reputation_db(std::to_string(mgrGame::getCurrRepId()));
    return level ? db::get_scene_rep_unlock_map_db(std::to_string(level->unlockEatAreaIndex)) : nullptr;
}

void PanelGame::onAddPreLoadRes(TaskManager& task) {
    // The map and the stage are loaded while the wait covers the screen, so both stand on the first frame
    // the screen shows. Without a map row nothing is preloaded; the stage still loads once shown.
    if (!mapData) return;
    task.addPrefab(mapData->prefabNative);
    if (stageData) task.addPrefab(stageData->prefab);
}

void PanelGame::onWeight() {
    for (auto* node : std::initializer_list<ui::Node*>{groupBtnRight.tryGet(), sliderCamera.tryGet(),
                                                       labelSilderCamra.tryGet(), customGoldBar.tryGet()})
        if (node) ObjExtentions::WidgetRight(*node);
    for (auto* node : std::initializer_list<ui::Node*>{groupBtnLeft.tryGet(), customRepMain.tryGet(),
                                                       grouopSetting.tryGet(), groupEvent.tryGet()})
        if (node) ObjExtentions::WidgetLeft(*node);
}

void PanelGame::onLoaded() {
    Director::hideWait(kPreloadWait);
    mgrSound::playMusicById(kMainMusic, true);
    QZEventDispatcher::RegisterEvent(BASE_MSG::MSG_JOY_STICKER_BEGIN, *this, [](PanelGame& self, const EventData&) {
        if (auto* button = self.buttonStartGame.tryGet()) button->setVisible(false);
    });
    if (!mgrGame::isFirstGuidePlayer()) {
        for (auto* node :
             std::initializer_list<ui::Node*>{sliderCamera.tryGet(), labelSilderCamra.tryGet(),
                                              buttonStartGame.tryGet(), groupBtnRight.tryGet(), groupBtnLeft.tryGet()})
            if (node) node->setVisible(false);
    }
    loadStage();
}

void PanelGame::loadStage() {
    if (!stageData || stageData->prefab.empty()) {
        platform::logError("PanelGame: stage {} has no content", stageId);
        return;
    }
    platform::Ref<PanelGame> self(this);
    mgrDownload::loadRes<PrefabAsset>(
        stageData->prefab,
        [self](std::shared_ptr<PrefabAsset> asset) {
            auto* panel = self.tryGet();
            if (!panel || !asset) return;
            panel->stageObject = platform::Engine::current().scene().instantiate(asset->prefab);
            panel->showMap();
        },
        0);
}

void PanelGame::showMap() {
    if (!mapData || mapData->prefabNative.empty() || !stageObject) return;
    platform::Ref<PanelGame> self(this);
    mgrDownload::loadRes<PrefabAsset>(
        mapData->prefabNative,
        [self](std::shared_ptr<PrefabAsset> asset) {
            auto* panel = self.tryGet();
            if (!panel || !asset || !panel->stageObject || panel->mapObject) return;
            panel->mapObject = platform::Engine::current().scene().instantiate(asset->prefab, panel->stageObject);
        },
        0);
}

void PanelGame::on_click_buttonStartGame() {
    ExportViewTool::logClick("buttonStartGame");
    if (buttonStartGame) buttonStartGame->setVisible(false);
}

void PanelGame::Dispose() {
    QZEventDispatcher::RemoveEvent(*this);
    PanelBase::Dispose();
    if (stageObject) ObjExtentions::DestorySelf(stageObject);
    stageObject.reset();
    mapObject.reset();
    JoyStick::endDir();
    JoyStick::activeDir() = false;
}

namespace {
const ScreenCatalogue::Registration sample{"PanelGame", [] { Director::openPanel<PanelGame>(); }};
}  // namespace
