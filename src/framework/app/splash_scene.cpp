/*
 * Loads what the game needs before its first screen and then prepares the way to that screen.
 * getTaskManager queues the steps; a step receives a done callback and the steps behind it wait
 * for that call, which is how the polls and the consent panel hold up the start-up. The order
 * matters: the save record must be loaded before enterPrivacyTip reads it, and the config tables
 * before the managers use them. onEnter then starts the downloads and registers the handler
 * through which the loading screen opens the main screen.
 */
#include "framework/app/splash_scene.h"

#include "channel/ads/ad_points.h"
#include "channel/debug_switches.h"
#include "channel/mgr_sdk.h"
#include "channel/recording/video_recorder.h"
#include "channel/screens/privacy_tip.h"
#include "channel/sdk_bridge.h"
#include "channel/statistics/game_statistics.h"
#include "channel/web/web_request.h"
#include "framework/app/loading_screen.h"
#include "framework/app/main_root.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/timer.h"
#include "framework/data/cfg_loader.h"
#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "framework/loading/download_queue.h"
#include "framework/loading/task_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/director.h"
#include "platform/core/log.h"
#include "screens/panels/main_screen.h"
#include "screens/widgets/icon_toast.h"
#include "screens/widgets/text_toast.h"
#include "stage/game/mgr_game.h"
#include "stage/items/auto_increase.h"
#include "stage/items/item_store.h"
#include "stage/quests.h"
#include "stage/sign_in.h"
#include "stage/staff/back_assistant_manager.h"
#include "stage/staff/chef_manager.h"
#include "stage/staff/front_assistant_manager.h"
#include "stage/story_events.h"
#include "stage/takeaway.h"
#include "stage/tutorial/guide_manager.h"

namespace {

constexpr float kChannelInfoPoll = 0.05f;
constexpr int kFrameRate = 60;
constexpr const char* kDefaultClickSoundRow = "10007";

const char* const kFirstObjects[] = {
    "Assets/Game/res/prefab/ProgressObject.prefab", "Assets/Game/res/prefab/carryFoodObject.prefab",
    "Assets/Game/res/prefab/qian.prefab",           "Assets/Game/res/role/player01.prefab",
    "Assets/Game/res/role/customer01.prefab",
};
const char* const kPackages[] = {"Assets/Game/pane/base/base", "Assets/Game/pane/channel/channel",
                                 "Assets/Game/pane/main/main", "Assets/Game/pane/event/event"};

// The root object is persistent, so managers added to it outlive a scene change. Main::start must
// have run first, because it sets Inst.
platform::GameObject& rootObject() { return Main::Inst()->gameObject(); }

}  // namespace

// Five prefabs, four UI packages and six calls are queued, in this order.
std::shared_ptr<TaskManager> SceneSplash::getTaskManager() {
    curTask = std::make_shared<TaskManager>("", false);
    initGameRes(*curTask);
    for (auto* package : kPackages) curTask->addPanePackage(package);
    curTask->addCall(initNative, 1);
    curTask->addCall(initFileRecord, 1);
    curTask->addCall(initGameCfg, 1);
    curTask->addCall(initBaseModule, 1);
    curTask->addCall(initManager, 1);
    curTask->addCall(enterPrivacyTip, 1);
    return curTask;
}

void SceneSplash::initGameRes(TaskManager& task) {
    for (auto* path : kFirstObjects) task.addPrefab(path);
}

void SceneSplash::initNative(SuccessCallback done) {
    QZWebRequest::Init();
    SdkBridge::init();
    // No time limit: the game cannot start before the phone side allows it.
    Timer::callLoopFrame([done](Timer& timer) {
        // Checked once a frame. The timer stops before done is called, so the step is reported a
        // single time.
        if (!SdkBridge::isAllowStartGame()) return;
        timer.stop();
        done(true);
    });
}

void SceneSplash::initFileRecord(SuccessCallback done) { FileRecord::init(std::move(done)); }

void SceneSplash::initGameCfg(SuccessCallback done) {
    platform::Engine::current().setTargetFrameRate(kFrameRate);
    GameStatistics::init();
    CfgLoader::init([done](bool ok) {
        // On failure done is not called at all, not even with false, so the task stays at this
        // step and the managers are not added.
        if (ok) {
            done(true);
            return;
        }
        // Every later step and every screen read the tables: going on would only fail further on.
        platform::reportFault("start-up", "the config tables could not be read; the start-up stops");
        if (auto loading = Director::findPanel<PanelLoading>()) loading->showFailure(kTablesFailed);
    });
}

void SceneSplash::initBaseModule(SuccessCallback done) {
    auto& root = rootObject();
    // These three are added before the wait below, so they exist while the channel info may still
    // be missing.
    root.addComponent<mItem>();
    root.addComponent<mAutoIncreaseItem>();
    root.addComponent<mgrAdv>();
    mgrSdk::setVersion();
    // No time limit: the channel info carries the remote parameters everything after this reads.
    Timer::callLoop(kChannelInfoPoll, [done](Timer& timer) {
        if (!mgrSdk::isChnResult()) return;
        timer.stop();
        done(true);
    });
}

void SceneSplash::initManager(SuccessCallback done) {
    auto& root = rootObject();
    root.addComponent<mgrSound>();
    root.addComponent<mgrDebug>();
    root.addComponent<mgrVideoRecorder>();
    root.addComponent<mgrGame>();
    root.addComponent<mgrGuide>();
    root.addComponent<mgrDownload>();
    root.addComponent<mgrFrontAssistant>();
    root.addComponent<mgrBackAssistant>();
    root.addComponent<mgrSign>();
    root.addComponent<mgrQuest>();
    root.addComponent<mgrChef>();
    root.addComponent<mgrEvent>();
    root.addComponent<mgrTakeaway>();
    // Nothing here waits: the step ends within the same call, once the thirteen components are
    // added.
    done(true);
}

void SceneSplash::enterPrivacyTip(SuccessCallback done) {
    // Any non-empty text counts as consent, so a stored "0" would pass too, while a missing entry
    // and an empty one both count as not agreed.
    bool agreed = !FileRecord::getData("bAgree").value_or("").empty();
    if (db::rcf_db().b_auto_alert_advanced_setting == 1 && !agreed) {
        // The panel takes over done, and loading stays at this step until it is called.
        Director::openPanel<PanelPrivacyTip>({}, std::move(done));
        return;
    }
    done(true);
}

void SceneSplash::onEnter(const std::any&) {
    // A missing row leaves the click sound as it was.
    if (auto* row = db::get_sound_db(kDefaultClickSoundRow)) ExportViewTool::default_click_sound() = row->fileName;
    ViewTipItem::init();
    IconAmountTipItem::init();
    mgrDownload::startDownload();
    mgrSdk::startAllLaterMsg();
    // Before this registration a WAIT_LOADING_CLOSE message would find no handler and be dropped.
    // The handler belongs to the bus and not to the scene, so leaving the scene does not remove
    // it.
    QZEventDispatcher::RegisterCommonEvent(PanelLoading::WAIT_LOADING_CLOSE,
                                           [](const EventData&) { Director::openPanel<PanelGame>(); });
}

std::shared_ptr<TaskManager> SceneMain::getTaskManager() {
    auto task = std::make_shared<TaskManager>();
    task->addCall(enterScene, 1);
    return task;
}

// The load callback carries no result, so the step reports success whenever it is called.
void SceneMain::enterScene(SuccessCallback done) {
    ResLoader::loadSceneAsync("Assets/Game/SceneMain.host", [done] { done(true); });
}

void SceneMain::onEnter(const std::any&) { Director::openPanel<PanelGame>(); }
