/*
 * Searches the scene tree by recursion and destroys scene objects either at once or in a batch.
 * Deferred requests collect in one run-local list, which a LateUpdate hook, added with the first
 * request, empties through each object's own scene.
 */
#include "framework/core/obj_extentions.h"

#include "platform/core/engine.h"
#include "platform/scene/scene.h"

namespace {

struct EndOfFrame {
    std::vector<platform::Ref<platform::GameObject>> pending;
    platform::PhaseHookId hook = 0;
};
platform::RunLocal<EndOfFrame> endOfFrame;

platform::Ref<platform::GameObject> findBelow(const platform::GameObject& node, std::string_view name) {
    for (auto& child : node.children()) {
        if (child->name() == name) return child;
        if (auto found = findBelow(*child, name)) return found;
    }
    return {};
}

}  // namespace

platform::Ref<platform::GameObject> ObjExtentions::FindChild(const platform::GameObject& go, std::string_view name) {
    return findBelow(go, name);
}

void ObjExtentions::DestorySelf(platform::Ref<platform::GameObject> obj) {
    if (!obj) return;
    auto& state = *endOfFrame;
    state.pending.push_back(obj);
    if (!state.hook) {
        state.hook = platform::Engine::current().onPhase(platform::Phase::LateUpdate, [] {
            // The list is moved out before the walk, so an object queued by one of these destroy
            // calls does not grow the vector being walked; it waits for the hook's next run.
            auto due = std::move(endOfFrame->pending);
            endOfFrame->pending.clear();
            for (auto& o : due)
                if (o) o->scene().destroy(o);
        });
    }
}

void ObjExtentions::DestorySelfImm(platform::Ref<platform::GameObject> obj) {
    if (obj) obj->scene().destroy(obj);
}
