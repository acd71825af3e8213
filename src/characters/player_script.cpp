/*
 * Manages what the player's body is made of and what it plays: its own model or a skin, an
 * optional ride, the carry mount, a timed bar and a word bubble. Skins and rides come from a pool
 * at once or from a download later, and a token per kind tells whether a finished download is
 * still wanted. Changing a skin mounts the ride again, because the ride's height offset and the
 * carry mount depend on the body in use. Animations are chosen from the remembered running and
 * carrying flags, so they can be replayed after a body changes.
 */
#include "characters/player_script.h"

#include "buildings/production/timed_bar.h"
#include "framework/core/pool.h"
#include "framework/core/timer.h"
#include "framework/data/db.h"
#include "framework/loading/download_queue.h"
#include "framework/loading/loaded_asset.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/core/missing.h"
#include "platform/core/record_impl.h"
#include "platform/scene/scene.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/tween_system.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(playerScript, realBodyObject, wordGuideTipObject, progressScript, speedMakeEffectObject)

using platform::GameObject;
using platform::Ref;
using platform::animation::Animator;
namespace tween = platform::tween;

namespace {
// Clears local position and rotation and leaves the scale alone; the quaternion is the identity,
// with w first.
void placeAtZero(GameObject& o) {
    o.setLocalPosition(glm::vec3(0));
    o.setLocalRotation(glm::quat(1, 0, 0, 0));
}

Ref<Animator> animatorIn(const Ref<GameObject>& body) {
    auto* b = body.tryGet();
    return b ? b->getComponentInChildren<Animator>(true) : Ref<Animator>();
}

// Skips a state the animator was already in, so a call repeated while running does not start the
// clip over. An empty name plays nothing.
void playUnlessCurrent(const Ref<Animator>& animator, const std::string& state, const std::string& noted) {
    auto* a = animator.tryGet();
    if (!a || state.empty() || noted == state) return;
    a->play(state);
}

// A body that is no longer wanted goes back to its own pool, or is destroyed when it has no pool.
void shelve(const Ref<GameObject>& body, const std::optional<std::string>& key) {
    auto* b = body.tryGet();
    if (!b) return;
    if (!key) {
        b->scene().destroy(body);
        return;
    }
    // Taken off the player before it is pooled, so it no longer follows or belongs to the player's
    // tree.
    b->setParent({}, true);
    b->setActive(false);
    Pool::Inst().putByKey(*key, body);
}
}  // namespace

void playerScript::awake() {
    baseRoleScript::awake();
    // The model's own animator is used until a skin brings another; without one, the animator set
    // before stays.
    if (auto animator = animatorIn(realBodyObject)) mainRoleAnimator = animator;
}

void playerScript::start() {
    baseRoleScript::start();
    roleType = ROLE_TYPE::MAIN_ROLE;
    if (auto* tip = wordGuideTipObject.tryGet()) tip->setRotation(mgrGame::mainCameraLookRot());
}

int playerScript::getMaxCarryCount() { return mgrGame::getMaxPlayerCarryCount(false); }

// ---- Animations ----

void playerScript::playChosen(bool run) {
    std::string noted;
    // Read once at the top, so every choice below is compared with the state before this call.
    if (auto* a = mainRoleAnimator.tryGet()) noted = a->currentState();
    // A ride hidden by tryHideDriveTools does not count here, so the player falls back to the
    // walking states.
    if (driveToolId != 0 && driveObject && driveObject->activeSelf()) {
        if (const auto* row = db::get_drive_template_db(std::to_string(driveToolId))) {
            auto rideAnimator = animatorIn(driveObject);
            if (auto* ra = rideAnimator.tryGet()) {
                const std::string& rideState = run ? row->driveRunName : row->driveIdleName;
                if (!rideState.empty() && ra->currentState() != rideState) ra->play(rideState);
            }
            const std::string& carryName = run ? row->playerCarryRunName : row->playerCarryIdleName;
            const std::string& plainName = run ? row->playerRunName : row->playerIdleName;
            // The carrying state is used only if the row names one. A carrying player on a ride
            // with an empty carry name plays the plain ride state, and if that is empty too, the
            // default states at the end.
            const std::string& chosen = bCarrying && !carryName.empty() ? carryName : plainName;
            if (!chosen.empty()) {
                playUnlessCurrent(mainRoleAnimator, chosen, noted);
                return;
            }
        }
    }
    playUnlessCurrent(mainRoleAnimator, run ? (bCarrying ? "run2" : "run") : (bCarrying ? "idle2" : "idle"), noted);
}

