// The dancer troupe and the visitor train, loaded on first use; the rapper and the beggar; the mice; and
// the guard's part in the map swap. A load answered with nothing is skipped (the loader reports it once).

#include <algorithm>

#include "buildings/table/eat_table.h"
#include "buildings/visitors/extend_bigger_map_object.h"
#include "buildings/visitors/train_func_object.h"
#include "characters/bubbles/base_role_talk_script.h"
#include "characters/visitors/begger.h"
#include "characters/visitors/guard.h"
#include "characters/visitors/mouse.h"
#include "characters/visitors/rapper.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pool.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/loading/download_queue.h"
#include "framework/loading/loaded_asset.h"
#include "framework/ui/director.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/scene.h"
#include "stage/markers/stage_markers.h"
#include "stage/stage_base.h"

namespace {

// Has the same values as the offset used when the map grows, so the test dance is seen from the
// same place.
const glm::vec3 kExitCameraOffset{0.3f, -2.4f, 2.5f};
// Used with the rotation below for arriving visitors. An entrance at (2, 0, 5) puts the camera at
// (2.3, -15, 7.5).
const glm::vec3 kVisitorCameraOffset{0.3f, -15, 2.5f};
const glm::vec3 kVisitorCameraRot{-17, 1.1f, 0};
constexpr float kExitHold = 7.5f;
constexpr float kVisitorHold = 2;
constexpr float kVisitorStartDelay = 1.5f;
// Short gap between creating the troupe or the train and the first call into its script, so that
// the call does not fall in the same step as the creation.
constexpr float kShowDelay = 0.05f;
constexpr const char* kMouseRoleId = "291";

glm::vec3 markerPos(const platform::Component* marker) {
    return marker ? marker->gameObject().position() : glm::vec3(0);
}

// A navigation agent steers the position of its body, so it is switched off for the jump and on
// again at the new place. It ends up enabled even if it was disabled before, which matters for
// bodies taken from a pool.
void warpBody(platform::GameObject& body, glm::vec3 at) {
    auto agent = body.getComponent<platform::NavAgent>();
    if (agent) agent->setEnabled(false);
    body.setPosition(at);
    if (agent) agent->setEnabled(true);
}

}  // namespace

// After a map swap: the troupe to the exit, and the guard, when it stands still on the mesh, to its post.
void stageBase::placeVisitorsAfterSwap(glm::vec3 exit) {
    // A troupe that is not loaded yet is skipped here; it gets its position when it is created.
    if (auto* troupe = scriptExtendBiggerMapObj.tryGet()) troupe->gameObject().setPosition(exit);
    auto* guard = currBaoAnScript.tryGet();
    auto* entrance = customerEntranceHolderScript.tryGet();
    if (!guard || !entrance) return;
    auto agent = guard->gameObject().getComponent<platform::NavAgent>();
    auto standby = entrance->gameObject().find("baoanStandbyHolder");
    // Only a guard standing still is moved, so one on an errand keeps its path. The order matters
    // too: whether the agent is stopped is asked only once it is known to be on the mesh.
    if (agent && agent->isOnNavMesh() && agent->isStopped() && standby) {
        agent->setEnabled(false);
        guard->gameObject().setPosition(standby->position());
        agent->setEnabled(true);
    }
}

// Taps on the scene, in this order: a table's drunk tip, a beggar's eviction tip, a tired helper's tip.
void stageBase::onClickCollider(const EventData& data) {
    auto* tapped = data.as<platform::GameObject>();
    if (!tapped) return;
    // The three checks are independent, so an object with more than one of these colliders gets
    // each reaction. A drunk tip counts only while the table still lists drunk customers.
    if (tapped->getComponent<drunknessEventColliderScript>())
        if (auto table = tapped->getComponentInParent<table3Script>(); table && !table->drunkCustomerList.empty()) {
            table->hideDrunkEventTip();
            table->bHandleDrunkness = true;
            if (auto* guard = currBaoAnScript.tryGet()) guard->tryGotoCarry(table);
        }
    if (tapped->getComponent<evictionEventColliderScript>())
        if (auto beggar = tapped->getComponentInParent<baseBeggerPlayerScript>(); beggar && beggar->targetBuilding) {
            beggar->hideEvictionEventTip();
            // The target is held under a general building type, but the guard's errand needs a
            // table. The building is marked as handled either way, and the guard goes only when
            // the cast succeeds.
            auto table = platform::refCast<table3Script>(beggar->targetBuilding);
            beggar->targetBuilding->bHandleBegger = true;
            if (auto* guard = currBaoAnScript.tryGet(); guard && table) guard->tryGotoCarry(table);
        }
    // This case needs no guard: the tapped role goes for its rest by itself.
    if (tapped->getComponent<tiredEventColliderScript>())
        if (auto role = tapped->getComponentInParent<baseRoleScript>()) {
            role->hideTiredEventTip();
            role->gotoHaveAReset();
        }
}

