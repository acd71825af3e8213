#include "screens/panels/main_screen.h"

#include "framework/ui/director.h"
#include "framework/ui/screen_catalogue.h"

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/obj_extentions.h"
#include "framework/core/pool.h"
#include "framework/core/tools.h"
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
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/tween/object_tweens.h"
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
    // The start of play only measures time within the run.
    mgrGame::_beginTime() = Tools::runSecond();
    QZEventDispatcher::RegisterEvent(BASE_MSG::MSG_JOY_STICKER_BEGIN, *this, [](PanelGame& self, const EventData&) {
        if (auto* button = self.buttonStartGame.tryGet()) button->setVisible(false);
    });
    QZEventDispatcher::RegisterEvent(BASE_MSG::MSG_MAIN_CAMERA_TWEEN_TO_ORIGIN, *this,
                                     [](PanelGame& self, const EventData&) { self.onCameraTweenToOrigin(); });
    loadStage();
    seedPools();
    initCamera();
    initSlider();
}

// The coin and progress-bar templates, one of each parked in the pool, so that the first pile and the first
// bar cost no load.
void PanelGame::seedPools() {
    auto seed = [](const std::string& path, const char* key) {
        mgrDownload::loadRes<PrefabAsset>(
            path,
            [key](std::shared_ptr<PrefabAsset> asset) {
                if (!asset) return;
                auto copy = platform::Engine::current().scene().instantiate(asset->prefab);
                copy->setParent({}, true);
                copy->setActive(false);
                Pool::Inst().putByKey(key, copy);
            },
            0);
    };
    seed(mgrGame::pathPrefabProgressObject, POOL_KEY_TYPE::ProgressObject);
    seed(mgrGame::pathPrefabQian, POOL_KEY_TYPE::qian);
}

glm::vec3 PanelGame::cameraSlideAxis(const platform::GameObject& camera) {
    glm::vec3 scale = camera.localScale();
    auto safe = [](float s) { return s == 0 ? 1.0f : s; };
    return glm::vec3(0, 0, 1) / glm::vec3(safe(scale.x), safe(scale.y), safe(scale.z));
}

// The camera's place as the stage put it is the middle of the zoom range. The stage normally stands before
// this runs (its content is preloaded); otherwise this runs again once it does.
void PanelGame::initCamera() {
    if (cameraReady_) return;
    auto camera = platform::render::Camera::main();
    if (!camera || !stageObject) return;
    cameraReady_ = true;
    auto& object = camera->gameObject();
    mgrGame::cameraOriginPos() =
        object.localPosition() + cameraSlideAxis(object) * mgrGame::CMAREA_MOVE_DISTANCE * 0.5f;
    onChanged();
}

void PanelGame::initSlider() {
    auto* slider = sliderCamera.tryGet();
    if (mgrGame::isFirstGuidePlayer()) {
        if (slider) slider->setValue(0.5);
    } else {
        for (auto* node :
             std::initializer_list<ui::Node*>{sliderCamera.tryGet(), labelSilderCamra.tryGet(),
                                              buttonStartGame.tryGet(), groupBtnRight.tryGet(), groupBtnLeft.tryGet()})
            if (node) node->setVisible(false);
        if (slider) slider->setValue(0.25);
    }
    if (slider) {
        slider->setRange(0, 1);
        platform::Ref<PanelGame> self(this);
        slider->onChanged().add(platform::Ref<platform::Handled>(self), [self](ui::EventContext&) {
            if (auto* panel = self.tryGet()) panel->onChanged();
        });
    }
    onChanged();
}

void PanelGame::onChanged() {
    auto camera = platform::render::Camera::main();
    auto* slider = sliderCamera.tryGet();
    float ratio = slider && slider->max() != 0 ? static_cast<float>(slider->value() / slider->max()) : 0.25f;
    mgrGame::setCustomCameraAppendDistanceRatio(ratio);
    if (camera && cameraReady_) {
        auto& object = camera->gameObject();
        object.setLocalPosition(mgrGame::cameraOriginPos() -
                                cameraSlideAxis(object) * mgrGame::CMAREA_MOVE_DISTANCE * ratio);
    }
    if (auto* label = labelSilderCamra.tryGet())
        label->setText(std::to_string(static_cast<int>(std::floor(ratio * 200))) + "%");
}

void PanelGame::onCameraTweenToOrigin() {
    auto* slider = sliderCamera.tryGet();
    float ratio = 0.5f / static_cast<float>(slider && slider->max() != 0 ? slider->max() : 1.0);
    mgrGame::setCustomCameraAppendDistanceRatio(ratio);
    platform::Ref<PanelGame> self(this);
    auto finish = [self] {
        auto* panel = self.tryGet();
        if (!panel) return;
        if (auto* s = panel->sliderCamera.tryGet()) s->setValue(0.5);
        mgrGame::markFirstGuidePlayer();
        panel->showNormalUi();
        QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_START_NORMAL_STAGE_GUIDE);
    };
    auto camera = platform::render::Camera::main();
    if (!camera) {
        finish();
        return;
    }
    auto& object = camera->gameObject();
    glm::vec3 to = mgrGame::cameraOriginPos() - cameraSlideAxis(object) * mgrGame::CMAREA_MOVE_DISTANCE * ratio;
    platform::tween::moveLocal(camera->object(), to, 0.5).onComplete(finish);
}

void PanelGame::showNormalUi() {
    for (auto* node : std::initializer_list<ui::Node*>{sliderCamera.tryGet(), buttonStartGame.tryGet(),
                                                       groupBtnRight.tryGet(), groupBtnLeft.tryGet()})
        if (node) node->setVisible(true);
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
            panel->initCamera();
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
    JoyStick::endDir();
    JoyStick::activeDir() = false;
}

namespace {
const ScreenCatalogue::Registration sample{"PanelGame", [] { Director::openPanel<PanelGame>(); }};
}  // namespace
