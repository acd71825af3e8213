#pragma once
// The two chairs of the street: the rest chair, on which tired staff recover one at a time in the order of
// the rest queue, and the lounge chair, on which the player lies down while standing still.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

class baseRoleScript;
class playerScript;
class npcRestAreaScript;
class progressHorObjectScript;

/// The chair on which tired staff recover, one at a time, in the order of the rest queue. Only the role it
/// called in is seated, whoever else walks through; a role that leaves on the way or while resting frees
/// the chair at once, and the next in the queue is called at the next tick.
class npcRestChairTriggerAreaScript : public platform::Component {
public:
    COMPONENT(npcRestChairTriggerAreaScript)

    void start() override;
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
    /// The role no longer rests: off the chair (its bar stopped) or no longer awaited.
    void letGo(const platform::Ref<baseRoleScript>& role);

    static constexpr int64_t kTickMs = 500;

    // Authored.
    platform::Ref<progressHorObjectScript> chefMakeProgressScript;  // the bar over the chair
    platform::Ref<platform::GameObject> completeObject;             // nothing reads it

    bool bUsing = false;                                               // someone rests
    bool bSomeOneGoing = false;                                        // someone was sent to the chair
    std::vector<platform::Ref<baseRoleScript>> hitedPlayerScriptList;  // staff standing in the chair's volume
    platform::Ref<npcRestAreaScript> resetAreaScript;
    std::string currTimerUid;

private:
    void onTick();
    void trySeat();
    void onRestComplete();
    void freeChair();

    platform::Ref<baseRoleScript> sentRole;     // the role called in, on its way
    platform::Ref<baseRoleScript> restingRole;  // false again if a hire ends and the body is destroyed
};

/// The lounge chair: the player lies down on it while the joystick is let go, and gets up when it is
/// held again or the player walks off.
class bigChairTriggerAreaScript : public platform::Component {
public:
    COMPONENT(bigChairTriggerAreaScript)

    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;

    static constexpr int64_t kTickMs = 50;

    platform::Ref<playerScript> hitedPlayerScript;
    std::string currTimerUid;
    bool bLieDown = false;

private:
    void onTick();
    void lieDown();
    void getUp();
};