// The guard's role type and the status together select what is shown. Without a guard, or without
// a talk script on it, the call does nothing.
void stageBase::guardTalk(int status) {
    if (auto* guard = currBaoAnScript.tryGet())
        if (auto talk = baseRoleTalkScript::of(guard->gameObject())) talk->showTalk(guard->roleType, status);
}

// A loaded troupe dances at once. A call during the load returns, because the running load ends in
// a dance anyway. Otherwise the load starts behind a wait screen.
void stageBase::startExtendBiggerMapDanceEffect() {
    if (auto* troupe = scriptExtendBiggerMapObj.tryGet()) {
        troupe->startDance();
        return;
    }
    if (bDownloadingExtendBiggerMapObj) return;
    bDownloadingExtendBiggerMapObj = true;
    Director::showWait(WAIT_EXTEND_BIGGER_MAP);
    platform::Ref<stageBase> self(this);
    mgrDownload::loadRes<PrefabAsset>(
        EXTEND_BIGGER_MAP_PATH,
        [self](std::shared_ptr<PrefabAsset> asset) {
            // The wait screen is removed before the stage is checked, so it also goes away when
            // the stage has gone or the load came back empty.
            Director::hideWait(WAIT_EXTEND_BIGGER_MAP);
            auto* stage = self.tryGet();
            if (!stage) return;
            if (!asset) {
                // Another map growth may try again.
                stage->bDownloadingExtendBiggerMapObj = false;
                return;
            }
            auto copy = stage->engine().scene().instantiate(asset->prefab, stage->object());
            // The swap that asked for the dance placed its visitors before this troupe existed, so
            // the exit position has to be set here.
            copy->setPosition(markerPos(stage->customerOutHolderScript.tryGet()));
            stage->scriptExtendBiggerMapObj = copy->getComponentInChildren<extendBiggerMapObjectScript>(true);
            Timer::callLater(
                kShowDelay,
                [self] {
                    // Looked up again, since the stage or the troupe may have gone during the
                    // delay.
                    auto* later = self.tryGet();
                    if (later && later->scriptExtendBiggerMapObj) later->scriptExtendBiggerMapObj->startDance();
                },
                platform::Ref<platform::Handled>(stage->object()));
        },
        0);
}

// Plays the camera move and the dance of a growing map without changing the map.
void stageBase::onTestDance() {
    platform::Ref<stageBase> self(this);
    mgrGame::CommonParamObjectStruct move;
    move.paramVe31 = markerPos(customerOutHolderScript.tryGet()) + kExitCameraOffset;
    move.paramVe32 = {0, 0, 0};
    move.paramFloat1 = kExitHold;
    move.action1 = [self] {
        if (auto* stage = self.tryGet()) stage->startExtendBiggerMapDanceEffect();
    };
    QZEventDispatcher::DispatchEvent(BASE_MSG::FORCE_CAMERA_MOVE_TO_TARGET, std::move(move));
}

// The visitor train: a request while its load runs waits for it, and a failed load may be asked for again,
// so a video the player watched for it is never lost.
void stageBase::onAdvGenEatCustomer() {
    if (auto* train = scriptTrainFunc.tryGet()) {
        train->advGenEatCustomer();
        return;
    }
    // Set before the download check, so a request made while the load runs is remembered as well.
    pendingTrainRequest_ = true;
    if (bDownloadingTrainFuncObject) return;
    bDownloadingTrainFuncObject = true;
    Director::showWait(WAIT_TRAIN_FUNC);
    platform::Ref<stageBase> self(this);
    mgrDownload::loadRes<PrefabAsset>(
        TRAIN_FUNC_OBJECT_PATH,
        [self](std::shared_ptr<PrefabAsset> asset) {
            Director::hideWait(WAIT_TRAIN_FUNC);
            auto* stage = self.tryGet();
            if (!stage) return;
            if (!asset) {
                stage->bDownloadingTrainFuncObject = false;
                stage->pendingTrainRequest_ = false;
                return;
            }
            auto copy = stage->engine().scene().instantiate(asset->prefab, stage->object());
            stage->scriptTrainFunc = copy->getComponentInChildren<TrainFuncObjectScript>(true);
            Timer::callLater(
                kShowDelay,
                [self] {
                    auto* later = self.tryGet();
                    // A request made in the short gap after the train is created goes straight to
                    // the train, and the remembered one still follows here. The mark is cleared
                    // before the call, so it is used up once.
                    if (!later || !later->pendingTrainRequest_) return;
                    later->pendingTrainRequest_ = false;
                    if (later->scriptTrainFunc) later->scriptTrainFunc->advGenEatCustomer();
                },
                platform::Ref<platform::Handled>(stage->object()));
        },
        0);
}

