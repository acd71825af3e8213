/*
 * Cooks one item at a time: a 100 ms tick looks for a cook at the chef area, then an item goes
 * through startCooking, startProduct, finishProduct and stackProduct, the later steps started by
 * the end of a tween, the bar or a short timer. bWorking is true over that whole chain and keeps a
 * second item out. If the cook leaves while the bar runs, abandonProduct breaks the chain. The
 * pick-up and drop areas at the end share the stove's holders, whose children are the stacks, so
 * child counts serve as stock counts and limits.
 */
#include "buildings/production/stove.h"

#include "buildings/areas/carry_food_object.h"
#include "buildings/production/chef_area.h"
#include "buildings/production/stove_links.h"
#include "buildings/production/timed_bar.h"
#include "characters/base_role_script.h"
#include "characters/bubbles/base_role_talk_script.h"
#include "characters/player_script.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pool.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/input/joy_stick.h"
#include "framework/sound/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/record_impl.h"
#include "platform/fx/particle_emitter.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_system.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(zaotai01Script, noPresetNeedFoodShowObject, yesPresetNeedFoodShowObject, chefMakeProgressScript,
                 standbyEffObject1, standbyEffObject2)
COMPONENT_FIELDS(zaotai01CarryAreaScript)
COMPONENT_FIELDS(zaotai01DropArea1Script)
COMPONENT_FIELDS(zaotai01DropArea2Script)

using platform::GameObject;
using platform::Ref;
namespace tween = platform::tween;

namespace {
constexpr float kRawJumpSeconds = 0.5f;
constexpr float kProductJumpSeconds = 0.5f;
constexpr float kReturnJumpSeconds = 0.3f;
constexpr float kStackSettleSeconds = 0.01f;
constexpr float kFollowSeconds = 0.016f;
constexpr float kTapSpeedScale = 3;
constexpr float kFireSeconds = 0.5f;
const char* const kStartSound = "10101";
const char* const kCookAnimation = "kaochuan";
const char* const kIdleAnimation = "idle";
const char* const kFireEffect = "fx_fire_once";
constexpr int kChefStartTalk = 1;

void playOn(baseRoleScript& role, const std::string& state) {
    if (auto* animator = role.mainRoleAnimator.tryGet(); animator && animator->currentState() != state)
        animator->play(state);
}

void setActive(const Ref<GameObject>& o, bool on) {
    if (auto* p = o.tryGet()) p->setActive(on);
}

// A holder that wasn't found counts as empty, so callers need no separate null test before they
// look at the stock.
bool isEmpty(const Ref<GameObject>& holder) { return !holder || holder->childCount() == 0; }

// Children are kept in stacking order, so the last one is the top: with 3 children it is child 2.
Ref<GameObject> topOf(const Ref<GameObject>& holder) {
    return isEmpty(holder) ? Ref<GameObject>() : holder->child(holder->childCount() - 1);
}

/// Ends an item's part in the making: it vanishes and goes back to its pool.
void consume(const Ref<GameObject>& item) {
    if (!item) return;
    item->setLocalScale(glm::vec3(0));
    recoverCarryFoodItem(item);
}

carryFoodObjectScript* foodOf(const Ref<GameObject>& item) {
    auto* o = item.tryGet();
    return o ? o->getComponent<carryFoodObjectScript>().tryGet() : nullptr;
}
}  // namespace

