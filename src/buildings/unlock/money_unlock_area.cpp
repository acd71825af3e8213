/*
 * Takes a building's purchase pad from hidden to bought. At start the saved progress is restored
 * and the pad either shows at once or waits parked far away, until a game event finds its
 * conditions met. Loading the building of a pad not yet bought starts a repeating tick, which
 * takes coins in payments timed by UnlockCadence and sends a coin flying for each. Loading and
 * unlocking can finish in either order, so both paths lead to tryInitBuildingObjectDataComponent,
 * which does its work when bUnlockedBuilding and buildingObject are both set.
 */
#include "buildings/unlock/money_unlock_area.h"

#include <algorithm>
#include <string>

#include "buildings/base/base_building.h"
#include "buildings/unlock/progress_unlock.h"
#include "characters/player_script.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pool.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/fx/custom_number.h"
#include "framework/input/joy_stick.h"
#include "framework/loading/download_queue.h"
#include "framework/loading/loaded_asset.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/director.h"
#include "platform/core/log.h"
#include "platform/core/missing.h"
#include "platform/core/record_impl.h"
#include "platform/fx/particle_emitter.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_system.h"
#include "screens/panels/offers/money_offers.h"
#include "screens/panels/offers/offer_contexts.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_store.h"
#include "stage/notices/mgr_alert.h"

COMPONENT_FIELDS(moneyUnlockAreaScript, requireStageGuideStep, requireMinRepId, preUnlockAreaObject, numberHolder,
                 buildingId, bCameraGuide)

namespace {
namespace tw = platform::tween;
using platform::GameObject;
using platform::Ref;

const std::string kContainer = "container";
const std::string kFirework = "Firework";
const std::string kMoneyUnlockHolder = "moneyUnlockHolder";
// Serves both as the pool key and as the name of the template coin searched for below the pad, so
// the two must stay the same.
const std::string kCoinPoolKey = "qian";
const std::string kGhostShader = "Ghost/Transparent";
const std::string kSoundAppear = "10047";
const std::string kSoundPaid = "10048";

void openCoinOffer(int moneyAmount) {
    Director::openPanel<PanelDailyMoneyDialog>(PanelDailyMoneyDialogContext{moneyAmount});
}

// Without an item store the count is 0, which onHitTick handles like an empty purse.
int coinsHeld() {
    auto items = mItem::Inst();
    return items ? items->getItemAmount(ITEM_ID::COIN) : 0;
}
}  // namespace

// ---- Start and the show rule ------------------------------------------------------------------------

void moneyUnlockAreaScript::start() {
    // Taken before the pad may be parked elsewhere; every later return to view uses this position.
    originPos = gameObject().position();
    buildingData = db::get_building_db(std::to_string(buildingId));
    if (!buildingData) {
        platform::logError("-------建筑表中没有对应的数据");
        return;
    }
    if (mgrGame::isUnlockedBuildingId(buildingId)) {
        // On this path costedMoneyNum stays 0, so for a building with a cost the forced unlock
        // counts as unpaid and plays no firework on loading a save.
        tryUnlockBuilding(true);
    } else {
        costedMoneyNum = mgrGame::getUnlockBuildingCostedMoney(buildingId);
        // Unforced, this writes the missing amount on the pad, or unlocks at once if the saved
        // payments already cover the cost.
        tryUnlockBuilding(false);
    }
    // With 30 of 120 coins paid the ring starts at 0.25. A cost of 0 counts as full, which also
    // avoids a division by zero.
    if (auto* r = ring())
        r->setProgress(buildingData->costMoney > 0 ? static_cast<float>(costedMoneyNum) / buildingData->costMoney
                                                   : 1.0f);

    // A pad with a prerequisite starts as not shown, even if that prerequisite is already met; the
    // checkShowUnlockArea call below then brings it out.
    bCanShowUnlockArea = !preUnlockAreaObject && mgrGame::getCurrRepId() >= requireMinRepId &&
                         mgrGame::isCompletedStageGuideId(requireStageGuideStep);
    // An unlocked pad stays where it is, because the building is instantiated under it and would
    // be moved away with it.
    if (!bCanShowUnlockArea && !bUnlockedBuilding) gameObject().setPosition(originPos + kHiddenOffset);
    if (bCanShowUnlockArea) tryStartLoadingBuildingObject();

    checkShowUnlockArea();
    // The event carries a building id as a string and reaches each registered pad, so a pad acts
    // on its own id alone.
    QZEventDispatcher::RegisterEvent("AD_UNLOCK_BUILDING", *this, [](moneyUnlockAreaScript& self, const EventData& d) {
        if (auto* id = d.as<std::string>(); id && *id == std::to_string(self.buildingId)) self.forceUnlock();
    });
    QZEventDispatcher::RegisterEvent(
        "MSG_UNLOCK_NEW_BUIDING", *this, [](moneyUnlockAreaScript& self, const EventData& d) {
            // Checked for whichever building was unlocked, since it may be this pad's
            // prerequisite.
            self.checkShowUnlockArea();
            if (auto* id = d.as<std::string>(); id && *id == std::to_string(self.buildingId)) self.stopTimer();
        });
    QZEventDispatcher::RegisterEvent("MSG_STAGE_GUIDE_FINISH", *this,
                                     [](moneyUnlockAreaScript& self, const EventData&) { self.checkShowUnlockArea(); });
}

