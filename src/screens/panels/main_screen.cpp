/*
 * Runs the main play screen: it chooses the stage and map, brings them in, wires buttons and
 * messages, and drives the camera's zoom. onPrepareData finds the data rows and raises the wait,
 * onAddPreLoadRes names the prefabs from those rows, and onLoaded lifts the wait and sets up the
 * rest. The zoom needs both a main camera and the stage object, so initCamera is tried from
 * onLoaded and again when loadStage delivers. Slider and camera share one ratio, which is also
 * passed to mgrGame. Dispose takes down messages, timer and stage, and late callbacks test a Ref
 * to the panel first.
 */
#include "screens/panels/main_screen.h"

#include "channel/ads/adv_user_data.h"
#include "channel/mgr_sdk.h"
#include "channel/recording/video_recorder.h"
#include "channel/statistics/game_statistics.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/obj_extentions.h"
#include "framework/core/pool.h"
#include "framework/core/timer.h"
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
#include "framework/ui/screen_catalogue.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/tween/object_tweens.h"
#include "screens/widgets/hud/custom_gold_bar_main.h"
#include "screens/widgets/hud/custom_hub_event_tip.h"
#include "screens/widgets/hud/custom_rep_main.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_info.h"
#include "stage/items/item_store.h"

namespace ui = platform::ui;

namespace {
// Row key in the sound table; the row's file name becomes the click sound of buttonMakeSpeed.
constexpr const char* kMakeSpeedSound = "10055";
constexpr float kRepEffectSeconds = 0.3f;
constexpr float kRepEffectScale = 100;
constexpr float kDebugDelayGuided = 0.5f;   // seconds after load, guided start done
constexpr float kDebugDelayGuiding = 3.0f;  // the same while it runs
}  // namespace

PanelGame::PanelGame() { bShowMask = false; }