// The holders are found by name among the stove's children. The loop that drives the cooking is
// added only when there is a bar, so a stove without one gets no tick here.
void zaotai01Script::start() {
    baseBuildingScript::start();
    makeHolder = gameObject().find("makeHolder");
    dropHolder1 = gameObject().find("dropHolder1");
    dropHolder2 = gameObject().find("dropHolder2");
    carryHolder = gameObject().find("carryHolder");
    particlePepperFruit = gameObject().findDeep("pepper_fruit");
    setActive(particlePepperFruit, false);
    currChefAreaScript = gameObject().getComponentInChildren<chefAreaScript>(true);
    if (_buildingId != 0) {
        updateShowCount();
    } else {
        QZEventDispatcher::RegisterEvent(
            BASE_MSG::AD_UNLOCK_BUILDING, *this,
            [](zaotai01Script& self, const EventData& e) { self.onMsgAdUnlockBuilding(e); });
    }
    QZEventDispatcher::RegisterEvent(BASE_MSG::MSG_CLICK_PLAYER_MAKE_SPEED, *this,
                                     [](zaotai01Script& self, const EventData&) { self.onClickPlayerMakeSpeed(); });
    if (auto* bar = chefMakeProgressScript.tryGet()) {
        bar->gameObject().setRotation(mgrGame::mainCameraLookRot());
        // Kept because onSyncMainRolePosTimer moves the bar to the player; startCooking puts it
        // back here for a chef.
        originChefMakeProgressScriptPos = bar->gameObject().position();
        TimerDataStruct data;
        data.dur = kTickMs;
        data.caller = object();
        Ref<zaotai01Script> self(this);
        data.timerCall = [self] {
            if (self) self->customUpdate();
        };
        timerUid = mgrGame::addTimerLoopCall(std::move(data));
    }
}

void zaotai01Script::onBuildingIdInited() { adaptBuildingFoodIcon(); }

// Text that doesn't parse reads as 0, and the test for a non-zero id keeps that from matching a
// stove that has no id.
void zaotai01Script::onMsgUnlockNewBuiding(const EventData& payload) {
    // A stove shown as a preview gets its id from its pad; the unlock then redraws its counter.
    if (_buildingId != 0 && Tools::safeParseInt(payload.value<std::string>(), 0) == _buildingId) updateShowCount();
}

void zaotai01Script::onMsgAdUnlockBuilding(const EventData& payload) { onMsgUnlockNewBuiding(payload); }

int zaotai01Script::getMakeTime() { return static_cast<int>(stoveMakeTimeMs()); }
int zaotai01Script::getStackCount() { return stoveStackCount(); }

void zaotai01Script::customUpdate() {
    if (_buildingId == 0) return;
    setActive(standbyEffObject1, true);
    setActive(standbyEffObject2, true);
    checkCanChaocai();
}

// Counts every child, products still hopping in included, so the limit holds before they settle.
// With a stack count of 4, the fourth child makes it full.
bool zaotai01Script::isCarryFoodFull() {
    return carryHolder && static_cast<int>(carryHolder->childCount()) >= getStackCount();
}

// Leaving matters only while an item is under way. The calls for an absent cook repeat on each
// tick until bWorking falls; showSpeedEffect and stopSyncMainRolePosTimer do nothing the second
// time.
void zaotai01Script::checkCanChaocai() {
    auto* area = currChefAreaScript.tryGet();
    if (area && area->isExistMakeRole()) {
        cookWhilePresent();
        return;
    }
    if (!bWorking) return;
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_PLAYER_OFF_CHEFING);
    showSpeedEffect(false);
    stopSyncMainRolePosTimer();
    // Only a running bar can be abandoned. If the cook leaves while the raw food is still jumping,
    // the item goes on until the bar starts and the next tick drops it, unless a cook is back.
    // Once the bar is full, the last hop and the stacking finish without a cook.
    if (chefMakeProgressScript && chefMakeProgressScript->isTimeProgressing()) abandonProduct();
}