// The prerequisite's script is looked up on first use and then kept. If the object carries no such
// script, the conditions do not hold and the pad stays hidden.
bool moneyUnlockAreaScript::conditionsHold() {
    if (!preUnlockAreaScript && preUnlockAreaObject)
        preUnlockAreaScript = preUnlockAreaObject->getComponent<moneyUnlockAreaScript>();
    auto* pre = preUnlockAreaScript.tryGet();
    return mgrGame::getCurrRepId() >= requireMinRepId && mgrGame::isCompletedStageGuideId(requireStageGuideStep) &&
           pre && mgrGame::isUnlockedBuildingId(pre->buildingId);
}

// Brings a waiting pad into view at most once: bCanShowUnlockArea is set before anything else
// happens, so further events return at the first test, even during the camera delay.
void moneyUnlockAreaScript::checkShowUnlockArea() {
    if (!buildingData || bCanShowUnlockArea || bUnlockedBuilding || !preUnlockAreaObject) return;
    if (!conditionsHold()) return;
    bCanShowUnlockArea = true;
    tryStartLoadingBuildingObject();
    if (!bCameraGuide) {
        showUnlockArea();
        return;
    }
    // The ghost is already loading during this wait. The pad is moved into view before the camera
    // event is sent, so the camera's target is in place, and the Ref covers a pad destroyed in the
    // meantime.
    Timer::callLater(
        kCameraGuideDelay,
        [self = Ref<moneyUnlockAreaScript>(this)] {
            auto* pad = self.tryGet();
            if (!pad) return;
            pad->showUnlockArea();
            mgrGame::CommonParamObjectStruct param;
            param.paramVe31 = pad->originPos;
            param.paramString1 = std::to_string(pad->buildingId);
            QZEventDispatcher::DispatchEvent("FORCE_CAMERA_MOVE_TO_TARGET", param);
        },
        Ref<platform::Handled>(object()));
}

// The pad returns from its parking place and grows from zero width and depth at full height. The
// tween is kept in costSeq, which scaleContainer also uses, so that a new one can end the one
// before it.
void moneyUnlockAreaScript::showUnlockArea() {
    if (auto c = container()) c->setActive(true);
    gameObject().setPosition(originPos);
    gameObject().setLocalScale({0, 1, 0});
    if (costSeq) costSeq->kill();
    auto& grow = tw::scale(object(), glm::vec3(1), kAppearSeconds);
    grow.ease(tw::Ease::OutBack);
    grow.then(Ref<moneyUnlockAreaScript>(this),
              [](moneyUnlockAreaScript& self) { self.gameObject().setPosition(self.originPos); });
    costSeq = Ref<tw::Tween>(&grow);
}

// ---- The building's content -------------------------------------------------------------------------

void moneyUnlockAreaScript::tryStartLoadingBuildingObject() {
    if (buildingObject) {
        tryInitBuildingObjectDataComponent();
        return;
    }
    if (bStartLoadingBuildingObject || !buildingData) return;
    // Set before the request and not cleared afterwards, so a pad asks for its prefab once.
    bStartLoadingBuildingObject = true;
    mgrDownload::loadRes<PrefabAsset>(
        buildingData->prefab,
        [self = Ref<moneyUnlockAreaScript>(this)](std::shared_ptr<PrefabAsset> asset) {
            auto* pad = self.tryGet();
            if (!pad) return;
            if (!asset) {
                // An empty prefab name is not reported as missing.
                if (!pad->buildingData->prefab.empty()) platform::reportMissing("prefab " + pad->buildingData->prefab);
                return;
            }
            pad->onBuildingLoaded(asset->prefab);
        },
        buildingData->downloadPriority);
}