void PanelGame::getExportNodeNames() {
    // The strings are lookup keys, so odd spellings such as cc_labelSilderCamra must stay in step
    // with the names in the UI package.
    joystick = bindNode<CustomJoyStick>("cc_joystick");
    buttonQuest = bindNode<ui::Button>("cc_buttonQuest");
    buttonSign = bindNode<ui::Button>("cc_buttonSign");
    buttonRecruit = bindNode<ui::Button>("cc_buttonRecruit");
    buttonDeco = bindNode<ui::Button>("cc_buttonDeco");
    buttonSkin = bindNode<ui::Button>("cc_buttonSkin");
    buttonTakeaway = bindNode<ui::Button>("cc_buttonTakeaway");
    buttonShop = bindNode<ui::Button>("cc_buttonShop");
    customEventTip1 = bindNode<CustomHubEventTip>("cc_customEventTip1");
    customEventTip2 = bindNode<CustomHubEventTip>("cc_customEventTip2");
    customEventTip3 = bindNode<CustomHubEventTip>("cc_customEventTip3");
    buttonStartGame = bindNode<ui::Button>("cc_buttonStartGame");
    componentBuildWordGuide = bindNode<ui::Component>("cc_componentBuildWordGuide");
    customRepMain = bindNode<CustomRepMain>("cc_customRepMain");
    customGoldBar = bindNode<CustomGoldBarMain>("cc_customGoldBar");
    sliderCamera = bindNode<ui::Slider>("cc_sliderCamera");
    buttonMakeSpeed = bindNode<ui::Button>("cc_buttonMakeSpeed");
    comJumpSingle = bindNode<ui::Component>("cc_comJumpSingle");
    buttonRewardJump = bindNode<ui::Button>("cc_buttonRewardJump");
    buttonPrivacy = bindNode<ui::Button>("cc_buttonPrivacy");
    buttonPrivacy2 = bindNode<ui::Button>("cc_buttonPrivacy2");
    buttonLeisure = bindNode<ui::Button>("cc_buttonLeisure");
    buttonVideoShare = bindNode<ui::Button>("cc_buttonVideoShare");
    buttonAddDesktop = bindNode<ui::Button>("cc_buttonAddDesktop");
    buttonShare = bindNode<ui::Button>("cc_buttonShare");
    buttonFavorite = bindNode<ui::Button>("cc_buttonFavorite");
    buttonSetting = bindNode<ui::Button>("cc_buttonSetting");
    buttonLimitlessStack = bindNode<ui::Button>("cc_buttonLimitlessStack");
    buttonAddSpeed = bindNode<ui::Button>("cc_buttonAddSpeed");
    buttonDebugShow = bindNode<ui::Button>("cc_buttonDebugShow");
    customAdPoint = bindNode<CustomAdPointBarMain>("cc_customAdPoint");
    comMoneyTip = bindNode<ui::Component>("cc_comMoneyTip");
    comReduceRepTip = bindNode<ui::Component>("cc_comReduceRepTip");
    comReduceMoneyTip = bindNode<ui::Component>("cc_comReduceMoneyTip");
    buttonVisitorGroup = bindNode<ui::Button>("cc_buttonVisitorGroup");
    buttonFund = bindNode<ui::Button>("cc_buttonFund");
    buttonPrize = bindNode<ui::Button>("cc_buttonPrize");
    buttonRanking = bindNode<ui::Button>("cc_buttonRanking");
    groupBtnRight = bindNode<ui::Group>("cc_groupBtnRight");
    groupEvent = bindNode<ui::Group>("cc_groupEvent");
    groupPlatFunc = bindNode<ui::Group>("cc_groupPlatFunc");
    grouopSetting = bindNode<ui::Group>("cc_grouopSetting");
    groupBtnLeft = bindNode<ui::Group>("cc_groupBtnLeft");
    labelSilderCamra = bindNode<ui::TextField>("cc_labelSilderCamra");

    // The clicks are bound after the nodes because they use the refs filled above; a new button
    // needs a line in both blocks.
    bindClick(buttonQuest, &PanelGame::on_click_buttonQuest);
    bindClick(buttonSign, &PanelGame::on_click_buttonSign);
    bindClick(buttonRecruit, &PanelGame::on_click_buttonRecruit);
    bindClick(buttonDeco, &PanelGame::on_click_buttonDeco);
    bindClick(buttonSkin, &PanelGame::on_click_buttonSkin);
    bindClick(buttonTakeaway, &PanelGame::on_click_buttonTakeaway);
    bindClick(buttonShop, &PanelGame::on_click_buttonShop);
    bindClick(buttonStartGame, &PanelGame::on_click_buttonStartGame);
    bindClick(buttonMakeSpeed, &PanelGame::on_click_buttonMakeSpeed);
    bindClick(buttonRewardJump, &PanelGame::on_click_buttonRewardJump);
    bindClick(buttonPrivacy, &PanelGame::on_click_buttonPrivacy);
    bindClick(buttonPrivacy2, &PanelGame::on_click_buttonPrivacy2);
    bindClick(buttonLeisure, &PanelGame::on_click_buttonLeisure);
    bindClick(buttonVideoShare, &PanelGame::on_click_buttonVideoShare);
    bindClick(buttonAddDesktop, &PanelGame::on_click_buttonAddDesktop);
    bindClick(buttonShare, &PanelGame::on_click_buttonShare);
    bindClick(buttonFavorite, &PanelGame::on_click_buttonFavorite);
    bindClick(buttonSetting, &PanelGame::on_click_buttonSetting);
    bindClick(buttonLimitlessStack, &PanelGame::on_click_buttonLimitlessStack);
    bindClick(buttonAddSpeed, &PanelGame::on_click_buttonAddSpeed);
    bindClick(buttonDebugShow, &PanelGame::on_click_buttonDebugShow);
    bindClick(buttonVisitorGroup, &PanelGame::on_click_buttonVisitorGroup);
    bindClick(buttonFund, &PanelGame::on_click_buttonFund);
    bindClick(buttonPrize, &PanelGame::on_click_buttonPrize);
    bindClick(buttonRanking, &PanelGame::on_click_buttonRanking);
}

