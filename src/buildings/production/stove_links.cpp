#include "buildings/production/stove_links.h"

#include "characters/player_script.h"
#include "platform/core/engine.h"
#include "platform/core/missing.h"
#include "platform/scene/scene.h"
#include "stage/staff/chef_manager.h"

float stoveMakeTimeMs() { return mgrChef::getSpeed(); }

int stoveStackCount() { return mgrChef::getStackCount(); }

namespace {
platform::RunLocal<platform::Ref<playerScript>> mainRole;
}

platform::Ref<playerScript> stageMainRole() {
    // The player's body lives as long as the stage; it is looked up again only once it has gone.
    if (!*mainRole) *mainRole = platform::Engine::current().scene().findFirst<playerScript>(true);
    return *mainRole;
}

platform::Ref<platform::GameObject> newStageEffect(const std::string& name, platform::Ref<platform::GameObject>) {
    platform::reportMissing("stage effect " + name);
    return {};
}
