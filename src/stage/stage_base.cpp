// The stage's creation and first frame, its bus table, the pause reasons, taps on the scene, the building list
// and the rides, skins and guide objects it switches.

#include "stage/stage_base.h"

#include "buildings/base/base_building.h"
#include "characters/bubbles/base_role_talk_script.h"
#include "characters/guide/guide_arrow_script.h"
#include "characters/guide/guide_finger_object_script.h"
#include "characters/player_script.h"
#include "characters/role_types.h"
#include "characters/visitors/guard.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/ui/dialogs/panel_common_tip_dialog.h"
#include "framework/ui/director.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/record_impl.h"
#include "platform/scene/scene.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_system.h"
#include "screens/panels/panel_parlour_dialog.h"
#include "stage/items/item_store.h"
#include "stage/markers/stage_markers.h"

// The fields the stage content may set; stage01 and stage02 read the same ones.
#define STAGE_CONTENT_FIELDS                                                                                  \
    currBaoAnScript, guideArrowScript, guideFingerObjectScript, guideObject, effectCollectionContainerObject, \
        MAP_ROT_VALUE2, bEnableCameraYFollow
COMPONENT_FIELDS(stageBase, STAGE_CONTENT_FIELDS)
COMPONENT_FIELDS(stage01, STAGE_CONTENT_FIELDS)
COMPONENT_FIELDS(stage02, STAGE_CONTENT_FIELDS)

namespace {
constexpr float kOpeningDelay = 0.5f;
constexpr float kOpeningCheer = 1.6f;
// The two ends of the cars' track in local x, and the wait at the home position after each lap.
constexpr float kCarFarLeft = -50, kCarFarRight = 50, kCarPause = 3;
}  // namespace

bool stageBase::isListenerValid() { return isAlive() && !destroyed(); }

// Binds the player, the animator and the camera, and registers the handlers last so that they find
// these references set. A stage without a player is logged and goes on running, which is why the
// handlers test mainRoleScript before using it.
void stageBase::awake() {
    mgrGame::currStageBase() = platform::Ref<stageBase>(this);
    mainRoleScript = gameObject().getComponentInChildren<playerScript>(true);
    if (auto* player = mainRoleScript.tryGet()) {
        mainRole = player->object();
        mainRoleAnimator = mainRole->getComponentInChildren<platform::animation::Animator>(true);
        auto p = mainRole->position();
        // Only the height changes; x and z stay as the content placed them.
        mainRole->setPosition({p.x, 0.1f, p.z});
    } else {
        platform::logError("stageBase: the stage holds no player");
    }
    mainCameraObject = engine().scene().find("MainCamera");
    // The camera starts exactly on the player and takes that point as its first target, so it has
    // no distance to catch up. Without a player it keeps its place in the scene, and that becomes
    // the target.
    if (mainCameraObject && mainRole) mainCameraObject->setPosition(mainRole->position());
    if (mainCameraObject) cameraTargetPos = mainCameraObject->position();
    registerHandlers();
}