void PanelGame::onPrepareData() {
    // The pointer form of any_cast gives null for an empty context or one of another type, and ctx
    // then stays as it was.
    if (auto* given = std::any_cast<PanelGameContext>(&context)) ctx = *given;
    // A stage id in the record wins, then the current stage, then stage 1. A record with id 0
    // while the current stage is 3 gives 3; if the current stage is 0 as well, the result is 1.
    stageId = ctx && ctx->stageId != 0 ? ctx->stageId : mgrGame::getCurrStageId();
    if (stageId == 0) stageId = 1;
    stageData = db::get_stage_db(std::to_string(stageId));
    mapData = currentMapData();
    // The wait goes up before the preload and is taken down under the same key at the start of
    // onLoaded.
    Director::showWait(kPreloadWait);
}

const db_d::scene_rep_unlock_map_db* PanelGame::currentMapData() {
    // Two lookups: the current reputation level gives a row, and that row's unlockEatAreaIndex is
    // the key of the map row. Without a level row the result is null, which onAddPreLoadRes takes
    // as nothing to preload.
    auto* level = db::get_bbq_reputation_db(std::to_string(mgrGame::getCurrRepId()));
    return level ? db::get_scene_rep_unlock_map_db(std::to_string(level->unlockEatAreaIndex)) : nullptr;
}

void PanelGame::onAddPreLoadRes(TaskManager& task) {
    // The map and the stage are loaded while the wait covers the screen, so both stand on the first frame
    // the screen shows. Without a map row nothing is preloaded; the stage still loads once shown.
    if (!mapData) return;
    task.addPrefab(mapData->prefabNative);
    // The same prefab path that loadStage asks for later, so the two must stay alike for the
    // preload to be of use.
    if (stageData) task.addPrefab(stageData->prefab);
}

// The gain and loss pop-ups keep to the edges of the counters they stand beside.
void PanelGame::onWeight() {
    for (auto* node :
         std::initializer_list<ui::Node*>{groupBtnRight.tryGet(), sliderCamera.tryGet(), labelSilderCamra.tryGet(),
                                          customGoldBar.tryGet(), comMoneyTip.tryGet(), comReduceMoneyTip.tryGet()})
        if (node) ObjExtentions::WidgetRight(*node);
    for (auto* node :
         std::initializer_list<ui::Node*>{groupBtnLeft.tryGet(), customRepMain.tryGet(), grouopSetting.tryGet(),
                                          groupEvent.tryGet(), comReduceRepTip.tryGet()})
        if (node) ObjExtentions::WidgetLeft(*node);
}

