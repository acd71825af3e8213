/*
 * Runs the popcorn machine as a chain of tweens and timers: raw items jump in, cook, burst, and a
 * new bag jumps onto the stack before the machine cools down. The flag bMaking is set when a batch
 * starts and cleared at the end of the chain, so batches do not overlap. The same frame update
 * serves the first customer in the queue from the stack, independently of the batch. Both sides
 * share carryHolder, whose child count limits making and whose lowest bag is the next one sold.
 */
#include "buildings/machines/popcorn_machine.h"

#include <algorithm>
#include <string>

#include "buildings/areas/carry_food_object.h"
#include "buildings/machines/drink_machines.h"
#include "characters/customers/customer_script.h"
#include "characters/role_types.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "platform/core/record_impl.h"
#include "platform/fx/particle_emitter.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/tween_system.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(popcornMachineScript, chushiObject, chushiAnimator, baomihuajiAnimator, particleBaomihuajiBao,
                 particleDefaultBaomihuaFire, maxGeneratorCount)

using platform::GameObject;
using platform::Ref;
namespace tw = platform::tween;

namespace {
const std::string kMakeHolder = "makeHolder";
const std::string kDropHolder = "dropHolder1";
const std::string kCarryHolder = "carryHolder";

float heightOf(GameObject& item) {
    auto food = item.getComponent<carryFoodObjectScript>();
    return food ? food->getHeight() : mgrGame::CARRY_OBJECT_HEIGHT;
}

/// Shows an effect and starts its particles again from the beginning.
void restartEffect(GameObject& effect) {
    // An effect under an inactive parent would stay invisible, so the direct parent is switched on
    // as well.
    if (auto parent = effect.parent()) parent->setActive(true);
    effect.setActive(true);
    for (auto& emitter : effect.getComponentsInChildren<platform::fx::ParticleEmitter>(true)) {
        // Stopping first lets the burst play anew even if its emitters are still running from the
        // previous batch.
        emitter->stop(true);
        emitter->play();
    }
}
}  // namespace

void popcornMachineScript::start() {
    baseBuildingScript::start();
    makeHolder = gameObject().find(kMakeHolder);
    dropHolder1 = gameObject().find(kDropHolder);
    carryHolder = gameObject().find(kCarryHolder);
    // The cook is a figure of the content; its animator is the first one found on it.
    if (!chushiAnimator && chushiObject)
        chushiAnimator = chushiObject->getComponentInChildren<platform::animation::Animator>(true);
}

void popcornMachineScript::onBuildingIdInited() { adaptBuildingFoodIcon(); }

void popcornMachineScript::update() {
    if (_buildingId == 0) return;
    if (auto* fire = particleDefaultBaomihuaFire.tryGet(); fire && !fire->activeSelf()) fire->setActive(true);
    tryMakeBatch();
    serveFirstCustomer();
}

std::optional<std::vector<CustomerHolderInfo>> popcornMachineScript::getCustomerStayValidHolderList() {
    std::vector<CustomerHolderInfo> seats;
    // The used indexes are the seat numbers themselves, counted from 1. With four seats and {1, 3}
    // in use, seats 2 and 4 are returned; with all in use the result is an empty list, not a
    // missing one.
    const auto used = getCustomerUsedHolderIndexList();
    for (int n = 1; n <= kMaxSeats; ++n) {
        auto seat = gameObject().find("customerHolder" + std::to_string(n));
        if (!seat) break;
        if (std::find(used.begin(), used.end(), n) == used.end()) seats.push_back({seat, n});
    }
    return seats;
}

// ---- Making ---------------------------------------------------------------------------------------

void popcornMachineScript::tryMakeBatch() {
    auto* raw = dropHolder1.tryGet();
    auto* bags = carryHolder.tryGet();
    if (bMaking || !raw || !bags || !buildingData) return;
    if (static_cast<int>(raw->childCount()) < popcornGenCostCount) return;
    int64_t now = Tools::runMillisecond();
    // The gap runs from start to start: after a batch begun at 10000 ms the next may begin at
    // 11700 ms. With the default times a batch lasts 5.1 s, so bMaking is then the longer wait.
    if (now < lastChushiWorkTime + checkGap) return;
    if (static_cast<int>(bags->childCount()) >= maxGeneratorCount) return;
    // Set before the first jump, because update() comes back on the next frame while the batch is
    // still in the air.
    bMaking = true;
    lastChushiWorkTime = now;
    for (int i = 0; i < popcornGenCostCount; ++i) {
        // Index 0 is right on each pass, since the previous item has already left the holder.
        auto item = raw->child(0);
        // Moving the item under the machine takes it off the holder's child count at once, which
        // frees its place for a new delivery.
        item->setParent(object(), true);
        mgrGame::repositionCarryObject(dropHolder1);
        const bool last = i == popcornGenCostCount - 1;
        if (i == 0) {
            cook(item, i, last);
        } else {
            // Later items follow at half-second steps: for a batch of three the jumps start at 0,
            // 0.5 and 1.0 s. The item is marked as last here, and its cooking time is the one that
            // ends the batch.
            Timer::callLater(
                kItemStagger * static_cast<float>(i),
                [self = Ref<popcornMachineScript>(this), item, i, last] {
                    if (auto* machine = self.tryGet()) machine->cook(item, i, last);
                },
                Ref<platform::Handled>(object()));
        }
    }
}