// Places the building as a ghost and starts the payment tick. Since the tick starts here, no coins
// are taken before the ghost is there.
void moneyUnlockAreaScript::onBuildingLoaded(const platform::ObjectTemplate& prefab) {
    mgrSound::playSoundById(kSoundAppear);
    buildingObject = gameObject().scene().instantiate(prefab, object());
    // Shifts the building so that its holder child lands on the pad's origin: a holder at (2, 0,
    // 1) puts an unrotated, unscaled building at (-2, 0, -1).
    if (auto holder = buildingObject->find(kMoneyUnlockHolder))
        buildingObject->setLocalPosition(-holder->localPosition());
    else
        buildingObject->setLocalPosition(glm::vec3(0));
    applyGhostLook();
    // A building unlocked while its prefab was loading needs no payment tick.
    if (!mgrGame::isUnlockedBuildingId(buildingId)) {
        TimerDataStruct t;
        t.caller = object();
        t.dur = kTickMs;
        t.timerCall = [self = Ref<moneyUnlockAreaScript>(this)] {
            if (auto* pad = self.tryGet()) pad->onHitTick();
        };
        currTimerUid = mgrGame::addTimerLoopCall(std::move(t));
    }
    // If the unlock came first, this undoes the ghost look straight away and sets up the building;
    // otherwise it returns and the unlock calls it later.
    tryInitBuildingObjectDataComponent();
}

// Swaps in see-through materials and turns solid colliders into triggers, so the ghost does not
// block the player who has to stand on the pad. Each change is recorded for restoreLook.
void moneyUnlockAreaScript::applyGhostLook() {
    std::vector<TMP_unlock_building_material> changed;
    for (auto& renderer : buildingObject->getComponentsInChildren<platform::render::MeshRenderer>()) {
        TMP_unlock_building_material record;
        record.meshRender = renderer;
        record.materials = renderer->sharedMaterial();
        // Each renderer gets a ghost material of its own, while the record keeps the shared one to
        // put back.
        auto ghost = std::make_shared<platform::render::Material>(kGhostShader);
        ghost->setColor("_Color", {1, 1, 1, kGhostAlpha});
        renderer->setMaterial(std::move(ghost));
        changed.push_back(std::move(record));
    }
    for (auto& collider : buildingObject->getComponentsInChildren<platform::Collider>()) {
        // Colliders that are already triggers or are switched off are left alone and not recorded,
        // so restoreLook touches just those changed here.
        if (collider->isTrigger || !collider->enabled()) continue;
        TMP_unlock_building_material record;
        record.boxCollider = collider;
        record.bBoxColliderIsTrigger = collider->isTrigger;
        collider->isTrigger = true;
        changed.push_back(std::move(record));
    }
    // Holding a value, even an empty list, marks the ghost look as applied.
    buildingWholeObjectMaterils = std::move(changed);
    // Content cannot carry a component switched off, so the ghost is taken out of the navigation mesh
    // here; the set-up puts it back.
    if (auto obstacle = buildingObject->getComponent<platform::NavObstacle>()) obstacle->setEnabled(false);
}

// Undoes applyGhostLook. Resetting the optional makes a second call do nothing, so both the set-up
// and onDestroy can call it. Each Ref is tested because a part may have been destroyed since.
void moneyUnlockAreaScript::restoreLook() {
    if (!buildingWholeObjectMaterils) return;
    for (auto& record : *buildingWholeObjectMaterils) {
        if (auto* renderer = record.meshRender.tryGet()) renderer->setMaterial(record.materials);
        if (auto* collider = record.boxCollider.tryGet()) collider->isTrigger = record.bBoxColliderIsTrigger;
    }
    buildingWholeObjectMaterils.reset();
    if (auto* building = buildingObject.tryGet())
        if (auto obstacle = building->getComponent<platform::NavObstacle>()) obstacle->setEnabled(true);
}

