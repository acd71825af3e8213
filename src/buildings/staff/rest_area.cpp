/*
 * Keeps the staff who wait to rest in order of arrival and turns a place in that order into a spot
 * on the ground. Destroyed roles are swept out before the list is read or joined, so the places
 * stay without gaps.
 */
#include "buildings/staff/rest_area.h"

#include "buildings/staff/rest_chairs.h"

#include <algorithm>

#include "platform/core/record_impl.h"

COMPONENT_FIELDS(npcRestAreaScript, lineObject, targetObject)

void npcRestAreaScript::dropGone() {
    std::erase_if(listRoleScript, [](const platform::Ref<baseRoleScript>& role) { return !role; });
}

const std::vector<platform::Ref<baseRoleScript>>& npcRestAreaScript::queue() {
    dropGone();
    return listRoleScript;
}

int npcRestAreaScript::addRestRole(platform::Ref<baseRoleScript> role) {
    dropGone();
    auto found = std::find(listRoleScript.begin(), listRoleScript.end(), role);
    if (found != listRoleScript.end()) return static_cast<int>(found - listRoleScript.begin());
    listRoleScript.push_back(std::move(role));
    return static_cast<int>(listRoleScript.size()) - 1;
}

glm::vec3 npcRestAreaScript::getWaitHolderPos(int index) const {
    glm::vec3 head = lineObject ? lineObject->position() : gameObject().position();
    // Place 0 is one unit off the head, not on it: with the head at x = 10, places 0, 1 and 2 lie
    // at x = 9, 8 and 7.
    return head - glm::vec3(static_cast<float>(index + 1), 0, 0);
}

void npcRestAreaScript::removeRestRole(const platform::Ref<baseRoleScript>& role) {
    std::erase_if(listRoleScript, [&role](const platform::Ref<baseRoleScript>& r) { return !r || r == role; });
    if (auto* chair = chair_.tryGet()) chair->letGo(role);
}
