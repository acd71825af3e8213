/*
 * Runs four kinds of pick-up, each split between a display component and a trigger component. For
 * rides, skins and stacking, autoShow() decides whether the trigger requests the video directly or
 * opens an offer; coins open their offer either way. A ride is put away by a direct onTriggered()
 * call, the others by a MSG_CLEAN_ message that their display listens for. The ride also re-rolls
 * on a timer, loads its model asynchronously and pools replaced models, so its delayed callbacks
 * hold a Ref and check it before use.
 */
#include "buildings/ad_pickups/ad_pickups.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "buildings/base/building_clock.h"
#include "channel/ads/ad_points.h"
#include "characters/player_script.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pool.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/data/rcf_db.h"
#include "framework/loading/download_queue.h"
#include "framework/loading/loaded_asset.h"
#include "framework/ui/director.h"
#include "platform/core/engine.h"
#include "platform/core/record_impl.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "screens/panels/offers/offer_openers.h"
#include "screens/panels/offers/ride_offers.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"

COMPONENT_FIELDS(adDriveScript, bRandomDrive, driveId, rootObject, iconAdObject, driveContainerObject, CHANGE_GAP)
COMPONENT_FIELDS(adMoneyScript, moneyValue, contentObject, iconAdObject, driveObject)
COMPONENT_FIELDS(adSkinScript, skinId, iconAdObject, driveObject)
COMPONENT_FIELDS(adStackLimitnessScript, contentObject, iconAdObject, driveObject)
COMPONENT_FIELDS(adDriveTriggerAreaScript)
COMPONENT_FIELDS(adMoneyTriggerAreaScript)
COMPONENT_FIELDS(adSkinTriggerAreaScript)
COMPONENT_FIELDS(adStackLimitnessTriggerAreaScript)

using platform::GameObject;
using platform::Ref;
namespace D = ad_pickups;

namespace {

// Searches upwards from the collider, so a collider on a child of the player counts too; anything
// else gives an empty Ref, which the triggers ignore.
Ref<playerScript> playerOf(platform::Collider& other) {
    return other.gameObject().getComponentInParent<playerScript>();
}

void showIcon(const Ref<GameObject>& icon) {
    if (auto* i = icon.tryGet()) i->setActive(D::autoShow());
}

/// Hides `content` now and shows it again after `seconds`; a later use restarts the pause.
void hideFor(const Ref<GameObject>& content, float seconds, std::shared_ptr<Timer>& timer, Ref<GameObject> owner) {
    auto* c = content.tryGet();
    if (!c) return;
    c->setActive(false);
    // Without this the older timer would cut the new pause short: with 30 s pauses begun at 0 s
    // and 20 s, the content returns at 50 s and not at 30 s.
    if (timer) timer->stop();
    timer = Timer::callLater(
        seconds,
        [content] {
            if (auto* again = content.tryGet()) again->setActive(true);
        },
        std::move(owner));
}

const db_d::drive_template_db* driveRow(int id) {
    // Id 0 stands for no ride, so callers must expect null.
    return id != 0 ? db::get_drive_template_db(std::to_string(id)) : nullptr;
}

/// Hides a ride model and keeps it for the next one who shows or mounts that ride.
void shelve(const Ref<GameObject>& model, int id) {
    auto* m = model.tryGet();
    if (!m) return;
    auto key = mgrGame::getDriveObjectPoolKey(id);
    // Without a pool key nobody could find the model again, so it is destroyed instead of kept.
    if (!key) {
        m->scene().destroy(model);
        return;
    }
    m->setActive(false);
    // Detached first, so that the pooled model no longer hangs under the pick-up that showed it.
    m->setParent({}, true);
    Pool::Inst().putByKey(*key, model);
}

}  // namespace

bool ad_pickups::autoShow() { return db::rcf_db().b_auto_show_ad_drive == 1; }

void ad_pickups::turn(GameObject& model, double dt) {
    auto euler = model.localEulerAngles();
    // At 60 frames a second this adds 0.6 degrees a frame; the remainder keeps the yaw below 360,
    // so 359.8 goes on to 0.4. Pitch and roll are set to 0 each time.
    float yaw = std::fmod(euler.y + static_cast<float>(360.0 * dt / kTurnSeconds), 360.0f);
    model.setLocalEulerAngles({0, yaw, 0});
}

// ---- The ride

