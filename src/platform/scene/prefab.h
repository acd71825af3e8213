#pragma once
// Templates (prefabs): object branches described in content and copied into the scene.
//
// A component's authored fields are the fields of its record declaration (COMPONENT / COMPONENT_FIELDS).
// A reference field is written in content as a slash path from the template's root ("" is the root
// itself, "body/hand" a descendant), optionally followed by "#Type" to name a component on that object.

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/record.h"
#include "platform/scene/game_object.h"

namespace platform {

struct ComponentTemplate {
    std::string type;
    std::shared_ptr<const Json> fields;  // an object of field name to value
};

struct ObjectTemplate {
    std::string name;
    bool active = true;
    int layer = 0;
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 scale{1.0f};
    std::vector<ComponentTemplate> components;
    std::vector<ObjectTemplate> children;

    /// Reads a template from its JSON form (what eatery-content writes); problems go to ctx.
    static ObjectTemplate fromJson(const Json& in, ReadContext& ctx);
};

/// A component type that content may name.
struct ComponentType {
    std::string name;
    const RecordInfo* fields = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;
    void* (*asRecord)(Component&) = nullptr;
};

class ComponentRegistry {
public:
    static ComponentRegistry& instance();
    void add(ComponentType type);
    const ComponentType* find(std::string_view name) const;
    const std::vector<ComponentType>& all() const { return types_; }

private:
    std::vector<ComponentType> types_;
};

namespace detail {
struct ComponentRegistration {
    explicit ComponentRegistration(ComponentType type) { ComponentRegistry::instance().add(std::move(type)); }
};
}  // namespace detail

}  // namespace platform

/// In a component class: gives it a record of authored fields and a name that content can use.
#define COMPONENT(Type) \
    RECORD(Type)        \
    const char* typeName() const override { return #Type; }

/// In one .cpp (which includes "platform/core/record_impl.h"): the authored fields, and the registration.
#define COMPONENT_FIELDS(Type, ...)                                                                                    \
    RECORD_FIELDS(Type __VA_OPT__(, ) __VA_ARGS__)                                                                     \
    static ::platform::detail::ComponentRegistration registration_##Type{                                              \
        ::platform::ComponentType{#Type, &Type::recordInfo(),                                                          \
                                  []() -> std::unique_ptr<::platform::Component> { return std::make_unique<Type>(); }, \
                                  [](::platform::Component& c) -> void* { return static_cast<Type*>(&c); }}};
