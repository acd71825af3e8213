// The sounds the game starts (`sounds`), and in `stats` the running tweens and what was found missing.

#include <nlohmann/json.hpp>

#include "drive/command.h"
#include "drive/drive_context.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/missing.h"
#include "platform/tween/tween_system.h"

namespace drive {
namespace {

using platform::Json;

void sounds(DriveContext& context, const Args&, Json& reply) {
    auto& engine = context.engineEvenIfExited();
    auto* audio = engine.findSystem<platform::audio::AudioSystem>();
    reply["played"] = audio ? audio->takePlayed() : std::vector<std::string>{};
    reply["music"] = audio ? audio->music() : std::string();
}

Json tweens(DriveContext& context) {
    auto* system = context.engineEvenIfExited().findSystem<platform::tween::TweenSystem>();
    return system ? system->count() : 0;
}

DRIVE_COMMAND("sounds", "", "the sound and music files started since the last sounds; music: the one playing now",
              sounds)
const StatsFieldRegistration tweensField{"tweens", tweens};
// A sound, animation or picture asked for and not found; the list belongs to the running engine.
const StatsFieldRegistration missingField{"missing", [](DriveContext&) { return Json(platform::missingList()); }};

}  // namespace
}  // namespace drive
