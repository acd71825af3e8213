/*
 * Keeps one shared list of component types, created on first use; a lookup scans it in order, so
 * the earliest of equal names wins.
 */
#include "platform/scene/prefab.h"

namespace platform {

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::add(ComponentType type) { types_.push_back(std::move(type)); }

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    for (auto& t : types_)
        if (t.name == name) return &t;
    return nullptr;
}

}  // namespace platform