// Connects the stage to the bus. The helper "on" is for member handlers that read the payload, and
// "onNone" for reactions that need none. The remaining registrations unpack the payload or add a
// fixed argument on the spot.
void stageBase::registerHandlers() {
    using D = QZEventDispatcher;
    auto on = [this](const char* id, void (stageBase::*handler)(const EventData&)) {
        // The registered lambda keeps only the member pointer; the stage itself comes in as self
        // with each message.
        D::RegisterEvent(id, *this, [handler](stageBase& self, const EventData& data) { (self.*handler)(data); });
    };
    auto onNone = [this](const char* id, std::function<void(stageBase&)> handler) {
        D::RegisterEvent(id, *this, [handler](stageBase& self, const EventData&) { handler(self); });
    };
    on(BASE_MSG::MSG_PAUSE_STAGE, &stageBase::onPause);
    on(BASE_MSG::MSG_RESUME_STAGE, &stageBase::onResume);
    D::RegisterEvent(BASE_MSG::FORCE_CAMERA_MOVE_TO_TARGET, *this, [](stageBase& self, const EventData& data) {
        // A payload of another type gives null, and the message is then ignored; the other
        // handlers here that unpack a payload do the same.
        if (auto* move = data.as<mgrGame::CommonParamObjectStruct>()) self.forceCameraMoveToTarget(*move);
    });
    // The number names the kind of staff: 0 for front-hall assistants, 1 for back-kitchen
    // assistants, 2 for chefs. The hire messages further down use the same numbers, so they must
    // change together.
    D::RegisterEvent(BASE_MSG::GOT_EAT_TABLE3_ASSISTANT, *this,
                     [](stageBase& self, const EventData& data) { self.onRecruited(data, 0); });
    D::RegisterEvent(BASE_MSG::GOT_ZAO_TAI_CHEF, *this,
                     [](stageBase& self, const EventData& data) { self.onRecruited(data, 2); });
    D::RegisterEvent(BASE_MSG::GOT_ZAO_TAI_01_ASSISTANT, *this,
                     [](stageBase& self, const EventData& data) { self.onRecruited(data, 1); });
    D::RegisterEvent(BASE_MSG::MSG_ADD_SPEED_TOOL, *this, [](stageBase& self, const EventData& data) {
        auto* id = data.as<std::string>();
        if (id && self.mainRoleScript) self.mainRoleScript->addDriveTool(Tools::safeParseInt(*id));
    });
    D::RegisterEvent(BASE_MSG::MSG_REMOVE_SPEED_TOOL, *this, [](stageBase& self, const EventData& data) {
        auto* id = data.as<std::string>();
        if (!id) return;
        if (auto* player = self.mainRoleScript.tryGet()) {
            player->removeDriveTool(Tools::safeParseInt(*id), false);
            player->driveToolId = 0;
        }
        // Runs even when there is no player, so the owned drives are offered again as soon as one
        // has been taken off. Removing a skin has no such step.
        self.offerAdDrives();
    });
    D::RegisterEvent(BASE_MSG::MSG_ADD_SPEED_SKIN, *this, [](stageBase& self, const EventData& data) {
        auto* id = data.as<std::string>();
        if (id && self.mainRoleScript) self.mainRoleScript->addSkin(Tools::safeParseInt(*id));
    });
    D::RegisterEvent(BASE_MSG::MSG_REMOVE_SPEED_SKIN, *this, [](stageBase& self, const EventData& data) {
        auto* id = data.as<std::string>();
        if (!id) return;
        if (auto* player = self.mainRoleScript.tryGet()) {
            player->removeSkin(Tools::safeParseInt(*id));
            player->skinId = 0;
        }
    });
    on(BASE_MSG::BUILDING_LOAD_SUCCESS, &stageBase::onBuildingLoadSuccess);
    onNone(BASE_MSG::ADV_GEN_EAT_CUSTOMER, [](stageBase& self) { self.onAdvGenEatCustomer(); });
    on(BASE_MSG::EVENT_GEN_WAIT_CUSTOMER, &stageBase::onEventGenWaitCustomer);
    // The flag tells the shared handler which visitor comes: true for the rapper, false for the
    // beggar.
    D::RegisterEvent(BASE_MSG::EVENT_COME_RAPPER, *this,
                     [](stageBase& self, const EventData& data) { self.onComeVisitor(data, true); });
    D::RegisterEvent(BASE_MSG::EVENT_COME_BEGGER, *this,
                     [](stageBase& self, const EventData& data) { self.onComeVisitor(data, false); });
    D::RegisterEvent(BASE_MSG::ADD_AD_FRONT_ASSISTANT, *this,
                     [](stageBase& self, const EventData& data) { self.onHired(data, 0); });
    D::RegisterEvent(BASE_MSG::REMOVE_AD_FRONT_ASSISTANT, *this,
                     [](stageBase& self, const EventData& data) { self.onHireEnded(data, 0); });
    D::RegisterEvent(BASE_MSG::ADD_AD_BACK_ASSISTANT, *this,
                     [](stageBase& self, const EventData& data) { self.onHired(data, 1); });
    D::RegisterEvent(BASE_MSG::REMOVE_AD_BACK_ASSISTANT, *this,
                     [](stageBase& self, const EventData& data) { self.onHireEnded(data, 1); });
    D::RegisterEvent(BASE_MSG::ADD_AD_CHEF, *this,
                     [](stageBase& self, const EventData& data) { self.onHired(data, 2); });
    D::RegisterEvent(BASE_MSG::REMOVE_AD_CHEF, *this,
                     [](stageBase& self, const EventData& data) { self.onHireEnded(data, 2); });
    onNone(BASE_MSG::MSG_UNLOCK_NEW_SCENE_AREA, [](stageBase& self) { self.adaptSceneArea(); });
    on(BASE_MSG::MSG_ON_CLICK_COLLIDER_DOWN, &stageBase::onClickCollider);
    onNone(BASE_MSG::MSG_START_NORMAL_STAGE_GUIDE, [](stageBase& self) { self.tryInitGuideObject(); });
    on(BASE_MSG::MSG_DECO_LEVEL_CHANGED, &stageBase::onDecoLevelChanged);
    on(BASE_MSG::MSG_UNLOCK_NEW_BUIDING, &stageBase::onUnlockNewBuilding);
    on(BASE_MSG::MSG_WAIT_TAKEAWAY_CUSTOMER_ARRIVED, &stageBase::onTakeawayCustomerArrived);
    onNone(BASE_MSG::MSG_CLICK_PLAYER_MAKE_SPEED, [](stageBase&) {});
    // A plain flag and not a count: a single MSG_PLAYER_OFF_CHEFING clears it, however many of
    // these messages came before.
    onNone(BASE_MSG::MSG_PLAYER_ON_CHEFING, [](stageBase& self) {
        if (self.mainRoleScript) self.mainRoleScript->bRoleDoingSomething = true;
    });
    onNone(BASE_MSG::MSG_PLAYER_OFF_CHEFING, [](stageBase& self) {
        if (self.mainRoleScript) self.mainRoleScript->bRoleDoingSomething = false;
    });
    on(BASE_MSG::MSG_TABLE_MOUSE_COME, &stageBase::onTableMouseCome);
    on(BASE_MSG::MSG_TABLE_MOUSE_KILLED, &stageBase::onTableMouseKilled);
    on(BASE_MSG::MSG_TEST_MOUSE_COME, &stageBase::onTestMouseCome);
    onNone(BASE_MSG::MSG_TEST_DANCE, [](stageBase& self) { self.onTestDance(); });
}