void adDriveScript::start() {
    showIcon(iconAdObject);
    // Checked before the first roll, so an inactive ad point neither loads a model nor starts the
    // timer.
    if (!mgrAdv::checkActive(ADV_DB_ADVNAME::ad_get_drive)) {
        gameObject().setActive(false);
        return;
    }
    tryRegenDriveId();
    startChangeTimer();
}

void adDriveScript::update() {
    if (auto* turning = driveContainerObject.tryGet()) D::turn(*turning, engine().deltaTime());
}

void adDriveScript::startChangeTimer() {
    // Both start() and comeBack() lead here; stopping the old loop keeps a single one running.
    if (changeTimer) changeTimer->stop();
    Ref<adDriveScript> self(this);
    // A gap of 0 or less is raised to 1 s.
    changeTimer = Timer::callLoop(
        static_cast<float>(std::max(1, CHANGE_GAP)),
        [self] {
            auto* pickup = self.tryGet();
            if (!pickup) return;
            auto trigger = pickup->gameObject().getComponentInChildren<adDriveTriggerAreaScript>(true);
            // No roll while the player stands on the trigger, so the ride shown stays the one
            // whose id went into the offer.
            if (trigger && !trigger->bHiting) pickup->tryRegenDriveId();
        },
        object());
}

void adDriveScript::onTriggered() {
    // Set before anything else: while it holds, the trigger ignores the player and a model that
    // finishes loading does not bring the pick-up back into view.
    bAway = true;
    if (changeTimer) changeTimer->stop();
    gameObject().setPosition({0, D::kAwayY, 0});
    Ref<adDriveScript> self(this);
    Timer::callLater(
        kHideSeconds,
        [self] {
            auto* pickup = self.tryGet();
            if (!pickup) return;
            // While the player rides a ride with a refill interval, the pick-up stays away that much longer.
            int riding = mgrGame::getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::DRIVE);
            // The ride in use is looked up when the first 30 s are over, not at the moment of use.
            // With an increaseDelta of 120 the pick-up returns after 150 s in all; without a
            // refill row it returns after 30 s.
            auto* refill = riding > 0 ? db::get_auto_increase_db(std::to_string(riding)) : nullptr;
            if (!refill) return pickup->comeBack();
            Timer::callLater(
                static_cast<float>(std::max<int64_t>(1, refill->increaseDelta)),
                [self] {
                    if (auto* p = self.tryGet()) p->comeBack();
                },
                pickup->object());
        },
        object());
}

void adDriveScript::comeBack() {
    // Cleared first, since showDrive() places the pick-up only when it is not away.
    bAway = false;
    // Needed besides the roll: if the roll keeps the same ride, loadDrive() returns early and
    // would leave the pick-up at kAwayY.
    placeUnderHolder();
    tryRegenDriveId();
    startChangeTimer();
}

void adDriveScript::placeUnderHolder() {
    const auto* row = driveRow(driveId);
    // The holder may sit anywhere in the hierarchy, so the search starts from the topmost
    // ancestor.
    GameObject* root = &gameObject();
    while (auto up = root->parent()) root = up.tryGet();
    // With no row, no holder name or no match, the pick-up keeps its present parent and is only
    // moved to that parent's origin.
    Ref<GameObject> holder =
        row && !row->adDriveHolderName.empty() ? root->find(row->adDriveHolderName) : Ref<GameObject>{};
    if (holder && gameObject().parent() != holder) gameObject().setParent(holder, false);
    gameObject().setLocalPosition({0, 0, 0});
}

void adDriveScript::tryRegenDriveId() {
    if (bRandomDrive) {
        // Only rides whose time runs out are offered: a video for a vehicle that is owned, or one with no
        // end, would give it away for good.
        std::vector<int> candidates;
        auto items = mItem::Inst();
        for (auto& [id, row] : db::get_drive_template_db_map()) {
            // A ride must be held (amount above 0) and have a refill row; without an item store no
            // ride qualifies.
            if (!items || items->getItemAmount(id) <= 0 || !db::get_auto_increase_db(id)) continue;
            if (row.preUnlockBuildingId != 0 && !mgrGame::isUnlockedBuildingId(row.preUnlockBuildingId)) continue;
            candidates.push_back(Tools::safeParseInt(id));
        }
        // With no candidates the current driveId stays, and so does its model.
        if (!candidates.empty()) {
            int pick = Tools::randomFromArr(candidates);
            if (pick != driveId) {
                shelve(driveObject, driveId);
                // Emptied before loading, because loadDrive() does nothing while a model is
                // present.
                driveObject.reset();
                driveId = pick;
            }
        }
    }
    // Also reached with bRandomDrive off, when it shows the authored driveId. After a failed load
    // driveObject is still empty, so the next roll tries again.
    loadDrive();
}

