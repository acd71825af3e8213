// What the game holds: scene, tables, record.

#include <nlohmann/json.hpp>

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "characters/base_role_script.h"
#include "characters/customers/customer_script.h"
#include "drive/command.h"
#include "drive/drive_context.h"
#include "host/game_probe.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"

namespace drive {
namespace {

using platform::Component;
using platform::GameObject;
using platform::Json;

/// A float as the shortest text that reads back to it, so 0.1f shows as 0.1.
Json number(float value) { return std::stod(fmt::format("{}", value)); }

/// The registered name of a component's type, else its C++ class name without namespaces.
std::string componentName(const Component& component) {
    // A null or empty registered name falls through to the C++ type.
    if (const char* name = component.typeName(); name && *name) return name;
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer releases it with free. If
    // demangling fails, the raw type name serves instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(component).name();
    // Keeps what follows the last "::", so platform::NavAgent becomes NavAgent.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

// Builds the entry for one object. "components" lists every component not destroyed, while
// "fields" has values just for types whose registry entry offers both a field list and a record
// view.
Json describe(const GameObject& object) {
    Json out = Json::object();
    out["path"] = object.path();
    out["active"] = object.activeInHierarchy();
    auto p = object.position();
    out["position"] = Json::array({number(p.x), number(p.y), number(p.z)});
    out["yaw"] = number(object.yaw());
    Json components = Json::array();
    Json fields = Json::object();
    for (auto& component : object.components()) {
        if (component->destroyed()) continue;
        auto name = componentName(*component);
        components.push_back(name);
        auto* type = platform::ComponentRegistry::instance().find(component->typeName());
        if (type && type->fields && type->asRecord) {
            Json values = Json::object();
            platform::record::write(*type->fields, type->asRecord(*component), values);
            fields[name] = std::move(values);
        }
    }
    out["components"] = std::move(components);
    out["fields"] = std::move(fields);
    // A character's step and where it walks to, so a test can follow what it is doing.
    if (auto role = object.getComponent<baseRoleScript>()) out["step"] = role->assistantStep;
    // Comes second, so an object with both scripts reports the customer's step.
    if (auto customer = object.getComponent<customerScript>()) out["step"] = customer->customerActionStep;
    // "target" is present just while the agent has a path, so its absence means that the object is
    // not walking anywhere by navigation.
    if (auto agent = object.getComponent<platform::NavAgent>(); agent && agent->hasPath()) {
        auto d = agent->destination();
        out["target"] = Json::array({number(d.x), number(d.y), number(d.z)});
    }
    return out;
}

// Walks depth first and puts a parent before its children. A destroyed object is skipped with its
// whole subtree, but inactive ones are visited. The children of a match are searched as well, so
// nested matches each get an entry.
template <class Match>
void collect(const GameObject& object, const Match& match, Json& out) {
    if (object.destroyed()) return;
    if (match(object)) out.push_back(describe(object));
    for (std::size_t i = 0; i < object.childCount(); ++i) collect(*object.child(i), match, out);
}

void scene(DriveContext& context, const Args& args, Json& reply) {
    auto component = args.optionalText("component");
    auto name = args.optionalText("name");
    // Equal answers mean both or neither was given, and exactly one is needed.
    if (component.has_value() == name.has_value()) args.fail("give \"component\" or \"name\"");
    auto& engine = context.engine();
    Json objects = Json::array();
    auto match = [&](const GameObject& object) {
        // A path picks out one place in the hierarchy where a bare name may match several objects.
        if (name) return object.name() == *name || object.path() == *name;
        // Compares with componentName, the same function that fills "components", so a name copied
        // from a reply works as an argument here.
        for (auto& c : object.components())
            if (!c->destroyed() && componentName(*c) == *component) return true;
        return false;
    };
    for (auto& root : engine.scene().roots()) collect(*root, match, objects);
    reply["objects"] = std::move(objects);
}

/// A command that answers with what a probe of the game shows.
CommandFunction fromProbe(const char* probe, const char* field, const char* notLoaded) {
    // The lambda copies the pointers, not the text, so the arguments must outlive the command;
    // string literals do. The probe is looked up on each run and called without a null test, which
    // is why these commands are registered together with needsProbe.
    return [=](DriveContext& context, const Args& args, Json& reply) {
        auto answer = host::findProbe(probe)(context.engine());
        // An empty answer means that the probe exists but has nothing to show yet, unlike a
        // missing probe, which needsProbe reports.
        if (!answer) args.fail(notLoaded);
        reply[field] = std::move(*answer);
    };
}

// The lookup happens when the returned function is called, not at registration, so it does not
// matter which registers first. For the tables the text reads "the config tables are not built
// yet".
std::function<std::string()> needsProbe(const char* probe, const char* what) {
    return [=] { return host::findProbe(probe) ? std::string() : std::string(what) + " not built yet"; };
}

DRIVE_COMMAND("scene", "component | name", "the scene objects with that component or name, inactive ones too", scene)
DRIVE_COMMAND("tables", "", "the config tables in force",
              fromProbe("tables", "tables", "the tables are not loaded yet"),
              needsProbe("tables", "the config tables are"))
DRIVE_COMMAND("record", "", "the save record as it is in memory",
              fromProbe("record", "record", "the save record is not loaded yet"),
              needsProbe("record", "the save record is"))

}  // namespace
}  // namespace drive
