// The host's registries: filled from static registrars, read once the program runs.

#include <map>
#include <utility>

#include "host/game_probe.h"
#include "host/sdk_link.h"

namespace host {
namespace {

// A function-local static is built on first call, so a registrar running before main, in whichever
// source file, finds the map ready.
std::map<Bridge, SdkLinkFactory>& sdkLinks() {
    static std::map<Bridge, SdkLinkFactory> links;
    return links;
}

// The transparent comparator lets findProbe search by string_view without building a string.
std::map<std::string, Probe, std::less<>>& probes() {
    static std::map<std::string, Probe, std::less<>> all;
    return all;
}

}  // namespace

// A second registration for the same bridge replaces the first.
void registerSdkLink(Bridge bridge, SdkLinkFactory factory) { sdkLinks()[bridge] = factory; }

SdkLinkFactory findSdkLink(Bridge bridge) {
    auto it = sdkLinks().find(bridge);
    return it == sdkLinks().end() ? nullptr : it->second;
}

void registerProbe(std::string name, Probe probe) { probes()[std::move(name)] = probe; }

Probe findProbe(std::string_view name) {
    auto it = probes().find(name);
    return it == probes().end() ? nullptr : it->second;
}

// Names come out sorted, since the map is ordered by key.
std::vector<std::string> probeNames() {
    std::vector<std::string> names;
    for (auto& [name, probe] : probes()) names.push_back(name);
    return names;
}

}  // namespace host
