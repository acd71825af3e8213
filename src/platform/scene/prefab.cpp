/*
 * Turns the JSON form of a template into an ObjectTemplate tree, reading members by name and
 * children by recursion. Bad input is reported to the ReadContext and reading goes on, with the
 * member left at its default or the component left out. Component types are checked against
 * ComponentRegistry here, but their field values are kept as JSON until Scene::instantiate reads
 * them into a live component.
 */
#include "platform/scene/prefab.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Writes out only when all three entries are numbers, so [1, 2] leaves the template's default in
// place, for instance a scale of (1, 1, 1).
bool readVector(const Json& in, const char* member, glm::vec3& out, ReadContext& ctx) {
    if (!in.is_array() || in.size() != 3 || !in[0].is_number() || !in[1].is_number() || !in[2].is_number()) {
        ctx.problem(std::string("\"") + member + "\": expected three numbers");
        return false;
    }
    out = {in[0].get<float>(), in[1].get<float>(), in[2].get<float>()};
    return true;
}

// Adds the component only at the very end: each early return drops it whole, while a stray member
// is reported and the component still added.
void readComponent(const Json& in, std::vector<ComponentTemplate>& out, ReadContext& ctx) {
    if (!in.is_object()) return ctx.problem("a component is not an object");
    auto type = in.find("type");
    if (type == in.end() || !type->is_string()) return ctx.problem("a component has no \"type\"");
    ComponentTemplate component;
    component.type = type->get<std::string>();
    if (!ComponentRegistry::instance().find(component.type))
        return ctx.problem("unknown component \"" + component.type + "\"");
    for (auto it = in.begin(); it != in.end(); ++it)
        if (it.key() != "type" && it.key() != "fields")
            ctx.problem("component " + component.type + ": unknown member \"" + it.key() + "\"");
    if (auto fields = in.find("fields"); fields != in.end()) {
        if (!fields->is_object()) return ctx.problem("component " + component.type + ": \"fields\" is not an object");
        // A copy of its own, so the template does not need the source JSON to stay alive, and
        // copies of the template share one set of fields.
        component.fields = std::make_shared<const Json>(*fields);
    }
    out.push_back(std::move(component));
}

}  // namespace

ObjectTemplate ObjectTemplate::fromJson(const Json& in, ReadContext& ctx) {
    ObjectTemplate t;
    if (!in.is_object()) {
        ctx.problem("a template is not a JSON object");
        return t;
    }
    for (auto it = in.begin(); it != in.end(); ++it) {
        const auto& key = it.key();
        const Json& value = it.value();
        if (key == "name") {
            if (value.is_string())
                t.name = value.get<std::string>();
            else
                ctx.problem("\"name\": expected a string");
        } else if (key == "active") {
            if (value.is_boolean())
                t.active = value.get<bool>();
            else
                ctx.problem("\"active\": expected a boolean");
        } else if (key == "layer") {
            // The JSON library holds 3.0 as a floating-point number, so it is refused; 3 is
            // accepted.
            if (value.is_number_integer())
                t.layer = value.get<int>();
            else
                ctx.problem("\"layer\": expected an integer");
        } else if (key == "position") {
            readVector(value, "position", t.position, ctx);
        } else if (key == "euler") {
            readVector(value, "euler", t.euler, ctx);
        } else if (key == "scale") {
            readVector(value, "scale", t.scale, ctx);
        } else if (key == "components") {
            if (!value.is_array()) {
                ctx.problem("\"components\": expected an array");
                continue;
            }
            for (auto& c : value) readComponent(c, t.components, ctx);
        } else if (key == "children") {
            if (!value.is_array()) {
                ctx.problem("\"children\": expected an array");
                continue;
            }
            // A child that is not an object still adds a default template, so later children keep
            // their index.
            for (auto& c : value) t.children.push_back(fromJson(c, ctx));
        } else {
            ctx.problem("unknown member \"" + key + "\" in template " + t.name);
        }
    }
    return t;
}

}  // namespace platform
