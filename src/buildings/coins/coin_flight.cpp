/*
 * Carries a collected coin to the player in two tweened jumps and credits its value at the end.
 * fly() scatters the coin, a short timer hands it to toPlayer(), and arrive() adds the money and
 * returns the coin to the pool. The value travels in the callbacks' captures and is not read again
 * from the coin. announce() runs on its own timer, so its sound and message come after 0.8 s,
 * ahead of the credit at about 0.8 + 0.016 + 0.3 = 1.116 s.
 */
#include "buildings/coins/coin_flight.h"

#include "buildings/coins/coin.h"
#include "characters/player_script.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pool.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/sound/sound_manager.h"
#include "platform/tween/object_tweens.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_system.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_store.h"

namespace tween = platform::tween;
using platform::GameObject;
using platform::Ref;

namespace coins {

namespace {
constexpr float kScatterSeconds = 0.8f;
constexpr float kHandOverDelay = 0.016f;
constexpr float kToPlayerSeconds = 0.3f;
constexpr float kToPlayerPower = 1.3f;
constexpr glm::vec3 kAbovePlayer{0, 1.5f, 0};
constexpr float kAnnounceDelay = 0.8f;
constexpr int kCoinReason = 1;
const char* const kCoinSound = "10051";

// The sign is drawn apart from the distance, so a coin lands on either side but never nearer than
// the minimum: offsets from 50 with a divisor of 100 keep it at least 0.5 away. The divisor must
// not be zero.
float signedOffset(const Scatter& how) {
    const float d = static_cast<float>(Tools::random(how.minOffset, how.maxOffset)) / how.divisor;
    return Tools::random(1, 100) <= 50 ? -d : d;
}

void arrive(Ref<GameObject> coin, int value) {
    // Credited before the coin is checked, so the money does not depend on the object still being
    // there.
    if (value > 0) mItem::Inst()->addItem(ITEM_ID::COIN, value, kCoinReason);
    if (!coin) return;
    // Unparented before pooling, otherwise the pooled coin would stay below the player's object.
    coin->setParent({}, true);
    coin->setActive(false);
    Pool::Inst().putByKey(POOL_KEY_TYPE::qian, coin);
}

void toPlayer(Ref<GameObject> coin, Ref<playerScript> player, int value, const Scatter& how) {
    if (!coin) return;
    if (!player) {
        // The player is gone (the stage closed): the money still counts.
        arrive(coin, value);
        return;
    }
    // As a child of the player, the coin follows a moving player, since the jump below runs in
    // local space.
    coin->setParent(player->object(), true);
    const glm::vec3 spin{static_cast<float>(Tools::random(how.spinX.x, how.spinX.y)),
                         static_cast<float>(Tools::random(how.spinY.x, how.spinY.y)),
                         static_cast<float>(Tools::random(how.spinZ.x, how.spinZ.y))};
    auto& hop = tween::sequence();
    hop.append(tween::jumpLocal(coin, kAbovePlayer, kToPlayerSeconds, kToPlayerPower, 1))
        .join(tween::rotateLocal(coin, spin, kToPlayerSeconds, tween::RotateMode::Beyond360));
    hop.setTarget(coin);
    hop.onComplete([coin, value] { arrive(coin, value); });
}
}  // namespace

void fly(GameObject& coin, Ref<playerScript> player, int value, const Scatter& how, bool turnUpright) {
    Ref<GameObject> self(&coin);
    // Comes before any tween: gravity would otherwise pull against the jump, and the disabled
    // collider marks the coin as in flight.
    setCoinFalling(coin, false);
    tween::killTweensOf(self);
    // Coins sharing a parent scatter around that one point, not around their own places in the
    // pile.
    glm::vec3 base = coin.parent() ? coin.parent()->position() : coin.position();
    const glm::vec3 target = base + glm::vec3(signedOffset(how), Tools::random(), signedOffset(how));
    auto& scatter = tween::sequence();
    scatter.append(tween::jump(self, target, kScatterSeconds, how.power, 1));
    if (turnUpright) scatter.join(tween::rotate(self, glm::vec3(0), kScatterSeconds));
    scatter.setTarget(self);
    scatter.onComplete([self, player, value, how] {
        Timer::callLater(
            kHandOverDelay, [self, player, value, how] { toPlayer(self, player, value, how); }, self);
    });
}

void announce(int sum) {
    if (sum <= 0) return;
    Timer::callLater(kAnnounceDelay, [sum] {
        mgrSound::playSoundById(kCoinSound);
        QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_MAIN_ROLE_RECEIVE_MONEY, sum);
    });
}

}  // namespace coins
