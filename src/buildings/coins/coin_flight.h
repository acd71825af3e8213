#pragma once
// The flight every collected coin makes, from a touched pile and from a pad alike: it leaves the physics,
// scatters beside its pile, then hops onto the player and is credited on arrival. Announcing the sum of a
// collection is shared too.

#include "platform/scene/game_object.h"

class playerScript;

namespace coins {

struct Scatter {
    int minOffset, maxOffset;  // how far the coin lands beside its pile, in units of 1/divisor
    float divisor;
    float power;
    glm::ivec2 spinX, spinY, spinZ;  // ranges of the turn it makes on the way to the player, in degrees
};
inline constexpr Scatter kPadScatter{6, 20, 10.0f, 1.5f, {100, 720}, {20, 360}, {300, 720}};
inline constexpr Scatter kTouchScatter{1, 2, 1.0f, 1.3f, {0, 720}, {0, 720}, {0, 720}};

/// Sends one coin on its way and credits value coins when it reaches the player.
void fly(platform::GameObject& coin, platform::Ref<playerScript> player, int value, const Scatter& how,
         bool turnUpright);
/// The sound and MSG_MAIN_ROLE_RECEIVE_MONEY 0.8 s after a collection of sum above 0.
void announce(int sum);

}  // namespace coins