void playerScript::doPlayRun() { playChosen(true); }
void playerScript::doPlayIdle() { playChosen(false); }

void playerScript::playRun(bool carrying) {
    // Both flags are stored before playing: the choice reads bCarrying, and adaptAni later reads
    // bRunning.
    bCarrying = carrying;
    bRunning = true;
    doPlayRun();
}

void playerScript::playIdle(bool carrying) {
    bCarrying = carrying;
    bRunning = false;
    doPlayIdle();
}

void playerScript::adaptAni() {
    // Replays the current motion after a ride or skin change, when the fitting state or the
    // animator may be another one.
    if (bRunning)
        doPlayRun();
    else
        doPlayIdle();
}

// ---- Rides ----

void playerScript::addDriveTool(int id) {
    // An id of 0 or one without a table row changes nothing, so the present ride stays.
    const auto* row = id != 0 ? db::get_drive_template_db(std::to_string(id)) : nullptr;
    if (!row) return;
    // Has to run before driveToolId changes, as it is given the old id. The animation is left
    // alone because mounting sets it.
    removeDriveTool(driveToolId, true);
    driveToolId = id;
    // Marks this request as the latest. From 0, asking for one ride leaves the token at 2, since
    // the removal above raises it as well; asking for a second leaves it at 4. The first download
    // then arrives with 2 and is not mounted.
    uint64_t token = ++driveLoadToken_;
    auto key = mgrGame::getDriveObjectPoolKey(id);
    // A pooled body is mounted within this call, with no download.
    if (auto pooled = Pool::Inst().getByKey<Ref<GameObject>>(*key)) {
        pooled->setParent(object(), true);
        mountDriveBody(pooled, id);
        return;
    }
    if (row->prefab.empty()) {
        platform::reportMissing("ride body of " + std::to_string(id));
        // No body will be mounted, so the replay skipped by the removal is done here.
        adaptAni();
        return;
    }
    Ref<playerScript> self(this);
    mgrDownload::loadRes<PrefabAsset>(
        row->prefab,
        [self, id, token](std::shared_ptr<PrefabAsset> asset) {
            auto* player = self.tryGet();
            if (!player || !asset) return;
            auto& scene = player->gameObject().scene();
            // Both checks matter: the token catches a later request or removal, the id a changed
            // choice.
            if (token != player->driveLoadToken_ || player->driveToolId != id) {
                // Asked for and no longer wanted: kept for the next mount of this ride.
                shelve(scene.instantiate(asset->prefab), mgrGame::getDriveObjectPoolKey(id));
                return;
            }
            // Pooled under the id it was mounted with, since driveToolId already names the new
            // ride.
            if (player->driveObject)
                shelve(player->driveObject, mgrGame::getDriveObjectPoolKey(player->driveObjectId_));
            player->mountDriveBody(scene.instantiate(asset->prefab, player->object()), id);
        },
        DownloadPriority::pri20);
}

void playerScript::mountDriveBody(Ref<GameObject> body, int id) {
    const auto* row = db::get_drive_template_db(std::to_string(id));
    driveObject = body;
    // Kept apart from driveToolId, which changes as soon as another ride is asked for, while this
    // body is still the old one.
    driveObjectId_ = id;
    body->setActive(true);
    placeAtZero(*body);
    float offsetY = row ? row->playerOffsetY : 0;
    // Model and skin are both raised, so the player sits at the right height whichever of them is
    // visible.
    if (auto* model = realBodyObject.tryGet()) model->setLocalPosition(glm::vec3(0, offsetY, 0));
    if (auto* skin = skinObject.tryGet()) skin->setLocalPosition(glm::vec3(0, offsetY, 0));
    // The carry mount is placed only after a short delay, once the body has been set up and its
    // animation started.
    Timer::callLater(
        kMountSettleSeconds,
        [self = Ref<playerScript>(this), body, id]() {
            auto* player = self.tryGet();
            // The ride may have been changed or removed during the delay; then this body must not
            // take the carry mount.
            if (!player || player->driveObject != body || !body) return;
            const auto* r = db::get_drive_template_db(std::to_string(id));
            if (auto tail = player->gameObject().findDeep("Roletail"); tail && !(r && r->bDisablePlayerParticle))
                tail->setActive(true);
            auto loadPoint = body->findDeep("Guadian_carray");
            auto* mount = player->guandianCarryParentOb.tryGet();
            if (!loadPoint || !mount) return;
            // Either the mount becomes a child of the ride's load point and moves with it, or it
            // keeps its parent and is moved to that point once.
            if (r && r->bChangeGuandianParent) {
                mount->setParent(loadPoint, false);
                placeAtZero(*mount);
            } else {
                mount->setPosition(loadPoint->position());
            }
        },
        object());
    adaptAni();
}