void adDriveScript::loadDrive() {
    const auto* row = driveRow(driveId);
    if (!row || driveObject) return;
    const int id = driveId;
    // Each new request outdates those before it. If ride 3 is requested with token 1 and a roll
    // then requests ride 5 with token 2, the late model of ride 3 fails the check below and is
    // shelved.
    const uint64_t token = ++loadToken_;
    if (auto key = mgrGame::getDriveObjectPoolKey(id)) {
        // An empty result means that the pool holds no model for this ride, and the prefab is
        // loaded instead.
        if (auto pooled = Pool::Inst().getByKey<Ref<GameObject>>(*key)) {
            pooled->setParent(driveContainerObject ? driveContainerObject : object(), false);
            return showDrive(pooled, id);
        }
    }
    // The pick-up's own prefab wins; the ride's ordinary one is the fallback.
    const std::string& prefab = row->adPrefab.empty() ? row->prefab : row->adPrefab;
    Ref<adDriveScript> self(this);
    mgrDownload::loadRes<PrefabAsset>(
        prefab,
        [self, id, token](std::shared_ptr<PrefabAsset> asset) {
            auto* pickup = self.tryGet();
            if (!pickup || !asset) return;  // gone meanwhile, or nothing to show
            auto& scene = pickup->gameObject().scene();
            auto parent = pickup->driveContainerObject ? pickup->driveContainerObject : pickup->object();
            auto model = scene.instantiate(asset->prefab, parent);
            // The model already exists here, so an outdated one goes to the pool for later use
            // rather than replacing the ride shown.
            if (token != pickup->loadToken_ || pickup->driveId != id || pickup->driveObject) return shelve(model, id);
            pickup->showDrive(model, id);
        },
        DownloadPriority::pri0);
}

void adDriveScript::showDrive(Ref<GameObject> model, int id) {
    driveObject = model;
    driveId = id;
    // A pooled model comes back inactive and with the transform of its last use, so all of it is
    // reset.
    model->setActive(true);
    model->setLocalPosition({0, 0, 0});
    model->setLocalRotation({1, 0, 0, 0});
    // A load may end during the pause; placing the pick-up then would end the pause early, so that
    // is left to comeBack().
    if (!bAway) placeUnderHolder();
    if (auto* r = rootObject.tryGet(); r && !r->activeSelf()) r->setActive(true);
}

// ---- Coins

void adMoneyScript::start() {
    showIcon(iconAdObject);
    QZEventDispatcher::RegisterEvent(BASE_MSG::MSG_CLEAN_AD_MONEY, *this, [](adMoneyScript& self, const EventData&) {
        // The message carries no id, so every listening coin pick-up hides its content.
        hideFor(self.contentObject, kHideSeconds, self.showTimer, self.object());
    });
}

void adMoneyScript::update() {
    if (auto* turning = driveObject.tryGet()) D::turn(*turning, engine().deltaTime());
}

// ---- The skin trial

void adSkinScript::start() {
    showIcon(iconAdObject);
    // Used once, it offers nothing more until the stage is loaded again, so it goes.
    QZEventDispatcher::RegisterEvent(BASE_MSG::MSG_CLEAN_AD_SKIN, *this, [](adSkinScript& self, const EventData& d) {
        // Only the pick-up with the matching skin goes; a message without an int is ignored.
        if (auto* id = d.as<int>(); id && *id == self.skinId) self.gameObject().setActive(false);
    });
}

void adSkinScript::onEnable() {
    // The skin trial shares the ride's ad point, here and when its video is requested.
    if (D::autoShow()) mgrAdv::statisVideoShow(ADV_DB_ADVNAME::ad_get_drive);
}

// ---- Unlimited stacking

void adStackLimitnessScript::start() {
    showIcon(iconAdObject);
    if (!mgrAdv::checkActive(ADV_DB_ADVNAME::limitless_stack)) {
        gameObject().setActive(false);
        return;
    }
    // Registered only past the check above, so a pick-up switched off at start does not listen.
    QZEventDispatcher::RegisterEvent(BASE_MSG::MSG_CLEAN_AD_STACK_LIMITNESS, *this,
                                     [](adStackLimitnessScript& self, const EventData&) {
                                         hideFor(self.contentObject, kHideSeconds, self.showTimer, self.object());
                                     });
}

