#pragma once
// What the stove reads of the staff and the stage: the chefs' make time and stack count (which rule every
// stove, the player's cooking included), the player's body, and the stage's effect templates.

#include <string>

#include "platform/scene/game_object.h"

class playerScript;

float stoveMakeTimeMs();
int stoveStackCount();
platform::Ref<playerScript> stageMainRole();
/// A new copy of the stage's effect template of that name under parent; none when the stage has none.
platform::Ref<platform::GameObject> newStageEffect(const std::string& name, platform::Ref<platform::GameObject> parent);
