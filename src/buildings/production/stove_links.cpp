/*
 * Answers the stove's questions from mgrChef and the current stage, with a fallback for the player
 * when there is no stage.
 */
#include "buildings/production/stove_links.h"

#include "characters/player_script.h"
#include "platform/core/engine.h"
#include "platform/core/missing.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/staff/chef_manager.h"
#include "stage/stage_base.h"

float stoveMakeTimeMs() { return mgrChef::getSpeed(); }

int stoveStackCount() { return mgrChef::getStackCount(); }

namespace {
platform::RunLocal<platform::Ref<playerScript>> mainRole;
}

platform::Ref<playerScript> stageMainRole() {
    // The stage's own player goes first and isn't stored, so the stored one serves only when the
    // stage is absent or has no player.
    if (auto* stage = mgrGame::currStageBase().tryGet(); stage && stage->mainRoleScript) return stage->mainRoleScript;
    // Without a stage (a building on its own) the player's body is looked up once and kept while it lives.
    if (!*mainRole) *mainRole = platform::Engine::current().scene().findFirst<playerScript>(true);
    return *mainRole;
}

platform::Ref<platform::GameObject> newStageEffect(const std::string& name,
                                                   platform::Ref<platform::GameObject> parent) {
    auto* stage = mgrGame::currStageBase().tryGet();
    auto templates = stage ? stage->effectCollectionContainerObject : platform::Ref<platform::GameObject>();
    auto original = templates ? templates->find(name) : platform::Ref<platform::GameObject>();
    if (!original) {
        // A missing stage, container or template ends here alike, with a report and an empty
        // result the caller must test.
        platform::reportMissing("stage effect " + name);
        return {};
    }
    auto copy = parent->scene().instantiate(*original, parent);
    // The template may be inactive, so the copy is switched on here.
    copy->setActive(true);
    return copy;
}
