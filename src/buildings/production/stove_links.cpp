#include "buildings/production/stove_links.h"

#include "characters/player_script.h"
#include "framework/data/db.h"
#include "platform/core/engine.h"
#include "platform/core/missing.h"
#include "platform/scene/scene.h"

float stoveMakeTimeMs() {
    const auto* row = db::get_chef_ablity_level_db("1", "1");
    return row ? row->value : 0;
}

int stoveStackCount() {
    const auto* row = db::get_chef_ablity_level_db("2", "1");
    return row ? static_cast<int>(row->value) : 0;
}

platform::Ref<playerScript> stageMainRole() {
    return platform::Engine::current().scene().findFirst<playerScript>(true);
}

platform::Ref<platform::GameObject> newStageEffect(const std::string& name, platform::Ref<platform::GameObject>) {
    platform::reportMissing("stage effect " + name);
    return {};
}