// The first frame builds on awake: the markers are looked up, the cars set off, staff and items in
// use are put back, and only then does the timer start that seats customers. It ends with either
// the guide or the opening.
void stageBase::start() {
    auto& root = gameObject();
    customerEntranceHolderScript = root.getComponentInChildren<CustomerEntranceHolderScript>(true);
    customerOutHolderScript = root.getComponentInChildren<CustomerOutHolderScript>(true);
    vipCustomerEntranceHolderScript = root.getComponentInChildren<VipCustomerEntranceHolderScript>(true);
    startCars();
    loadRecruitedFrontAssistant();
    loadRecruitedBackAssistant();
    loadRecruitedChef();
    // Works by sending messages, which can reach this stage's own handlers because awake has
    // already registered them.
    remountSpecialItems();
    offerAdDrives();
    adaptSceneArea();
    for (const char* id : {"200", "201", "290"}) tryLoadOneCustomer(id);

    TimerDataStruct loop;
    loop.dur = 1000;
    loop.caller = object();
    // The loop holds a Ref instead of this, so a tick that comes after the stage is gone finds
    // null and does nothing.
    platform::Ref<stageBase> self(this);
    loop.timerCall = [self] {
        if (auto* stage = self.tryGet()) stage->timerHandler();
    };
    mgrGame::addTimerLoopCall(std::move(loop));

    // Just one of the two runs: the guide objects while isFirstGuidePlayer holds, the opening
    // otherwise.
    if (mgrGame::isFirstGuidePlayer())
        tryInitGuideObject();
    else
        playOpening();
}