void playerScript::removeDriveTool(int driveId, bool bDisableAdaptAni) {
    // Raised even when no ride is attached, so that a download still under way is not mounted
    // after the removal.
    ++driveLoadToken_;
    if (driveObject) {
        // The body goes to the pool of the ride it was mounted as, whatever id the message named.
        shelve(driveObject, driveId != 0 ? mgrGame::getDriveObjectPoolKey(driveObjectId_) : std::nullopt);
        driveObject.reset();
        driveObjectId_ = 0;
        if (!bDisableAdaptAni) adaptAni();
    }
    if (auto* model = realBodyObject.tryGet()) model->setLocalPosition(glm::vec3(0));
    if (auto* skin = skinObject.tryGet()) skin->setLocalPosition(glm::vec3(0));
    // Moves the carry mount off the ride's load point, where mounting may have hung it; otherwise
    // it would stay on the pooled, inactive body.
    placeCarryMountDefault();
    if (auto tail = gameObject().findDeep("Roletail")) tail->setActive(true);
}

void playerScript::placeCarryMountDefault() {
    auto* mount = guandianCarryParentOb.tryGet();
    if (!mount) return;
    // The skin's own carry point comes first, then the parent the mount started with. With
    // neither, the mount stays where it is.
    Ref<GameObject> parent = guandianCarryParentObOriginParentTransform;
    if (auto* skin = skinObject.tryGet())
        if (auto point = skin->findDeep("Guadian_carray_skin")) parent = point;
    if (!parent) return;
    mount->setParent(parent, false);
    placeAtZero(*mount);
}

void playerScript::tryHideDriveTools() {
    // Only the visibility changes: the ride stays mounted, and the states fitting the change are
    // chosen at the next play call.
    if (auto* ride = driveObject.tryGet()) ride->setActive(false);
}

void playerScript::tryShowDriveTools() {
    if (auto* ride = driveObject.tryGet()) ride->setActive(true);
}

// ---- Skins ----

void playerScript::addSkin(int id) {
    const auto* row = id != 0 ? db::get_skin_template_db(std::to_string(id)) : nullptr;
    if (!row) return;
    // Puts the old skin away and shows the player's own model, which remains visible until the new
    // skin is mounted.
    removeSkin(skinId);
    skinId = id;
    // Works like the ride's token: a skin that arrives after a newer request or a removal goes to
    // the pool instead of onto the player.
    uint64_t token = ++skinLoadToken_;
    auto key = mgrGame::getSkinObjectPoolKey(id);
    if (auto pooled = Pool::Inst().getByKey<Ref<GameObject>>(*key)) {
        pooled->setParent(object(), true);
        mountSkinBody(pooled, id);
        return;
    }
    // Without a prefab the player keeps its own model.
    if (row->prefab.empty()) {
        platform::reportMissing("skin body of " + std::to_string(id));
        return;
    }
    Ref<playerScript> self(this);
    mgrDownload::loadRes<PrefabAsset>(
        row->prefab,
        [self, id, token](std::shared_ptr<PrefabAsset> asset) {
            auto* player = self.tryGet();
            if (!player || !asset) return;
            auto& scene = player->gameObject().scene();
            if (token != player->skinLoadToken_ || player->skinId != id) {
                shelve(scene.instantiate(asset->prefab), mgrGame::getSkinObjectPoolKey(id));
                return;
            }
            // Never two skins: one still attached goes back to its own pool first.
            if (player->skinObject) shelve(player->skinObject, mgrGame::getSkinObjectPoolKey(player->skinObjectId_));
            player->mountSkinBody(scene.instantiate(asset->prefab, player->object()), id);
        },
        DownloadPriority::pri20);
}

