#pragma once
// What the areas share about who touches them: the role behind a collider, whether the player is held
// back this tick, and the 80 ms loop timer an area runs while somebody stands in it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"

class baseRoleScript;
namespace platform {
class Collider;
}

namespace areas {

/// The character a collider belongs to, if any.
platform::Ref<baseRoleScript> roleOf(platform::Collider& other);
bool isPlayer(const baseRoleScript& role);
/// The player is served only while the joystick is released.
bool playerHeldBack(const baseRoleScript& role);
/// Removes one listing of role and every listing whose role has died; true when the list is now empty.
bool forgetRole(std::vector<platform::Ref<baseRoleScript>>& list, const platform::Ref<baseRoleScript>& role);
/// Starts a loop timer of frames x 16 ms bound to the area's object; returns its id.
std::string startAreaTimer(platform::Component& area, int frames, std::function<void()> tick);
void stopAreaTimer(std::string& uid);

}  // namespace areas
