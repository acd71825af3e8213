#include "buildings/production/stove_links.h"

#include "characters/player_script.h"
#include "platform/core/engine.h"
#include "platform/core/missing.h"
#include "platform/scene/scene.h"
#include "stage/staff/chef_manager.h"

float stoveMakeTimeMs() { return mgrChef::getSpeed(); }

int stoveStackCount() { return mgrChef::getStackCount(); }

platform::Ref<playerScript> stageMainRole() {
    return platform::Engine::current().scene().findFirst<playerScript>(true);
}

platform::Ref<platform::GameObject> newStageEffect(const std::string& name, platform::Ref<platform::GameObject>) {
    platform::reportMissing("stage effect " + name);
    return {};
}