// The opening of a new player: the bubble over the player, a cheer, the bubble gone, then the main screen
// brings the camera home.
void stageBase::playOpening() {
    // Every step waits for a delay or a callback, and the stage may go away in between, so each
    // one asks the Ref again and the chain simply ends when the stage or its player is missing.
    // The steps run 0.5 after the start, when the bubble has been shown, 1.6 after that, and when
    // the bubble has been hidden.
    platform::Ref<stageBase> self(this);
    Timer::callLater(
        kOpeningDelay,
        [self] {
            auto* stage = self.tryGet();
            if (!stage || !stage->mainRoleScript) return;
            stage->mainRoleScript->showWordTip([self] {
                auto* shown = self.tryGet();
                if (!shown) return;
                // A missing animator skips only the cheer; the bubble is still hidden afterwards.
                if (auto* animator = shown->mainRoleAnimator.tryGet()) animator->play("gaoxing");
                Timer::callLater(
                    kOpeningCheer,
                    [self] {
                        auto* cheered = self.tryGet();
                        if (!cheered || !cheered->mainRoleScript) return;
                        cheered->mainRoleScript->hideWordTip([self] {
                            // Sent from the last callback, so the camera message goes out only if
                            // every earlier step has run.
                            if (self) QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_MAIN_CAMERA_TWEEN_TO_ORIGIN);
                        });
                    },
                    platform::Ref<platform::Handled>(shown->object()));
            });
        },
        platform::Ref<platform::Handled>(object()));
}

// Each of the three objects is optional, so a stage that lacks one still shows the others. Besides
// start, MSG_START_NORMAL_STAGE_GUIDE leads here too.
void stageBase::tryInitGuideObject() {
    if (auto* trail = guideArrowScript.tryGet()) trail->gameObject().setActive(true);
    if (auto* presenter = guideFingerObjectScript.tryGet()) presenter->gameObject().setActive(true);
    if (guideObject) guideObject->setActive(true);
}

// Gives each child of "Car" an endless lap: from its home x to the left end, a jump to the right
// end, back home, then a pause. A car at x 10 that draws 20 and 12 covers 60 units in 20, jumps,
// covers 40 units in 12 and waits for 3. The times are drawn once per car, so its laps are alike.
// A stage without that object has no cars.
void stageBase::startCars() {
    auto cars = gameObject().find("Car");
    if (!cars) return;
    for (auto& car : cars->children()) {
        float x0 = car->localPosition().x;
        float d1 = static_cast<float>(Tools::random(10, 30));
        float d2 = static_cast<float>(Tools::random(10, 30));
        auto& seq = platform::tween::sequence();
        seq.append(platform::tween::moveLocalX(car, kCarFarLeft, d1));
        // The zero duration makes this a jump, so the car comes in again from the right instead of
        // driving backwards across the scene.
        seq.append(platform::tween::moveLocalX(car, kCarFarRight, 0.0));
        seq.append(platform::tween::moveLocalX(car, x0, d2));
        seq.appendInterval(kCarPause);
        // Naming the car as the target is what lets stopCarMove find and end this sequence through
        // the car.
        seq.loops(platform::tween::kInfiniteLoops).setTarget(platform::Ref<platform::Handled>(car));
        cars_.push_back(car);
    }
}

void stageBase::stopCarMove() {
    for (auto& car : cars_)
        if (car) platform::tween::killTweensOf(*car);
}

