#pragma once
// npcRestAreaScript: the rest queue, a child of the stage root. Tired staff join it at the end and stand in
// a line that runs towards -x from `lineObject`; the rest chair calls the first one in. A role that leaves
// the stage or is destroyed drops out, and the roles behind it move up.

#include <glm/glm.hpp>

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

class baseRoleScript;
class npcRestChairTriggerAreaScript;

class npcRestAreaScript : public platform::Component {
public:
    COMPONENT(npcRestAreaScript)

    /// The role's place in the queue: its existing one, or a new one at the end.
    int addRestRole(platform::Ref<baseRoleScript> role);
    /// Queue place `index` (from 0): the head of the line moved back by index + 1 along -x.
    glm::vec3 getWaitHolderPos(int index) const;
    /// Takes the role out of the queue, and off the chair when it was called there or sits on it.
    void removeRestRole(const platform::Ref<baseRoleScript>& role);
    /// The queue in order, without roles that no longer exist.
    const std::vector<platform::Ref<baseRoleScript>>& queue();
    /// The chair that serves this queue tells it so on its first frame.
    void setChair(platform::Ref<npcRestChairTriggerAreaScript> chair) { chair_ = std::move(chair); }

    // Authored.
    platform::Ref<platform::GameObject> lineObject;    // the head of the line
    platform::Ref<platform::GameObject> targetObject;  // nothing reads it

    std::vector<platform::Ref<baseRoleScript>> listRoleScript;

private:
    void dropGone();

    platform::Ref<npcRestChairTriggerAreaScript> chair_;
};