void moneyUnlockAreaScript::tryInitBuildingObjectDataComponent() {
    // Called after loading and after unlocking; whichever comes first returns here and leaves the
    // work to the other.
    if (!bUnlockedBuilding || !buildingObject || !buildingData) return;
    stopTimer();
    auto building = buildingObject->getComponent<baseBuildingScript>();
    // A prefab that brings its own building script keeps it, with the settings it carries;
    // otherwise a plain one is added.
    if (!building) building = buildingObject->addComponent<baseBuildingScript>();
    building->setBuildingId(std::atoi(buildingData->id.c_str()));
    buildingObject->setLocalScale({0, 1, 0});
    auto& grow = tw::scale(buildingObject, glm::vec3(1), kAppearSeconds);
    grow.ease(tw::Ease::OutBack);
    // The building becomes idle when it has finished growing, not when it is created.
    grow.then(building, [](baseBuildingScript& b) {
        b.buildingStatus = BUILDING_STATUS::IDLE;
        b.gameObject().setLocalScale(glm::vec3(1));
    });
    restoreLook();
    QZEventDispatcher::DispatchEvent("BUILDING_LOAD_SUCCESS", buildingData->id);
}

// ---- Paying -----------------------------------------------------------------------------------------

void moneyUnlockAreaScript::onTriggerEnter(platform::Collider& other) {
    // The collider may belong to a child of the player, so the script is searched for upwards.
    auto player = other.gameObject().getComponentInParent<playerScript>();
    if (!player || !bCanShowUnlockArea || bUnlockedBuilding) return;
    // Stepping on at 1000 ms makes the first payment due at 1650 ms: 500 ms of standing delay plus
    // the first gap of 150 ms.
    cadence.enter(Tools::runMillisecond());
    hitedPlayerScript = player;
    scaleContainer(kHitScale);
}

void moneyUnlockAreaScript::onTriggerExit(platform::Collider& other) {
    if (!other.gameObject().getComponentInParent<playerScript>()) return;
    scaleContainer(1);
    // Clearing this lets the coin shortage be announced again on the next visit.
    bTipedMoneyNotEnough = false;
    cadence.leave();
    hitedPlayerScript = {};
}

// Stops the tween held in costSeq before starting the next, so quick stepping on and off does not
// leave two scalings competing.
void moneyUnlockAreaScript::scaleContainer(float to) {
    auto c = container();
    if (!c) return;
    if (costSeq) costSeq->kill();
    costSeq = Ref<tw::Tween>(&tw::scale(c, to, kHitScaleSeconds));
}

void moneyUnlockAreaScript::onHitTick() {
    int64_t now = Tools::runMillisecond();
    // Moving the joystick pauses payments without resetting the cadence, so after a long enough
    // move the next payment is due as soon as the player stops.
    if (!hitedPlayerScript || JoyStick::activeDir() || !bCanShowUnlockArea || bUnlockedBuilding) return;
    if (!cadence.due(now)) return;
    // Stamped before the outcome is known, so a tick that cannot pay also waits a full gap.
    cadence.tick(now);
    // Completes a pad whose last payment has been made but whose coin has not landed yet.
    tryUnlockBuilding(false);
    if (bUnlockedBuilding) return;

    int coins = coinsHeld();
    if (coins <= 0) {
        // The alert and the offer appear once per shortage; without the flag they would come back
        // at each due tick. Leaving the pad or holding coins again clears it.
        if (!bTipedMoneyNotEnough) {
            bTipedMoneyNotEnough = true;
            mgrAlert::alertText("货币不足");
            openCoinOffer(buildingData->addMoney);
        }
        return;
    }
    bTipedMoneyNotEnough = false;
    if (buildingData->costMoney - costedMoneyNum <= 0) return;
    cadence.shorten();
    int pay = UnlockCadence::payment(buildingData->costMoney, costedMoneyNum, coins);
    if (pay <= 0) return;
    // A positive payment means coinsHeld found an item store, so Inst is not null here. The purse,
    // the saved amount and costedMoneyNum change by the same sum and must stay in step.
    mItem::Inst()->subItem(ITEM_ID::COIN, pay, -1);
    mgrGame::addUnlockBuildingCostedMoney(buildingId, pay);
    costedMoneyNum += pay;
    // The sound marks the last payment; the unlock itself follows at the next due tick or when the
    // coin lands, whichever comes first.
    if (costedMoneyNum >= buildingData->costMoney) mgrSound::playSoundById(kSoundPaid);
    flyCoin();
}