void zaotai01Script::cookWhilePresent() {
    if (bWorking) {
        showSpeedEffect(chefMakeProgressScript && chefMakeProgressScript->timerProgressSpeedScale() != 1);
        return;
    }
    showSpeedEffect(false);
    if (!buildingData || buildingData->dropFoodId1 == 0) return;
    // With two raw foods both stacks must hold something: the first is tested inside the branch,
    // the second below. With one raw food, the test below is on the first stack.
    Ref<GameObject> tested = dropHolder1;
    if (buildingData->dropFoodId2 != 0) {
        if (isEmpty(dropHolder1)) {
            setActive(particlePepperFruit, false);
            return;
        }
        tested = dropHolder2;
    }
    if (isEmpty(tested)) {
        setActive(particlePepperFruit, false);
        return;
    }
    // The held stick keeps the player from starting an item, as the player cooks only standing still; a
    // chef at work starts the next one wherever the player walks.
    auto* area = currChefAreaScript.tryGet();
    if (isCarryFoodFull() || (JoyStick::activeDir() && !(area && area->isChefWorking()))) return;
    startCooking();
}

// Called only from cookWhilePresent, which has made sure of buildingData and a stocked
// dropHolder1. bWorking goes up first, because the jumps end later and the 100 ms tick would
// otherwise start another item in between.
void zaotai01Script::startCooking() {
    bWorking = true;
    mgrSound::playSoundById(kStartSound);
    auto* area = currChefAreaScript.tryGet();
    if (area && area->isChefWorking()) {
        auto chef = area->chefRole();
        playOn(*chef, kCookAnimation);
        // The bar may still stand where the player's last item left it.
        if (chefMakeProgressScript) chefMakeProgressScript->gameObject().setPosition(originChefMakeProgressScriptPos);
        if (auto talk = baseRoleTalkScript::of(chef->gameObject())) talk->showTalk(ROLE_TYPE::CHEF, kChefStartTalk);
        QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_PLAYER_OFF_CHEFING);
    } else if (area && !area->hitedPlayerScriptList.empty()) {
        QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_PLAYER_ON_CHEFING);
        // A player with food in hand still cooks, but keeps the current animation and facing.
        if (auto player = area->firstPlayer(); player && !player->isCarrying() && makeHolder) {
            playOn(*player, kCookAnimation);
            glm::vec3 at = makeHolder->position();
            at.y = player->gameObject().position().y;
            player->gameObject().lookAt(at);
        }
        startSyncMainRolePosTimer();
    }
    if (particlePepperFruit) {
        particlePepperFruit->setActive(true);
        if (auto fx = particlePepperFruit->getComponent<platform::fx::ParticleEmitter>()) {
            fx->stop(true);
            fx->play();
        }
    }
    const glm::vec3 makePoint = makeHolder ? makeHolder->position() : gameObject().position();
    Ref<zaotai01Script> self(this);
    if (auto raw = topOf(dropHolder1)) {
        // Taken out of its stack at once, so the drop area has room for a new one during the jump.
        raw->setParent(object(), true);
        tween::jump(raw, makePoint, kRawJumpSeconds, 1, 1).then(self, [raw](zaotai01Script& stove) {
            consume(raw);
            stove.startProduct();
        });
    } else {
        bWorking = false;
        return;
    }
    if (buildingData->dropFoodId2 != 0)
        if (auto raw2 = topOf(dropHolder2)) {
            raw2->setParent(object(), true);
            // Takes as long as the first jump, and its landing only clears the item away; the
            // first one's landing alone starts the product.
            tween::jump(raw2, makePoint, kRawJumpSeconds, 1, 1).onComplete([raw2] { consume(raw2); });
        }
}

// The product appears at the make point at once and waits there while the bar fills. Its script is
// kept so that finishProduct can stack it or abandonProduct can clear it away.
void zaotai01Script::startProduct() {
    if (!buildingData) return;
    auto product = mgrGame::genCarryFoodObject(buildingData->carryFoodId, makeHolder ? makeHolder : object());
    currMakingCarryObjectScript =
        product ? product->getComponent<carryFoodObjectScript>() : Ref<carryFoodObjectScript>();
    if (!chefMakeProgressScript) return;
    chefMakeProgressScript->gameObject().setActive(true);
    Ref<zaotai01Script> self(this);
    chefMakeProgressScript->startTimeProgress(static_cast<float>(getMakeTime()), [self] {
        if (self) self->finishProduct();
    });
}