void popcornMachineScript::cook(Ref<GameObject> raw, int index, bool last) {
    if (!raw) return;
    glm::vec3 into = makeHolder ? makeHolder->position() : gameObject().position();
    tw::jump(raw, into, kJumpSeconds, kJumpPower, 1)
        .then(Ref<popcornMachineScript>(this), [raw, index, last](popcornMachineScript& self) {
            // The item is shrunk out of sight but kept until its cooking time is over, when it is
            // recovered.
            if (auto* item = raw.tryGet()) item->setLocalScale(glm::vec3(0));
            // The animations start once per batch, with the arrival of the first item.
            if (index == 0) {
                self.play(self.baomihuajiAnimator, "baomihua");
                self.play(self.chushiAnimator, "kaoyu");
            }
            Timer::callLater(
                kCookSeconds,
                [machine = Ref<popcornMachineScript>(&self), raw, last] {
                    // Each item has its own cooking timer, but one burst per batch is wanted, so
                    // the last item triggers it.
                    if (last)
                        if (auto* m = machine.tryGet()) m->burst();
                    recoverCarryFoodItem(raw);
                },
                Ref<platform::Handled>(self.object()));
        });
}

void popcornMachineScript::burst() {
    play(baomihuajiAnimator, "bao");
    if (auto* effect = particleBaomihuajiBao.tryGet()) restartEffect(*effect);
    Timer::callLater(
        kBurstSeconds,
        [self = Ref<popcornMachineScript>(this)] {
            if (auto* machine = self.tryGet()) machine->popcornOut();
        },
        Ref<platform::Handled>(object()));
}

void popcornMachineScript::popcornOut() {
    if (carryHolder && buildingData) {
        auto bag = mgrGame::genCarryFoodObject(buildingData->carryFoodId, carryHolder);
        // The bag is created under carryHolder and so occupies its place in the stack already; it
        // is moved to the pot just to jump from there.
        bag->setPosition(makeHolder ? makeHolder->position() : gameObject().position());
        bag->setRotation(glm::quat(1, 0, 0, 0));
        // The count includes the new bag, hence the minus one: as the third bag with a height of
        // 0.2 it lands 0.4 above the holder.
        float y = heightOf(*bag) * static_cast<float>(carryHolder->childCount() - 1);
        auto food = bag->getComponent<carryFoodObjectScript>();
        tw::jump(bag, carryHolder->position() + glm::vec3(0, y, 0), kJumpSeconds, kJumpPower, 1)
            .onComplete([food, holder = carryHolder] {
                // Until this mark is set serveFirstCustomer() leaves the bag alone. The stack is
                // then realigned, as bags below may have been sold during the jump and the target
                // height was computed before it.
                if (auto* f = food.tryGet()) f->bIdle = true;
                if (holder) mgrGame::repositionCarryObject(holder);
            });
    }
    // Started even when no bag could be made; otherwise bMaking would stay set and no further
    // batch would begin.
    Timer::callLater(
        kCoolSeconds,
        [self = Ref<popcornMachineScript>(this)] {
            if (auto* machine = self.tryGet()) machine->endBatch();
        },
        Ref<platform::Handled>(object()));
}

void popcornMachineScript::endBatch() {
    if (auto* effect = particleBaomihuajiBao.tryGet()) effect->setActive(false);
    play(baomihuajiAnimator, "idle");
    play(chushiAnimator, "idle");
    // This reopens tryMakeBatch(), so it belongs at the end of the chain.
    bMaking = false;
}

void popcornMachineScript::play(const Ref<platform::animation::Animator>& animator, const std::string& state) {
    if (auto* a = animator.tryGet()) a->play(state);
}

// ---- Selling --------------------------------------------------------------------------------------

void popcornMachineScript::serveFirstCustomer() {
    if (customerObjectList.empty()) return;
    // A copy of the list's entry, so it stays usable while the customer is removed below.
    // Customers further back wait until the first one has left.
    auto body = customerObjectList.front();
    auto customer = body ? body->getComponent<customerScript>() : Ref<customerScript>();
    if (!customer) return;
    int step = customer->customerActionStep;
    if (step == CUSTOMER_ACTION_STEP::TO_TARGET) return;
    if (step != CUSTOMER_ACTION_STEP::FOOD_FULL) {
        auto* bags = carryHolder.tryGet();
        if (!bags || bags->childCount() == 0) return;
        auto bag = bags->child(0);
        // If the lowest bag is still moving, the customer waits for it; no other bag is tried.
        if (!machines::isReady(*bag)) return;
        // The stack closes up when the customer has really taken the bag. At most one bag changes
        // hands per frame, and payment follows in a later update, once the customer's step is
        // FOOD_FULL.
        if (customer->tryShowGotOneFoodCarry(bag, Ref<baseBuildingScript>(this), true)) {
            mgrGame::repositionCarryObject(carryHolder);
            customer->showNeedFoodTip(false);
        }
        return;
    }
    // The limit itself still pays: at a limit of 30, a customer finding 30 coins pays and one
    // finding 31 leaves without paying.
    if (getUnreceiveQianCount() <= MAX_UNRECEIVED_QIAN_COUNT) {
        int price = 0;
        // The price follows the ordered amounts: two bags at 15 make 30. A food that is not in the
        // table adds nothing.
        for (auto& [id, info] : customer->getCustomerFoodNeedDict())
            if (auto* food = db::get_food_db(id)) price += food->price * info.needCount;
        customerGiveServiceMoney(price, nullptr, 0);
    }
    customer->goBack({});
    removeCustomer(body);
}