void PanelGame::onLoaded() {
    Director::hideWait(kPreloadWait);
    mgrSound::playMusicById(kMainMusic, true);
    if (auto store = mItem::Inst())
        mgrSdk::setHeadlineIMRankData(std::to_string(store->getItemAmount(ITEM_ID::REPUTATION)), 0, 0, "none");
    // The start of play only measures time within the run.
    mgrGame::_beginTime() = Tools::runSecond();
    // The places are noted before registerMessages, so no message handler of this screen can have
    // moved the nodes yet.
    if (comReduceMoneyTip) originPosComReduceMoneyTip = comReduceMoneyTip->position();
    if (comReduceRepTip) originPosComReduceRepTip = comReduceRepTip->position();
    listEventTip = {customEventTip1, customEventTip2, customEventTip3};
    listEventTipPos.clear();
    // A missing tip still gets an entry, so that an index into listEventTipPos always means the
    // same tip as in listEventTip.
    for (auto& tip : listEventTip) listEventTipPos.push_back(tip ? tip->position() : glm::vec2(0));
    if (groupEvent) eventGroupOrigin_ = groupEvent->position();
    // Handlers are registered before loadStage below, so messages sent while the stage is being
    // set up already reach this screen.
    registerMessages();
    refreshEvent("");
    adaptHubFunc();
    updateButtonState();
    if (auto* rep = customRepMain.tryGet()) {
        platform::Ref<PanelGame> self(this);
        // The counter widget keeps this function, so it holds a Ref and tests it instead of
        // relying on the panel still being there. It answers true even when the panel is gone and
        // no effect is added.
        rep->adddEffectFunc = [self](const std::string& path, float rotation, platform::Ref<ui::Graph> holder) {
            if (auto* panel = self.tryGet())
                panel->addEffect2(path, holder, kRepEffectSeconds, kRepEffectScale, rotation);
            return true;
        };
    }
    if (mgrGame::isAllStageGuideCompleted() && buttonMakeSpeed)
        if (auto tip = buttonMakeSpeed->findChild("tip")) tip->setVisible(false);
    if (auto* sound = db::get_sound_db(kMakeSpeedSound); sound && buttonMakeSpeed)
        buttonMakeSpeed->clickSound = sound->fileName;
    loadStage();
    // Only a stage with a data row is counted as started; loadStage logs the missing row.
    if (stageData) GameStatistics::statisOnStageStart(std::to_string(stageData->pointId), "0");
    seedPools();
    // Called once directly, so the first values do not have to wait for a whole period of the
    // timer loop set up below.
    refreshTimer();
    platform::Ref<PanelGame> self(this);
    TimerDataStruct refresh;
    refresh.dur = kRefreshMs;
    // A screen is a UI node, not a scene object; this object stands for it in the stage's timer loop.
    timerOwner_ = platform::Engine::current().scene().create("PanelGameTimers");
    refresh.caller = timerOwner_;
    refresh.timerCall = [self] {
        if (auto* panel = self.tryGet()) panel->refreshTimer();
    };
    // The uid is kept because Dispose needs it to stop the loop; it stays empty if the screen
    // closes before getting here.
    refreshTimerUid_ = mgrGame::addTimerLoopCall(std::move(refresh));
    // Each function captures its own tip, so the one handler onEventTipClicked learns which tip
    // was clicked.
    for (auto& tip : listEventTip)
        if (tip)
            ExportViewTool::bindClickFunc(tip, [self, tip] {
                if (auto* panel = self.tryGet()) panel->onEventTipClicked(tip);
            });
    // Does nothing if the load callback in loadStage has already made the camera ready.
    initCamera();
    initSlider();
    if (db::rcf_db().b_click_setting_show_debug == 1) {
        // The button appears 0.5 s after loading when all stage guides are completed, and after 3
        // s otherwise.
        float delay = mgrGame::isAllStageGuideCompleted() ? kDebugDelayGuided : kDebugDelayGuiding;
        Timer::callLater(
            delay,
            [self] {
                auto* panel = self.tryGet();
                if (!panel) return;
                // The setting is read again here, since it may have changed while the delay ran.
                if (panel->buttonDebugShow)
                    panel->buttonDebugShow->setVisible(db::rcf_db().b_click_setting_show_debug == 1);
                // This screen also listens to the message it sends here, through
                // onShowHideHubButton.
                QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_SHOW_HIDE_HUB_BUTTON);
            },
            self);
    }
}