// Runs as the bar's callback, when the bar already counts as stopped, so the tick can no longer
// abandon the item.
void zaotai01Script::finishProduct() {
    stopSyncMainRolePosTimer();
    if (chefMakeProgressScript) chefMakeProgressScript->gameObject().setActive(false);
    auto* area = currChefAreaScript.tryGet();
    if (area && area->isChefWorking()) {
        playOn(*area->chefRole(), kIdleAnimation);
    } else if (auto player = area ? area->firstPlayer() : Ref<baseRoleScript>(); player && !player->isCarrying()) {
        playOn(*player, kIdleAnimation);
    }
    setActive(particlePepperFruit, false);
    auto product = currMakingCarryObjectScript ? currMakingCarryObjectScript->object() : Ref<GameObject>();
    if (!product || !carryHolder) {
        // With nothing to stack the chain ends here, and bWorking must fall or no further item
        // would start.
        bWorking = false;
        return;
    }
    product->setParent(carryHolder, true);
    const float h = foodOf(product) ? foodOf(product)->getHeight() : mgrGame::CARRY_OBJECT_HEIGHT;
    // The product is already a child of the stack, hence the minus one. As the third item, with a
    // height of 0.5, it flies to 0.5 * 2 = 1 above the holder.
    const glm::vec3 to =
        carryHolder->position() + glm::vec3(0, h * static_cast<float>(carryHolder->childCount() - 1), 0);
    Ref<zaotai01Script> self(this);
    // bWorking stays true through this hop and the short wait after it. With a make time of 2000
    // ms and no speed-up, an item takes about 0.5 + 2 + 0.5 + 0.01 = 3.01 s, plus up to a tick
    // before the next begins.
    tween::jump(product, to, kProductJumpSeconds, 1, 1).then(self, [product](zaotai01Script& stove) {
        Ref<zaotai01Script> again(&stove);
        Timer::callLater(
            kStackSettleSeconds,
            [again, product] {
                if (again) again->stackProduct(product);
            },
            stove.object());
    });
}

void zaotai01Script::stackProduct(Ref<GameObject> product) {
    // From here on the pick-up area may hand the product out, provided no tween is running on it.
    if (auto* food = foodOf(product)) food->bIdle = true;
    mgrGame::repositionCarryObject(carryHolder);
    updateShowCount();
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_MAIN_ROLE_MAKED_FOOD, buildingData ? buildingData->carryFoodId : 0);
    auto* area = currChefAreaScript.tryGet();
    // Only a recruited chef, with ad id 0, has energy changed by the work; one hired through an ad
    // is passed over, and so is the player.
    if (area && area->isChefWorking() && area->chefAdUniId() == 0) {
        auto chef = area->chefRole();
        const auto* role = db::get_role_db(std::to_string(chef->roleId()));
        chef->addEnergy(role ? role->perSubEnergy : 0);
        if (chef->assistantStep == ASSISTANT_STEP::TIRED) chef->toTiredEventState();
    }
    currMakingCarryObjectScript.reset();
    bWorking = false;
    // The chef is asked about again, because the energy step above may have ended the work. For a
    // player the off message is held back while raw food is left.
    if (isEmpty(dropHolder1) && !(area && area->isChefWorking()))
        QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_PLAYER_OFF_CHEFING);
}