void adStackLimitnessScript::update() {
    if (auto* turning = driveObject.tryGet()) D::turn(*turning, engine().deltaTime());
}

// ---- Triggers

void adDriveTriggerAreaScript::onTriggerEnter(platform::Collider& other) {
    auto player = playerOf(other);
    // bHiting allows one offer per visit, even if several of the player's colliders enter.
    if (!player || bHiting) return;
    auto pickup = gameObject().getComponentInParent<adDriveScript>();
    // Returns before bHiting is set, so an entry while no ride is set or the pick-up is away does
    // not block a later one.
    if (!pickup || pickup->getDriveId() == 0 || pickup->isAway()) return;
    bHiting = true;
    hitedPlayerScript = player;
    const int id = pickup->getDriveId();
    if (D::autoShow()) {
        // Put away as soon as the video is requested, without waiting for its outcome.
        pickup->onTriggered();
        mgrAdv::dispatchAdv(ADV_DB_ADVNAME::ad_get_drive, std::to_string(id));
        return;
    }
    // Here the pick-up is put away only when the offer runs this callback. The Ref covers a
    // pick-up destroyed while the offer is open.
    offers::openRideOffer(id, [pickup] {
        if (auto* p = pickup.tryGet()) p->onTriggered();
    });
}

void adDriveTriggerAreaScript::onTriggerExit(platform::Collider& other) {
    if (playerOf(other)) bHiting = false;
}

void adMoneyTriggerAreaScript::onTriggerEnter(platform::Collider& other) {
    auto player = playerOf(other);
    if (!player || bHiting) return;
    bHiting = true;
    hitedPlayerScript = player;
    // The player must stay for kStandMs: leaving after 1000 ms stops the progress through
    // onTriggerExit(). The callback captures nothing, so it does not depend on this trigger still
    // existing.
    player->startProgress(kStandMs, [] {
        QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_CLEAN_AD_MONEY);
        offers::openDailyMoneyOffer(kOfferAmount);
    });
}

void adMoneyTriggerAreaScript::onTriggerExit(platform::Collider& other) {
    if (!playerOf(other)) return;
    bHiting = false;
    if (auto* player = hitedPlayerScript.tryGet()) player->stopProgress();
    hitedPlayerScript.reset();
}

void adSkinTriggerAreaScript::onTriggerEnter(platform::Collider& other) {
    // Ignored while the skin offer is open, so the panel cannot be opened twice.
    if (!playerOf(other) || Director::findPanel<PanelAdSkin>()) return;
    bHiting = true;
    lastHandleHitTime = buildings::nowMs();
}

void adSkinTriggerAreaScript::update() {
    // Acts once the gap has passed: entered at 1000 ms, it waits at 1299 and goes on at 1300.
    // Another entry restarts the wait, and bHandled blocks a repeat until resetColliderInfo().
    if (bHandled || !bHiting || buildings::nowMs() - lastHandleHitTime < HandleHitGap) return;
    auto pickup = gameObject().getComponentInParent<adSkinScript>();
    if (!pickup) return;
    bHandled = true;
    lastHandleHitTime = buildings::nowMs();
    // Copied before the message below, whose handler deactivates the pick-up.
    const int skin = pickup->getSkinId();
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_CLEAN_AD_SKIN, skin);
    if (D::autoShow()) {
        mgrAdv::dispatchAdv(ADV_DB_ADVNAME::ad_get_drive, std::to_string(skin));
        return;
    }
    offers::openSkinOffer(skin);
}

void adSkinTriggerAreaScript::resetColliderInfo() {
    bHiting = false;
    lastHandleHitTime = buildings::nowMs();
    bHandled = false;
}

void adStackLimitnessTriggerAreaScript::onTriggerEnter(platform::Collider& other) {
    auto player = playerOf(other);
    if (!player || bHiting) return;
    // The pick-up is not hidden here; its display waits for MSG_CLEAN_AD_STACK_LIMITNESS.
    bHiting = true;
    hitedPlayerScript = player;
    if (D::autoShow()) {
        mgrAdv::dispatchAdv(ADV_DB_ADVNAME::limitless_stack);
        return;
    }
    offers::openStackingOffer();
}

void adStackLimitnessTriggerAreaScript::onTriggerExit(platform::Collider& other) {
    if (playerOf(other)) bHiting = false;
}