// Puts the drive and the skin in use back on by sending the message that their table row names,
// with the row's id. An item id of 0 means nothing of that type is in use, and an id without a row
// sends nothing.
void stageBase::remountSpecialItems() {
    if (int drive = mgrGame::getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::DRIVE); drive != 0)
        if (auto* row = db::get_drive_template_db(std::to_string(drive)))
            QZEventDispatcher::DispatchEvent(row->useMsg, row->id);
    if (int skin = mgrGame::getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::SKIN); skin != 0)
        if (auto* row = db::get_skin_template_db(std::to_string(skin)))
            QZEventDispatcher::DispatchEvent(row->useMsg, row->id);
}

void stageBase::offerAdDrives() {
    auto items = mItem::Inst();
    // A drive is offered only if its building is unlocked and the player owns at least one.
    // Without an item store none are offered.
    for (auto& [id, row] : db::get_drive_template_db_map())
        if (mgrGame::isUnlockedBuildingId(row.preUnlockBuildingId) && items && items->getItemAmount(id) >= 1)
            mgrGame::genAdDrive(Tools::safeParseInt(id));
}

bool stageBase::isPlayerCarrying() const {
    auto* player = mainRoleScript.tryGet();
    return player && player->isCarrying();
}

// Pauses are kept by reason, and the stage counts as paused while any reason is left. With "a" and
// "b" set, resuming "a" leaves it paused. The same reason set twice is held once, so one resume
// lifts it.
void stageBase::onPause(const EventData& data) {
    auto* reason = data.as<std::string>();
    if (!reason) return;
    // Only the first reason brings the player to a halt; later ones are just added to the list.
    if (pauseResoneDict.empty()) {
        if (auto* player = mainRoleScript.tryGet()) {
            // The carrying flag is refreshed and the running flag cleared before doPlayIdle, so
            // the idle starts from the player's present state.
            player->bCarrying = isPlayerCarrying();
            player->bRunning = false;
            player->doPlayIdle();
        }
    }
    pauseResoneDict.set(*reason, *reason);
}

void stageBase::onResume(const EventData& data) {
    // Nothing has to be restarted here: isPaused turns false by itself once the last reason is
    // erased.
    if (auto* reason = data.as<std::string>()) pauseResoneDict.erase(*reason);
}

void stageBase::onBuildingLoadSuccess(const EventData&) {
    bOneBuildingLoadedSuccess = true;
    auto& gate = db::rcf_db().b_auto_show_got_something_ui;
    // Buildings report one by one, so this can run many times, and the throttle limits how often
    // the tip opens. The switch list may be empty, so that is tested before its first entry is
    // read.
    if (mgrGame::canAutoShowGotSomethingUiTime(0) && !gate.empty() && gate[0] == 1) {
        mgrGame::markAutoShowGotSomethingUiTime(0);
        PanelCommonTipDialogContext context;
        // The throttle and the switch use slot 0 for this tip, while the dialog is opened with
        // type 1; the two numbers are set separately.
        context.type = 1;
        Director::openPanelByWait<PanelCommonTipDialog>(context);
    }
}

void stageBase::onUnlockNewBuilding(const EventData& data) {
    auto* id = data.as<std::string>();
    if (!id || id->empty()) return;
    auto* row = db::get_building_db(*id);
    // Only a building whose row is marked bLastOne opens the parlour panel; an unknown id or any
    // other building ends here.
    if (!row || !row->bLastOne) return;
    Timer::callLater(
        1.0f,
        [] {
            PanelParlourDialogContext context;
            // The switch is read when the delay is over, so a value that changed in the meantime
            // counts.
            context.bAutoOpenRule = db::rcf_db().isSupportHeadlineImRank;
            Director::openPanelWithSingleton<PanelParlourDialog>(context);
        },
        platform::Ref<platform::Handled>(object()));
}