void zaotai01Script::abandonProduct() {
    bWorking = false;
    if (chefMakeProgressScript) {
        // Drops the bar's callback too, so finishProduct isn't called for this item.
        chefMakeProgressScript->stopTimeProgress();
        chefMakeProgressScript->gameObject().setActive(false);
    }
    if (auto* area = currChefAreaScript.tryGet())
        if (auto chef = area->chefRole()) playOn(*chef, kIdleAnimation);
    setActive(particlePepperFruit, false);
    if (currMakingCarryObjectScript) consume(currMakingCarryObjectScript->object());
    currMakingCarryObjectScript.reset();
    if (!buildingData || !dropHolder1) return;
    // The first raw food goes back onto its stack; a second one was used up.
    auto raw = mgrGame::genCarryFoodObject(buildingData->dropFoodId1, makeHolder ? makeHolder : object());
    if (!raw) return;
    raw->setParent(dropHolder1, true);
    const float h = foodOf(raw) ? foodOf(raw)->getHeight() : mgrGame::CARRY_OBJECT_HEIGHT;
    Ref<GameObject> holder = dropHolder1;
    tween::jumpLocal(raw, glm::vec3(0, h * static_cast<float>(dropHolder1->childCount()), 0), kReturnJumpSeconds, 1, 1)
        .ease(tween::Ease::Linear)
        .onComplete([raw, holder] {
            if (auto* food = foodOf(raw)) food->bIdle = true;
            if (holder) mgrGame::repositionCarryObject(holder);
        });
}

// Taps count only for the player's own cooking, never while the hired chef works. Beyond three
// bursts a tap still renews the speed-up, only without new fire.
void zaotai01Script::onClickPlayerMakeSpeed() {
    auto* area = currChefAreaScript.tryGet();
    if (!area || !area->isExistMakeRole() || area->isChefWorking() || !chefMakeProgressScript) return;
    // A tap before the bar starts is lost, because startTimeProgress sets the scale back to 1.
    chefMakeProgressScript->setTimerProgressSpeedScale(kTapSpeedScale);
    if (currExistClickEffCount < MAX_EXIST_CLICK_EFF_COUNT) showClickFire();
}

void zaotai01Script::showClickFire() {
    const std::string key = mgrGame::getStageEffectObject(kFireEffect);
    auto fire = Pool::Inst().getByKey<Ref<GameObject>>(key);
    if (fire) {
        fire->setParent(object(), true);
        fire->setActive(true);
    } else {
        fire = newStageEffect(kFireEffect, object());
        if (!fire) return;
    }
    // Counted only once there is a burst, as the timer below is the sole place that counts down;
    // counting a failed one would use up one of the three for good.
    ++currExistClickEffCount;
    if (particlePepperFruit) fire->setPosition(particlePepperFruit->position());
    for (auto& fx : fire->getComponentsInChildren<platform::fx::ParticleEmitter>(true)) {
        fx->stop(true);
        fx->play();
    }
    Ref<zaotai01Script> self(this);
    Timer::callLater(
        kFireSeconds,
        [self, fire, key] {
            if (fire) {
                fire->setActive(false);
                Pool::Inst().putByKey(key, fire);
            }
            if (self) --self->currExistClickEffCount;
        },
        object());
}

void zaotai01Script::startSyncMainRolePosTimer() {
    stopSyncMainRolePosTimer();
    Ref<zaotai01Script> self(this);
    currSyncMainRolePosTimer = Timer::callLoop(
        kFollowSeconds,
        [self] {
            if (self) self->onSyncMainRolePosTimer();
        },
        object());
}

void zaotai01Script::stopSyncMainRolePosTimer() {
    if (currSyncMainRolePosTimer) currSyncMainRolePosTimer->stop();
    currSyncMainRolePosTimer.reset();
}

void zaotai01Script::onSyncMainRolePosTimer() {
    if (!chefMakeProgressScript || !chefMakeProgressScript->isTimeProgressing()) return;
    auto* area = currChefAreaScript.tryGet();
    if (!area) return;
    // A chef who takes over ends the following; the bar goes back to its own place when that chef
    // starts an item.
    if (area->isChefWorking()) {
        stopSyncMainRolePosTimer();
        return;
    }
    if (auto player = area->firstPlayer()) {
        auto& bar = chefMakeProgressScript->gameObject();
        const glm::vec3 p = player->gameObject().position();
        bar.setPosition({p.x, bar.position().y, p.z});
    }
}