// The payload is the role id as text. A pooled body is preferred and placed at once; otherwise the
// prefab is loaded first. Both routes end in placeVisitor, where the rapper flag selects the
// script.
void stageBase::onComeVisitor(const EventData& data, bool rapper) {
    auto* text = data.as<std::string>();
    if (!text) return;
    int roleId = Tools::safeParseInt(*text);
    auto* row = db::get_role_db(std::to_string(roleId));
    if (!row) return;
    platform::Ref<platform::GameObject> pooled;
    if (auto key = mgrGame::getCustomerObjectPoolKey(std::to_string(roleId)))
        pooled = Pool::Inst().getByKey<platform::Ref<platform::GameObject>>(*key);
    if (pooled) {
        // Body and animator are switched on before placement, because placeVisitor starts an idle
        // animation on it.
        pooled->setActive(true);
        if (auto animator = pooled->getComponentInChildren<platform::animation::Animator>(true))
            animator->setEnabled(true);
        placeVisitor(pooled, roleId, rapper);
        return;
    }
    platform::Ref<stageBase> self(this);
    mgrDownload::loadRes<PrefabAsset>(
        row->prefab,
        [self, roleId, rapper](std::shared_ptr<PrefabAsset> asset) {
            auto* stage = self.tryGet();
            if (!stage || !asset) return;
            stage->placeVisitor(stage->engine().scene().instantiate(asset->prefab), roleId, rapper);
        },
        0);
}

void stageBase::placeVisitor(platform::Ref<platform::GameObject> body, int roleId, bool rapper) {
    glm::vec3 start = markerPos(vipCustomerEntranceHolderScript.tryGet());
    warpBody(*body, start);
    body->setLocalEulerAngles({0, -157, 0});
    // The role id names the pool the guard puts an evicted beggar back into.
    if (auto role = body->getComponentInChildren<baseRoleScript>(true)) role->setRoleId(roleId);
    // Hides the two script types from the shared code below. It can be called even when the script
    // was not found or the visitor has since gone, and then does nothing.
    std::function<void()> startWork;
    if (rapper) {
        auto script = body->getComponentInChildren<baseRapperPlayerScript>(true);
        if (script && script->mainRoleAnimator) script->mainRoleAnimator->play("idle2");
        startWork = [script] {
            if (auto* v = script.tryGet()) v->startWork();
        };
    } else {
        auto script = body->getComponentInChildren<baseBeggerPlayerScript>(true);
        if (script && script->mainRoleAnimator) script->mainRoleAnimator->play("idle");
        startWork = [script] {
            if (auto* v = script.tryGet()) v->startWork();
        };
    }
    platform::Ref<stageBase> self(this);
    mgrGame::CommonParamObjectStruct move;
    move.paramVe31 = start + kVisitorCameraOffset;
    move.paramVe32 = kVisitorCameraRot;
    move.paramFloat1 = kVisitorHold;
    // The visitor stands idle until the camera move calls this, and begins work 1.5 seconds later.
    move.action1 = [self, startWork] {
        auto* stage = self.tryGet();
        if (!stage) return;
        Timer::callLater(kVisitorStartDelay, startWork, platform::Ref<platform::Handled>(stage->object()));
    };
    QZEventDispatcher::DispatchEvent(BASE_MSG::FORCE_CAMERA_MOVE_TO_TARGET, std::move(move));
}