void playerScript::mountSkinBody(Ref<GameObject> body, int id) {
    skinObject = body;
    skinObjectId_ = id;
    placeAtZero(*body);
    // From here on the states are played on the skin's animator; a skin without one leaves the
    // former animator in use.
    if (auto animator = animatorIn(body)) mainRoleAnimator = animator;
    if (auto* model = realBodyObject.tryGet()) model->setActive(false);
    body->setActive(true);
    // Mounting the ride again gives the new skin the ride's height offset and places the carry
    // mount anew. That path also replays the animation, so only the other branch has to.
    if (driveToolId != 0) {
        addDriveTool(driveToolId);
    } else {
        placeCarryMountDefault();
        adaptAni();
    }
}

void playerScript::removeSkin(int id) {
    ++skinLoadToken_;
    // The animator goes back to the own model first, because mounting the ride again below plays
    // states on it.
    if (auto animator = animatorIn(realBodyObject)) mainRoleAnimator = animator;
    if (auto* model = realBodyObject.tryGet()) model->setActive(true);
    if (skinObject) {
        shelve(skinObject, id != 0 ? mgrGame::getSkinObjectPoolKey(skinObjectId_) : std::nullopt);
        // Cleared before the carry mount is placed, or placeCarryMountDefault would pick the carry
        // point of the skin just put away.
        skinObject.reset();
        skinObjectId_ = 0;
    }
    if (driveToolId != 0)
        addDriveTool(driveToolId);
    else
        placeCarryMountDefault();
}

// ---- The timed bar ----

void playerScript::startProgress(int64_t dur, std::function<void()> callback) {
    // Only one bar runs at a time; a new one ends the former without calling its callback from
    // here.
    stopProgress();
    auto bar = progressScript;
    if (!bar) {
        // Without a bar the callback is not called.
        platform::reportMissing("the player's timed bar");
        return;
    }
    TimerDataStruct t;
    t.dur = kProgressFacingMs;
    t.caller = object();
    // Keeps the bar turned to the camera while the player moves. If the bar was switched off
    // elsewhere, the loop ends itself through stopProgress.
    t.timerCall = [self = Ref<playerScript>(this), bar]() {
        auto* player = self.tryGet();
        auto* b = bar.tryGet();
        if (!player || !b) return;
        if (b->gameObject().activeSelf())
            b->gameObject().setRotation(mgrGame::mainCameraLookRot());
        else
            player->stopProgress();
    };
    currProgressTimerUid = mgrGame::addTimerLoopCall(std::move(t));
    bar->gameObject().setActive(true);
    bar->startTimeProgress(static_cast<float>(dur), [self = Ref<playerScript>(this), callback = std::move(callback)]() {
        auto* player = self.tryGet();
        if (!player) return;
        // Stopped before the callback runs, so a callback that starts a new bar does not have it
        // stopped again.
        player->stopProgress();
        if (callback) callback();
    });
}

void playerScript::stopProgress() {
    // May be called with nothing running; the cleared id keeps the same timer from being stopped
    // twice.
    if (!currProgressTimerUid.empty()) {
        mgrGame::stopTimerLoop(currProgressTimerUid);
        currProgressTimerUid.clear();
    }
    auto* bar = progressScript.tryGet();
    if (!bar) return;
    if (bar->isTimeProgressing()) bar->stopTimeProgress();
    bar->gameObject().setActive(false);
}

// ---- The word bubble ----

void playerScript::showWordTip(std::function<void()> callback) {
    auto bubble = wordGuideTipObject;
    if (!bubble) {
        // A missing bubble counts as already shown, so whatever waits for the callback goes on.
        if (callback) callback();
        return;
    }
    bubble->setActive(true);
    bubble->setLocalScale(glm::vec3(0));
    // Ends a hide still under way, which would otherwise pull the scale down while this one raises
    // it.
    tween::killTweensOf(bubble);
    tween::scale(bubble, 1.0f, kWordTipShowSeconds).onComplete(std::move(callback));
}

void playerScript::hideWordTip(std::function<void()> callback) {
    auto bubble = wordGuideTipObject;
    // Nothing to shrink, so the callback comes at once instead of after the tween.
    if (!bubble || !bubble->activeSelf()) {
        if (callback) callback();
        return;
    }
    tween::killTweensOf(bubble);
    // The bubble ends at zero scale but stays active, so a second hide still runs the tween before
    // its callback.
    tween::scale(bubble, 0.0f, kWordTipHideSeconds).onComplete(std::move(callback));
}