void PanelGame::registerMessages() {
    using Self = PanelGame;
    // The panel is registered as the owner of every handler, which lets the one RemoveEvent call
    // in Dispose drop them all. The handlers capture nothing and receive the panel as their first
    // argument.
    auto on = [this](const char* id, auto handler) { QZEventDispatcher::RegisterEvent(id, *this, handler); };
    on(BASE_MSG::START_ENERGY_INFINITE, [](Self&, const EventData&) {});
    on(BASE_MSG::ADV_SHOW_SUC, [](Self& self, const EventData& e) {
        // as gives a pointer that is tested before use, so an event without this kind of data is
        // ignored.
        if (auto* data = e.as<AdvUserData>()) self.onAdvShowSuc(*data);
    });
    on(BASE_MSG::MSG_JOY_STICKER_BEGIN, [](Self& self, const EventData&) {
        if (auto* button = self.buttonStartGame.tryGet()) button->setVisible(false);
    });
    on(BASE_MSG::MSG_UNLOCK_NEW_BUIDING, [](Self& self, const EventData&) { self.adaptHubFunc(); });
    on(BASE_MSG::MSG_BUILDING_CAMERA_WORD_GUIDE,
       [](Self& self, const EventData& e) { self.onBuildingCameraWordGuide(e.text()); });
    on(BASE_MSG::SDK_GET_SHORTCUT_STATE_SUC, [](Self& self, const EventData&) { self.adaptAddDesktop(); });
    on(BASE_MSG::SDK_INSTALL_SHORTCUT_SUC, [](Self& self, const EventData&) { self.updateButtonState(); });
    on(BASE_MSG::MSG_MAIN_ROLE_RECEIVE_MONEY, [](Self& self, const EventData& e) { self.onMainRoleReceiveMoney(e); });
    on(BASE_MSG::MSG_REDUCE_ITEM_COUNT, [](Self& self, const EventData& e) {
        if (auto* info = e.as<ItemInfo>()) self.onReduceItemCount(*info);
    });
    on(BASE_MSG::VIDEO_RECORDER_STATUS_CHANGED, [](Self& self, const EventData&) { self.updateButtonState(); });
    on(BASE_MSG::RANDOM_EVENT_ADD, [](Self& self, const EventData& e) { self.refreshEvent(e.text()); });
    on(BASE_MSG::RANDOM_EVENT_REMOVE, [](Self& self, const EventData&) { self.refreshEvent(""); });
    on(BASE_MSG::MSG_MAIN_CAMERA_TWEEN_TO_ORIGIN, [](Self& self, const EventData&) { self.onCameraTweenToOrigin(); });
    on(BASE_MSG::MSG_PLAYER_ON_CHEFING, [](Self& self, const EventData&) { self.onPlayerOnChefing(); });
    on(BASE_MSG::MSG_PLAYER_OFF_CHEFING, [](Self& self, const EventData&) { self.onPlayerOffChefing(); });
    on(BASE_MSG::VIDEO_RECORDER_ACTION_CHANGED, [](Self& self, const EventData&) { self.updateVideoShareStatus(); });
    on(BASE_MSG::MSG_SHOW_HIDE_HUB_BUTTON, [](Self& self, const EventData&) { self.onShowHideHubButton(); });
    on(BASE_MSG::ADD_FAVORITE_SUCCESS, [](Self& self, const EventData&) {
        if (auto* button = self.buttonFavorite.tryGet()) button->setVisible(false);
    });
    on(BASE_MSG::MSG_TAKEAWAY_NEW_CUSSTOMER_COMED, [](Self& self, const EventData&) { self.onTakeawayCustomerCame(); });
    on(BASE_MSG::ADV_GEN_EAT_CUSTOMER, [](Self&, const EventData&) {
        // Customers from an advert touch the hub buttons only while the debug setting is on.
        if (db::rcf_db().b_click_setting_show_debug == 1)
            QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_SHOW_HIDE_HUB_BUTTON);
    });
}

// The coin and progress-bar templates, one of each parked in the pool, so that the first pile and the first
// bar cost no load.
void PanelGame::seedPools() {
    auto seed = [](const std::string& path, const char* key) {
        // The callback captures the key and not the panel, so it still fills the pool if the
        // screen closes during the load. Only the pointer is kept, so the key's text must outlive
        // the load.
        mgrDownload::loadRes<PrefabAsset>(
            path,
            [key](std::shared_ptr<PrefabAsset> asset) {
                // A failed load leaves the pool without its first object and changes nothing else.
                if (!asset) return;
                auto copy = platform::Engine::current().scene().instantiate(asset->prefab);
                copy->setParent({}, true);
                // Switched off before it goes into the pool, so the parked copy does not show or
                // act in the scene.
                copy->setActive(false);
                Pool::Inst().putByKey(key, copy);
            },
            0);
    };
    seed(mgrGame::pathPrefabProgressObject, POOL_KEY_TYPE::ProgressObject);
    seed(mgrGame::pathPrefabQian, POOL_KEY_TYPE::qian);
}

