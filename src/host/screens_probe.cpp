// The "screens" probe: the built screens, bottom first (layers from the bottom, each stack from the
// bottom), by class name.

#include <cxxabi.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "framework/ui/director.h"
#include "host/game_probe.h"
#include "platform/ui/ui_system.h"

namespace host {
namespace {

std::string className(const PanelBase& panel) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(panel).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(panel).name();
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

std::optional<platform::Json> screensProbe(platform::Engine& engine) {
    platform::Json out = platform::Json::array();
    if (!engine.findSystem<platform::ui::UiSystem>()) return out;
    for (auto& panel : Director::panels(-1)) {
        if (!panel->isLoaded()) continue;
        out.push_back({{"name", className(*panel)}, {"layer", panel->panelLayer}, {"visible", panel->visible()}});
    }
    return out;
}

const ProbeRegistration screens{"screens", screensProbe};

}  // namespace

void findScreensByClassName(platform::Engine& engine) {
    engine.system<platform::ui::UiSystem>().setScreenFinder(
        [](const std::string& name) -> platform::Ref<platform::ui::Component> {
            // The topmost screen of that class, as a person would see it.
            auto panels = Director::panels(-1);
            for (auto it = panels.rbegin(); it != panels.rend(); ++it)
                if ((*it)->isLoaded() && className(**it) == name)
                    return platform::Ref<platform::ui::Component>(it->tryGet());
            return {};
        });
}
}  // namespace host
