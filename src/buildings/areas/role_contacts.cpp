/*
 * Helpers for the contact lists and loop timers of the areas; they keep no state of their own, so
 * the caller owns both the list and the timer id.
 */
#include "buildings/areas/role_contacts.h"

#include <algorithm>

#include "characters/base_role_script.h"
#include "framework/input/joy_stick.h"
#include "platform/physics/collider.h"
#include "stage/game/mgr_game.h"

namespace areas {

namespace {
constexpr int64_t kFrameMs = 16;
}

platform::Ref<baseRoleScript> roleOf(platform::Collider& other) {
    return other.gameObject().getComponentInParent<baseRoleScript>();
}

bool isPlayer(const baseRoleScript& role) { return role.roleType == ROLE_TYPE::MAIN_ROLE; }

bool playerHeldBack(const baseRoleScript& role) { return isPlayer(role) && JoyStick::activeDir(); }

bool forgetRole(std::vector<platform::Ref<baseRoleScript>>& list, const platform::Ref<baseRoleScript>& role) {
    // Dead listings go first, so that one left behind cannot keep the list from emptying and the
    // timer running.
    std::erase_if(list, [](const platform::Ref<baseRoleScript>& r) { return !r; });
    if (role)
        if (auto it = std::find(list.begin(), list.end(), role); it != list.end()) list.erase(it);
    return list.empty();
}

std::string startAreaTimer(platform::Component& area, int frames, std::function<void()> tick) {
    TimerDataStruct data;
    // 5 frames give 5 x 16 = 80 ms.
    data.dur = frames * kFrameMs;
    data.caller = area.object();
    data.timerCall = std::move(tick);
    return mgrGame::addTimerLoopCall(std::move(data));
}

void stopAreaTimer(std::string& uid) {
    if (!uid.empty()) mgrGame::stopTimerLoop(uid);
    // The cleared id makes a second stop do nothing.
    uid.clear();
}

}  // namespace areas