// The direction of the zoom, with each part divided by the camera's local scale: a z scale of 2
// gives (0, 0, 0.5), so the camera covers half the local distance. A scale of 0 counts as 1 to
// avoid dividing by zero. initCamera, onChanged and onCameraTweenToOrigin must all use this same
// axis, or their positions would not agree.
glm::vec3 PanelGame::cameraSlideAxis(const platform::GameObject& camera) {
    glm::vec3 scale = camera.localScale();
    auto safe = [](float s) { return s == 0 ? 1.0f : s; };
    return glm::vec3(0, 0, 1) / glm::vec3(safe(scale.x), safe(scale.y), safe(scale.z));
}

// The camera's place as the stage put it is the middle of the zoom range. The stage normally stands before
// this runs (its content is preloaded); otherwise this runs again once it does.
void PanelGame::initCamera() {
    // Must run only once, because the origin is worked out from the camera's present place. With
    // the slider at 0.25, onChanged leaves the camera a quarter of the range from where the stage
    // put it, and a second run would take that as the middle and shift the whole range.
    if (cameraReady_) return;
    auto camera = platform::render::Camera::main();
    // Returns without setting cameraReady_, so a later call can try again.
    if (!camera || !stageObject) return;
    cameraReady_ = true;
    auto& object = camera->gameObject();
    // The origin is the end of the range, half the move distance along the axis from the stage's
    // placing. Subtracting distance times ratio then gives that placing at ratio 0.5, and half the
    // distance to either side of it at 0 and 1.
    mgrGame::cameraOriginPos() =
        object.localPosition() + cameraSlideAxis(object) * mgrGame::CMAREA_MOVE_DISTANCE * 0.5f;
    // Puts the camera where the slider already stands, since a slider change before this point
    // could only store the ratio.
    onChanged();
}

void PanelGame::initSlider() {
    auto* slider = sliderCamera.tryGet();
    // The flag decides between two starts. If it is set, the controls stay visible and the zoom
    // starts in the middle. If not, the controls are hidden and the zoom starts at a quarter;
    // onCameraTweenToOrigin later moves to the middle, marks the player and shows the slider,
    // start button and both button groups.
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
        // Added after the value and range are set, so the setup above does not run the handler;
        // the direct call below applies the result once.
        slider->onChanged().add(platform::Ref<platform::Handled>(self), [self](ui::EventContext&) {
            if (auto* panel = self.tryGet()) panel->onChanged();
        });
    }
    // Also needed without a slider: the ratio then falls back to 0.25 and still reaches mgrGame,
    // the camera and the label.
    onChanged();
}

void PanelGame::onChanged() {
    auto camera = platform::render::Camera::main();
    auto* slider = sliderCamera.tryGet();
    // The value is divided by the maximum to give a ratio from 0 to 1; the test for a zero maximum
    // prevents a division by zero.
    float ratio = slider && slider->max() != 0 ? static_cast<float>(slider->value() / slider->max()) : 0.25f;
    mgrGame::setCustomCameraAppendDistanceRatio(ratio);
    // Until initCamera has stored the origin there is nothing to measure from, so only the ratio
    // and the label are updated.
    if (camera && cameraReady_) {
        auto& object = camera->gameObject();
        object.setLocalPosition(mgrGame::cameraOriginPos() -
                                cameraSlideAxis(object) * mgrGame::CMAREA_MOVE_DISTANCE * ratio);
    }
    // The middle of the range reads as 100%: ratio 0.25 shows 50%, 0.5 shows 100% and 1 shows
    // 200%. Fractions are rounded down.
    if (auto* label = labelSilderCamra.tryGet())
        label->setText(std::to_string(static_cast<int>(std::floor(ratio * 200))) + "%");
}