void zaotai01Script::showSpeedEffect(bool on) {
    // Each stove only takes back the effect it showed, so a stove a chef works at never hides the player's
    // speed-up at another.
    if (on == speedEffectShown) return;
    speedEffectShown = on;
    auto player = stageMainRole();
    if (auto* p = player.tryGet()) setActive(p->speedMakeEffectObject, on);
}

// ---- The stove's areas ----

namespace {
zaotai01Script* stoveOf(baseDropAreaScript& area) {
    return platform::refCast<zaotai01Script>(area.getBuilding()).tryGet();
}
bool idleAndStill(const Ref<GameObject>& item) {
    auto* food = foodOf(item);
    return food && food->bIdle && !tween::isTweening(item);
}
int foodIdOf(GameObject& item) {
    auto food = item.getComponent<carryFoodObjectScript>();
    return food ? food->foodId : 0;
}
}  // namespace

// Searches from the top down and skips items not at rest. If the top one is still landing, the one
// below it is given instead.
Ref<GameObject> zaotai01CarryAreaScript::getValidCarryObject(baseRoleScript&) {
    auto* stove = platform::refCast<zaotai01Script>(getBuilding()).tryGet();
    if (!stove || !stove->carryHolder) return {};
    auto items = stove->carryHolder->children();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!idleAndStill(*it)) continue;
        tween::killTweensOf(*it);
        return *it;
    }
    return {};
}

// Counts just what getValidCarryObject could give, so it can be lower than the child count
// isCarryFoodFull goes by. Three at rest and one landing gives 3 here but 4 there.
int zaotai01CarryAreaScript::getOwnedCarryObjectCount() {
    auto* stove = platform::refCast<zaotai01Script>(getBuilding()).tryGet();
    if (!stove || !stove->carryHolder) return 0;
    int n = 0;
    for (auto& item : stove->carryHolder->children())
        if (idleAndStill(item)) ++n;
    return n;
}

// An empty result means no room. This stack and the product stack share the limit from
// getStackCount: at 4, the fourth item still fits and the fifth is refused.
Ref<GameObject> zaotai01DropArea1Script::getValidDropHolder(const std::string&) {
    auto* stove = stoveOf(*this);
    if (!stove || !stove->dropHolder1) return {};
    return static_cast<int>(stove->dropHolder1->childCount()) < stove->getStackCount() ? stove->dropHolder1
                                                                                       : Ref<GameObject>();
}

bool zaotai01DropArea1Script::filterValidDropObject(GameObject& item) {
    auto* stove = stoveOf(*this);
    if (!stove || stove->_buildingId == 0 || !stove->buildingData) return false;
    const int want = stove->buildingData->dropFoodId1;
    // An item without a food script has food id 0, so without the test for 0 a slot with no food
    // set would accept it.
    return want != 0 && foodIdOf(item) == want;
}

Ref<GameObject> zaotai01DropArea2Script::getValidDropHolder(const std::string&) {
    auto* stove = stoveOf(*this);
    if (!stove || !stove->dropHolder2) return {};
    // This stack has its own fixed limit and doesn't grow with the stove's stack count.
    return static_cast<int>(stove->dropHolder2->childCount()) < perDropHolderCount ? stove->dropHolder2
                                                                                   : Ref<GameObject>();
}

bool zaotai01DropArea2Script::filterValidDropObject(GameObject& item) {
    auto* stove = stoveOf(*this);
    if (!stove || stove->_buildingId == 0 || !stove->buildingData) return false;
    const int want = stove->buildingData->dropFoodId2;
    // On a stove with one raw food dropFoodId2 is 0, so this area takes nothing.
    return want != 0 && foodIdOf(item) == want;
}