// Reuses a pooled coin or clones the template. With neither, it returns without sound or flight;
// the payment has already been booked by then.
void moneyUnlockAreaScript::flyCoin() {
    auto parent = gameObject().parent();
    auto coin = Pool::Inst().getByKey<Ref<GameObject>>(kCoinPoolKey);
    if (!coin) {
        auto templateCoin = gameObject().findDeep(kCoinPoolKey);
        if (!templateCoin) return;
        coin = gameObject().scene().instantiate(*templateCoin, parent);
    }
    mgrGame::playCostMoneySound();
    // The coin hangs beside the pad, not under it, so the pad's own scale does not affect it.
    coin->setParent(parent, true);
    coin->setActive(true);
    auto* player = hitedPlayerScript.tryGet();
    // If the player has already stepped off, the coin starts above the pad instead.
    glm::vec3 from = player ? player->gameObject().position() : gameObject().position();
    coin->setPosition({from.x, kCoinStartHeight, from.z});
    coin->setLocalRotation(glm::quat(1, 0, 0, 0));
    tw::jump(coin, gameObject().position(), kCoinFlightSeconds, kCoinJumpPower, 1)
        .ease(tw::Ease::Linear)
        .then(Ref<moneyUnlockAreaScript>(this), [coin](moneyUnlockAreaScript& self) {
            if (auto* c = coin.tryGet()) {
                c->setParent({}, true);
                c->setActive(false);
                Pool::Inst().putByKey(kCoinPoolKey, coin);
            }
            // Uses the total at landing time, so the ring may already include coins still in the
            // air. The cost is above 0 here, as a cost of 0 yields no payment.
            if (auto* r = self.ring())
                r->tweenToProgress(static_cast<float>(self.costedMoneyNum) / self.buildingData->costMoney, nullptr);
            self.tryUnlockBuilding(false);
        });
}

// ---- Unlocking --------------------------------------------------------------------------------------

void moneyUnlockAreaScript::tryUnlockBuilding(bool force) {
    // Unlocking goes one way and happens once per pad, however many ticks, landing coins and
    // events ask for it.
    if (bUnlockedBuilding || !buildingData) return;
    bool paid = costedMoneyNum >= buildingData->costMoney;
    if (!force && !paid) {
        showMissing();
        return;
    }
    // Must be set before the loading call below: with the ghost already present, that call goes
    // straight to the set-up, which returns while this is false.
    bUnlockedBuilding = true;
    if (auto c = container()) c->setActive(false);
    mgrGame::markUnlockedBuildingId(buildingId);
    tryStartLoadingBuildingObject();
    // A building granted without full payment gets no firework.
    if (paid) {
        if (auto firework = gameObject().find(kFirework)) {
            firework->setActive(true);
            for (auto& emitter : firework->getComponentsInChildren<platform::fx::ParticleEmitter>(true))
                emitter->play();
            Timer::callLater(
                kFireworkSeconds,
                [firework] {
                    if (auto* f = firework.tryGet()) f->setActive(false);
                },
                Ref<platform::Handled>(object()));
        }
    }
    // With its collider off, the pad no longer reacts to the player.
    if (auto collider = gameObject().getComponent<platform::Collider>()) collider->setEnabled(false);
}

void moneyUnlockAreaScript::showMissing() {
    auto* holder = numberHolder.tryGet();
    if (!holder) return;
    // With 28 of 100 coins paid this shows 72; an overpaid pad shows 0.
    if (auto number = holder->getComponent<CustomNumberScript>())
        number->setNumberValue(std::to_string(std::max(0, buildingData->costMoney - costedMoneyNum)));
}

void moneyUnlockAreaScript::forceUnlock() {
    // A grant can reach a pad that is still parked, so it is moved back first; otherwise the
    // building would appear at the hidden place.
    gameObject().setPosition(originPos);
    tryUnlockBuilding(true);
    stopTimer();
}

void moneyUnlockAreaScript::stopTimer() {
    // An empty id means no timer runs, so the several callers need not know whether another has
    // stopped it.
    if (currTimerUid.empty()) return;
    mgrGame::stopTimerLoop(currTimerUid);
    currTimerUid.clear();
}

void moneyUnlockAreaScript::onDestroy() {
    // Done before the building is destroyed, while its renderers and colliders can still be
    // reached.
    restoreLook();
    if (costSeq) costSeq->kill();
    if (buildingObject) gameObject().scene().destroy(buildingObject);
}

Ref<GameObject> moneyUnlockAreaScript::container() const { return gameObject().find(kContainer); }

// Null when the pad has no container or the container holds no ring, so callers test the result.
ProgressUnlockScript* moneyUnlockAreaScript::ring() const {
    auto c = container();
    if (!c) return nullptr;
    return c->getComponentInChildren<ProgressUnlockScript>(true).tryGet();
}