// Decides whether a table attracts mice, and how many. The checks run from the general to the
// particular: the switch, the random draw, the limit for the whole stage, then the table's own
// count of served customers.
void stageBase::onTableMouseCome(const EventData& data) {
    if (db::rcf_db().b_disable_mouse == 1) return;
    auto* config = db::get_mouse_event_config_db("1");
    // With a ratio of 30, a draw of 30 goes on and a draw of 31 ends it.
    if (!config || Tools::random(100) > config->ratio) return;
    int unlocked = getBuildingEatInfoArr()[0];
    // The limit grows with the unlocked count: 4 unlocked at 3 mice each allow 12 on the stage.
    int cap = unlocked * config->perTableMaxGenMouseCount;
    int onStage = static_cast<int>(showingMouseScriotList.size()) + pendingMice_;
    if (onStage >= cap) return;
    auto* table = data.as<table3Script>();
    if (!table) return;
    int served = table->servicedTalleCustomerCount;
    int every = config->genMouseServicedTableCustomerCount;
    // Mice come at whole multiples: with 5 set, after 5 or 10 customers but not after 7. Zero
    // served must be ruled out because it would pass as a multiple, and a zero interval because it
    // would divide by zero.
    if (served == 0 || every == 0 || served % every != 0) return;
    mgrGame::playMouseSoundTime();
    // Sends a full group unless the limit is nearer. With a limit of 12 and a group of 3, 4 mice
    // on stage let 3 more come, but 10 let only 2.
    int k = std::min(config->perTableMaxGenMouseCount, std::max(0, cap - onStage));
    // A reference instead of the raw pointer, because a mouse may wait for its load while the
    // table goes away. The event hands out a const table, hence the cast.
    platform::Ref<table3Script> tableRef(const_cast<table3Script*>(table));
    for (int i = 0; i < k; ++i) sendOutMouse(table->gameObject().position(), tableRef);
}

// Taking the mouse off the list makes room under the limit for another. A mouse that is not listed
// changes nothing.
void stageBase::onTableMouseKilled(const EventData& data) {
    auto* mouse = data.as<baseMouseScript>();
    if (!mouse) return;
    platform::Ref<baseMouseScript> gone(const_cast<baseMouseScript*>(mouse));
    auto& list = showingMouseScriotList;
    if (auto it = std::find(list.begin(), list.end(), gone); it != list.end()) list.erase(it);
}

void stageBase::onTestMouseCome(const EventData& data) {
    auto* text = data.as<std::string>();
    if (!text) return;
    int n = Tools::safeParseInt(*text);
    for (int i = 0; i < n; ++i) {
        glm::vec3 pos;
        // Without a map or its corner markers there is no point to use, so that mouse is left out.
        // The random draw and the limit do not apply to test mice, and they get no table.
        if (!randomGetMouseMoveTargetPos(pos)) continue;
        sendOutMouse(pos, {});
    }
}

// Tries the cheapest source first: a pooled mouse, then a prefab already in the cache, then a
// load. The first two place the mouse before returning.
void stageBase::sendOutMouse(glm::vec3 at, platform::Ref<table3Script> table) {
    if (auto pooled = Pool::Inst().getByKey<platform::Ref<platform::GameObject>>(mgrGame::getMouseObjectPoolKey())) {
        placeMouse(pooled, at, table);
        return;
    }
    auto* row = db::get_role_db(kMouseRoleId);
    if (!row) return;
    if (auto asset = mgrDownload::getCache<PrefabAsset>(row->prefab)) {
        placeMouse(engine().scene().instantiate(asset->prefab), at, table);
        return;
    }
    // The first mouse waits for its content; it counts towards the cap meanwhile.
    ++pendingMice_;
    platform::Ref<stageBase> self(this);
    mgrDownload::loadRes<PrefabAsset>(
        row->prefab,
        [self, at, table](std::shared_ptr<PrefabAsset> asset) {
            auto* stage = self.tryGet();
            if (!stage) return;
            // Lowered before the asset is checked, so a failed load does not keep its place under
            // the limit. When the mouse does arrive, placeMouse lists it in the same step: 3 shown
            // and 2 waiting become 4 and 1, still 5 together.
            --stage->pendingMice_;
            if (asset) stage->placeMouse(stage->engine().scene().instantiate(asset->prefab), at, table);
        },
        0);
}

void stageBase::placeMouse(platform::Ref<platform::GameObject> body, glm::vec3 at, platform::Ref<table3Script> table) {
    auto mouse = body ? body->getComponentInChildren<baseMouseScript>(true) : platform::Ref<baseMouseScript>();
    if (!mouse) return;
    showingMouseScriotList.push_back(mouse);
    // The body is moved before it is activated and set to work, so the mouse starts from its given
    // place. The table is empty for test mice.
    warpBody(*body, at);
    body->setActive(true);
    mouse->startWork(table);
}
