#pragma once
// Probes: what the hosts' tools (the driver and the test harness) may read of the running game, by name.
// Each is registered from src/host/ by the part of the game that owns the data, so the tools need not know
// the game's classes, and a tool can tell a part that is not built yet from one that answers.
//
// Names in use: "tables" (the config asset in force), "record" (the save record as it is in memory),
// "screens" (the built screens, bottom first: [{"name","layer","visible"}]).

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/record.h"

namespace platform {
class Engine;
}

namespace host {

/// Answers the probe, or nullopt when the game has nothing to show yet (before the tables are loaded).
using Probe = std::optional<platform::Json> (*)(platform::Engine& engine);

void registerProbe(std::string name, Probe probe);
/// nullptr while no part of the game answers that name.
Probe findProbe(std::string_view name);
std::vector<std::string> probeNames();

/// Lets the tools find an open screen by the class name the "screens" probe gives it.
void findScreensByClassName(platform::Engine& engine);

struct ProbeRegistration {
    ProbeRegistration(std::string name, Probe probe) { registerProbe(std::move(name), probe); }
};

}  // namespace host