void PanelGame::onCameraTweenToOrigin() {
    auto* slider = sliderCamera.tryGet();
    // The ratio that onChanged would work out for a slider value of 0.5, so with a maximum of 1 it
    // is 0.5. The camera's end place and the slider set in finish therefore agree.
    float ratio = 0.5f / static_cast<float>(slider && slider->max() != 0 ? slider->max() : 1.0);
    mgrGame::setCustomCameraAppendDistanceRatio(ratio);
    platform::Ref<PanelGame> self(this);
    // Runs after the camera's move, or at once if there is no camera, so the stage guide starts
    // either way. The panel may close during the move, hence the test of the Ref.
    auto finish = [self] {
        auto* panel = self.tryGet();
        if (!panel) return;
        // The slider follows only when the move is over, because a slider change places the camera
        // directly through onChanged and would cut the tween short.
        if (auto* s = panel->sliderCamera.tryGet()) s->setValue(0.5);
        mgrGame::markFirstGuidePlayer();
        panel->showNormalUi();
        // Sent last, so the guide starts with the player already marked and the controls visible.
        QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_START_NORMAL_STAGE_GUIDE);
    };
    auto camera = platform::render::Camera::main();
    if (!camera) {
        finish();
        return;
    }
    auto& object = camera->gameObject();
    // The same formula as in onChanged; a change to one has to be made in the other.
    glm::vec3 to = mgrGame::cameraOriginPos() - cameraSlideAxis(object) * mgrGame::CMAREA_MOVE_DISTANCE * ratio;
    platform::tween::moveLocal(camera->object(), to, 0.5).onComplete(finish);
}

void PanelGame::showNormalUi() {
    // The counterpart of the hiding in initSlider.
    for (auto* node : std::initializer_list<ui::Node*>{sliderCamera.tryGet(), buttonStartGame.tryGet(),
                                                       groupBtnRight.tryGet(), groupBtnLeft.tryGet()})
        if (node) node->setVisible(true);
}

void PanelGame::loadStage() {
    // Without a row or a prefab path the screen stays open with no stage, and initCamera never
    // gets past its test for stageObject.
    if (!stageData || stageData->prefab.empty()) {
        platform::logError("PanelGame: stage {} has no content", stageId);
        return;
    }
    platform::Ref<PanelGame> self(this);
    mgrDownload::loadRes<PrefabAsset>(
        stageData->prefab,
        [self](std::shared_ptr<PrefabAsset> asset) {
            auto* panel = self.tryGet();
            // Tested before the prefab is instantiated, so a screen closed during the load leaves
            // no stage behind in the scene.
            if (!panel || !asset) return;
            panel->stageObject = platform::Engine::current().scene().instantiate(asset->prefab);
            // Comes after stageObject is set, because initCamera gives up without it.
            panel->initCamera();
        },
        0);
}

void PanelGame::Dispose() {
    PanelBase::Dispose();
    removeAllEffects();
    // Removes every handler that registerMessages added under this panel.
    QZEventDispatcher::RemoveEvent(*this);
    mgrVideoRecorder::stopRecordGameVideo();
    // The uid, the timer owner and the stage are each tested because the screen can be disposed
    // before onLoaded or the stage load has set them.
    if (!refreshTimerUid_.empty()) mgrGame::stopTimerLoop(refreshTimerUid_);
    if (timerOwner_) ObjExtentions::DestorySelf(timerOwner_);
    // The stage belongs to this screen and goes with it; the handle is then reset so that a second
    // Dispose finds nothing to destroy.
    if (stageObject) ObjExtentions::DestorySelf(stageObject);
    stageObject.reset();
    // The joystick's direction is static and outlives the screen, so it is ended here to keep a
    // held direction from carrying on after closing.
    JoyStick::endDir();
    JoyStick::activeDir() = false;
}

namespace {
// The constructor of this object does the registering during static initialisation. The function
// opens the panel without a record, so onPrepareData falls back to the current stage, or to stage
// 1.
const ScreenCatalogue::Registration sample{"PanelGame", [] { Director::openPanel<PanelGame>(); }};
}  // namespace
