#pragma once
// The scene: root objects, the frame hooks of components, destruction at the end of the frame, searches,
// and copies of objects and templates.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/game_object.h"

namespace platform {

class Engine;
struct ObjectTemplate;

class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();

    Engine& engine() const { return *engine_; }

    /// A new root object (or a child of parent), active, at the origin.
    Ref<GameObject> create(std::string name, Ref<GameObject> parent = {});
    /// Marks the object and its branch destroyed now (handles turn false, exit and destruction hooks run);
    /// memory goes at the end of the frame.
    void destroy(Ref<GameObject> object);
    void destroy(GameObject& object);
    /// Destroys one component the same way.
    void destroy(Component& component);

    /// Copies an object's branch: authored fields are copied, references inside the branch remapped to the
    /// copies, run-time state is not copied. Creation hooks run once the whole copy exists.
    Ref<GameObject> instantiate(const GameObject& original, Ref<GameObject> parent = {});
    /// Builds a branch from a content template (see assets/prefab).
    Ref<GameObject> instantiate(const ObjectTemplate& prefab, Ref<GameObject> parent = {});

    std::vector<Ref<GameObject>> roots() const;
    /// Finds by slash path from a root ("Root/a/b"), or by a bare name anywhere; inactive objects count.
    Ref<GameObject> find(std::string_view pathOrName) const;
    /// Every live component of type C (subclasses match) in creation order.
    template <class C>
    std::vector<Ref<C>> findAll(bool includeInactive = false) const {
        std::vector<Ref<C>> out;
        for (const auto& [c, typed] : ofType<C>())
            if (!c->destroyed() && (includeInactive || c->gameObject().activeInHierarchy()))
                out.emplace_back(static_cast<C*>(typed));
        return out;
    }
    template <class C>
    Ref<C> findFirst(bool includeInactive = false) const {
        for (const auto& [c, typed] : ofType<C>())
            if (!c->destroyed() && (includeInactive || c->gameObject().activeInHierarchy()))
                return Ref<C>(static_cast<C*>(typed));
        return {};
    }

    /// Destroys every root that is not persistent (a scene change).
    void clearNonPersistent();
    std::size_t objectCount() const { return objectCount_; }
    std::size_t componentCount() const { return components_.size(); }

    // Frame phases, called by the engine.
    void runStarts();
    void runUpdates();
    void runLateUpdates();
    void freeDestroyed();
    /// Calls f on every live, active-and-enabled component in creation order, guarded.
    void forEachActive(const char* what, const std::function<void(Component&)>& f);

    // Bookkeeping for GameObject and Component; not for game code.
    void registerComponent(Component& c);
    void adopt(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> release(GameObject& root);
    void noteObjectCreated() { ++objectCount_; }
    void noteObjectFreed() { --objectCount_; }
    void noteEnabledChanged(Component& c, bool nowActive);

    /// While deferred, creation hooks wait until endDeferredHooks (a copy runs them once it is whole).
    void beginDeferredHooks();
    void endDeferredHooks();

private:
    /// The components of one type searched for, each beside its pointer as that type, in creation order:
    /// a search runs every frame for a few types among thousands of components, so each type's list is
    /// kept and brought up to date with the components registered since it was last asked for.
    struct TypeIndex {
        std::size_t scanned = 0;  // how many of components_ have been looked at
        std::vector<std::pair<Component*, void*>> matches;
    };
    template <class C>
    const std::vector<std::pair<Component*, void*>>& ofType() const {
        TypeIndex& index = byType_[std::type_index(typeid(C))];
        for (; index.scanned < components_.size(); ++index.scanned) {
            Component* c = components_[index.scanned];
            if (auto* typed = dynamic_cast<C*>(c)) index.matches.emplace_back(c, static_cast<void*>(typed));
        }
        return index.matches;
    }

    /// Calls `call` on each component of `list` (kept in `key` order) that passes `due` when its turn comes.
    /// A component added to the list during the walk, behind the one running, is reached in the same walk.
    template <class Key, class Due, class Call>
    void walk(std::vector<Component*>& list, Key key, Due due, Call call);
    void enlist(std::vector<Component*>& list, bool Component::*flag, Component& c, uint64_t Component::*key);
    void runCreationHooks(Component& c);
    void markDestroyed(GameObject& object);
    void markDestroyed(Component& component);

    Engine* engine_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;  // creation order; dead entries removed at freeDestroyed
    mutable std::unordered_map<std::type_index, TypeIndex> byType_;
    // What the frame calls: most components sit on inactive objects (pools, closed buildings, hidden
    // screens), so the frame walks only those that became active and enabled. A list keeps a component from
    // the moment it turns active (each turn is announced through noteEnabledChanged) until a walk finds it
    // inactive, destroyed, started (for the first-frame queue) or without a hook of its own.
    std::vector<Component*> updating_;      // creation order
    std::vector<Component*> lateUpdating_;  // creation order
    std::vector<Component*> startable_;     // queue order: waiting for the first frame and active
    uint64_t enlisted_ = 0;                 // bumped by every addition, so that a walk can find its place again
    uint64_t nextQueued_ = 0;
    std::vector<std::unique_ptr<GameObject>> graveyardObjects_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;
    std::vector<Component*> destroyedInLiveObjects_;
    std::vector<Component*> deferred_;
    bool deferHooks_ = false;
    std::size_t objectCount_ = 0;
    uint64_t nextOrder_ = 0;
    bool anyDestroyed_ = false;
};

}  // namespace platform
