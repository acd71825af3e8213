/*
 * Keeps the scene's tree of objects and drives the hooks of their components through creation,
 * frame and destruction. Ownership lies in roots_ and in each object's children_ and components_,
 * while the scene's own component lists hold plain pointers in creation or queue order. A new
 * component passes through its creation hooks and runStarts before runUpdates and runLateUpdates
 * call it. Destruction runs hooks and marks at once; freeDestroyed later purges the lists, then
 * frees the memory. Both forms of instantiate build a whole branch with hooks deferred, fill in
 * the fields, then let the hooks run.
 */
#include "platform/scene/scene.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_map>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scene/prefab.h"

namespace platform {

Scene::Scene(Engine& engine) : engine_(&engine) {}

Scene::~Scene() {
    // Run the destruction hooks of everything while the engine's services still exist.
    auto all = roots();
    // destroy() erases from roots_, hence the loop over a copy.
    for (auto& r : all) destroy(r);
    // The lists of plain pointers are emptied before the objects they point into are freed.
    components_.clear();
    byType_.clear();
    updating_.clear();
    lateUpdating_.clear();
    startable_.clear();
    graveyardObjects_.clear();
    graveyardComponents_.clear();
    roots_.clear();
}

Ref<GameObject> Scene::create(std::string name, Ref<GameObject> parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = owned.get();
    if (GameObject* p = parent.tryGet()) {
        raw->parent_ = p;
        p->children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    return Ref<GameObject>(raw);
}

void Scene::adopt(std::unique_ptr<GameObject> root) {
    root->parent_ = nullptr;
    // Losing its parent can change whether the branch counts as active, so every remembered
    // chainActive_ is made out of date.
    GameObject::activityChanged();
    roots_.push_back(std::move(root));
}

// Hands ownership to the caller, or returns null when the object is not in roots_. The component
// lists still point into the branch, so it must stay alive until those entries are purged.
std::unique_ptr<GameObject> Scene::release(GameObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &root; });
    if (it == roots_.end()) return nullptr;
    auto out = std::move(*it);
    roots_.erase(it);
    return out;
}

// order_ only grows, so components_ stays sorted by it. While hooks are deferred the component is
// already listed, but its awake waits for endDeferredHooks().
void Scene::registerComponent(Component& c) {
    c.order_ = nextOrder_++;
    components_.push_back(&c);
    if (deferHooks_) {
        deferred_.push_back(&c);
        return;
    }
    runCreationHooks(c);
}

void Scene::runCreationHooks(Component& c) {
    c.queued_ = true;
    // Differs from order_ when hooks were deferred. Say A (order 0) and C (order 1) wait, and A's
    // awake adds B (order 2): B's hooks run at once, so the queue is A 0, B 1, C 2. Starts then
    // run A, B, C, but updates run A, C, B.
    c.queueOrder_ = nextQueued_++;
    c.awoken_ = true;
    guarded("awake", [&] { c.awake(); });
    // awake may have destroyed or disabled the component, so both are checked before onEnable.
    if (!c.destroyed_ && c.isActiveAndEnabled()) noteEnabledChanged(c, true);
}

// Turning off takes nothing off the frame lists, because walk may be in the middle of one. The
// passes skip an inactive component, and the erase at their end drops it since enabledCalled_ is
// false.
void Scene::noteEnabledChanged(Component& c, bool nowActive) {
    if (nowActive) {
        c.enabledCalled_ = true;
        if (!c.hasNoUpdate_) enlist(updating_, &Component::inUpdating_, c, &Component::order_);
        if (!c.hasNoLateUpdate_) enlist(lateUpdating_, &Component::inLateUpdating_, c, &Component::order_);
        if (c.queued_ && !c.started_) enlist(startable_, &Component::inStartable_, c, &Component::queueOrder_);
        guarded("onEnable", [&] { c.onEnable(); });
    } else if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        guarded("onDisable", [&] { c.onDisable(); });
    }
}

void Scene::markDestroyed(Component& c) {
    if (c.destroyed_) return;
    // onDisable runs before destroyed_ is set, so the hook still sees a live component.
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        guarded("onDisable", [&] { c.onDisable(); });
    }
    c.destroyed_ = true;
    anyDestroyed_ = true;
    // A component destroyed before its awake gets no onDestroy either. Timers and routines are
    // stopped after the hook, so that those it starts for this component end too.
    if (c.awoken_) guarded("onDestroy", [&] { c.onDestroy(); });
    engine_->timers().cancelOwner(c);
    engine_->routines().stopOwner(c);
    c.markDead();
}

void Scene::markDestroyed(GameObject& o) {
    if (o.destroyed_) return;
    // Children first lose their activity, then everything is marked.
    for (std::size_t i = 0; i < o.components_.size(); ++i) markDestroyed(*o.components_[i]);
    // Both loops go by index and read the size anew, since a hook may add components or children
    // and so move the vector's storage.
    for (std::size_t i = 0; i < o.children_.size(); ++i) markDestroyed(*o.children_[i]);
    o.destroyed_ = true;
    anyDestroyed_ = true;
    engine_->timers().cancelOwner(o);
    engine_->routines().stopOwner(o);
    o.markDead();
}

void Scene::destroy(Ref<GameObject> object) {
    if (auto* o = object.tryGet()) destroy(*o);
}

void Scene::destroy(GameObject& object) {
    if (object.destroyed_) return;
    // Hooks run while the object is still attached, so they can reach its parent. Its children
    // stay inside it and are freed with it.
    markDestroyed(object);
    // Detach now so searches and children lists no longer see it; free at the end of the frame.
    std::unique_ptr<GameObject> owned;
    if (object.parent_) {
        auto& s = object.parent_->children_;
        auto it = std::find_if(s.begin(), s.end(), [&](auto& c) { return c.get() == &object; });
        if (it != s.end()) {
            owned = std::move(*it);
            s.erase(it);
        }
    } else {
        owned = release(object);
    }
    if (owned) graveyardObjects_.push_back(std::move(owned));
}

// The component stays in its object's components_ until freeDestroyed(), so a loop over that list
// is not disturbed; this list tells freeDestroyed() where to look.
void Scene::destroy(Component& component) {
    if (component.destroyed_) return;
    markDestroyed(component);
    destroyedInLiveObjects_.push_back(&component);
}

std::vector<Ref<GameObject>> Scene::roots() const {
    std::vector<Ref<GameObject>> out;
    for (auto& r : roots_)
        if (!r->destroyed_) out.emplace_back(r.get());
    return out;
}

Ref<GameObject> Scene::find(std::string_view pathOrName) const {
    auto slash = pathOrName.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = pathOrName.substr(0, slash);
        // Several roots may share a name: when the rest of the path fails under one, the next is
        // tried.
        for (auto& r : roots_)
            if (!r->destroyed_ && r->name_ == rootName)
                if (auto found = r->find(pathOrName.substr(slash + 1))) return found;
        return {};
    }
    // Each root is searched to its full depth before the next, so a deep match under the first
    // root wins over a later root of that name.
    for (auto& r : roots_) {
        if (r->destroyed_) continue;
        if (r->name_ == pathOrName) return Ref<GameObject>(r.get());
        if (auto found = r->findDeep(pathOrName)) return found;
    }
    return {};
}

void Scene::clearNonPersistent() {
    // Only the root's own flag counts; a persistent object below a root without it goes too.
    for (auto& r : roots())
        if (!r->persistent()) destroy(r);
}

// Keeps the list sorted by key and free of duplicates, with flag telling whether the component is
// on it. enlisted_ lets walk notice that an insertion may have shifted its index.
void Scene::enlist(std::vector<Component*>& list, bool Component::*flag, Component& c, uint64_t Component::*key) {
    if (c.*flag) return;
    c.*flag = true;
    ++enlisted_;
    // Usually the newest component, or one of a few that turned active this frame.
    auto at = std::upper_bound(list.begin(), list.end(), c.*key,
                               [key](uint64_t k, const Component* other) { return k < other->*key; });
    list.insert(at, &c);
}

template <class Key, class Due, class Call>
void Scene::walk(std::vector<Component*>& list, Key key, Due due, Call call) {
    for (std::size_t i = 0; i < list.size();) {
        Component* c = list[i];
        if (!due(*c)) {
            ++i;
            continue;
        }
        // Say the keys are 2, 5, 9 and the hook of 5 enlists 3. The list is now 2, 3, 5, 9, and a
        // plain step to index 2 would call 5 again; searching past 5 gives index 3, which is 9.
        // The component with key 3 is passed over until the next pass.
        uint64_t at = c->*key, seen = enlisted_;
        call(*c);
        if (enlisted_ == seen) {
            ++i;
            continue;
        }
        // The hook turned components active: carry on after this one, wherever it now is.
        i = static_cast<std::size_t>(std::upper_bound(list.begin(), list.end(), at,
                                                      [key](uint64_t k, const Component* o) { return k < o->*key; }) -
                                     list.begin());
    }
}

void Scene::runStarts() {
    // Components added by a first-frame hook get theirs in the same pass, after those before them.
    walk(
        startable_, &Component::queueOrder_,
        [](Component& c) { return !c.destroyed_ && !c.started_ && c.isActiveAndEnabled(); },
        [](Component& c) {
            // Set before the hook, so a start that throws is not run again.
            c.started_ = true;
            guarded("start", [&] { c.start(); });
        });
    // An inactive component leaves the list with its flag cleared; noteEnabledChanged() can then
    // enlist it again when it next turns active, as it is still queued and not started.
    std::erase_if(startable_, [](Component* c) {
        bool stays = !c->destroyed_ && !c->started_ && c->enabledCalled_;
        if (!stays) c->inStartable_ = false;
        return !stays;
    });
}

void Scene::runUpdates() {
    // What is created during the pass waits for the next frame (it has not started either).
    const uint64_t limit = nextOrder_;
    walk(
        updating_, &Component::order_,
        [limit](Component& c) {
            return c.order_ < limit && !c.hasNoUpdate_ && !c.destroyed_ && c.started_ && c.isActiveAndEnabled();
        },
        [](Component& c) { guarded("update", [&] { c.update(); }); });
    // The base update() sets hasNoUpdate_, so a class without its own is called once and dropped
    // here. An override that calls the base one is dropped as well. Components that have not
    // started but are enabled stay.
    std::erase_if(updating_, [](Component* c) {
        bool stays = !c->destroyed_ && !c->hasNoUpdate_ && c->enabledCalled_;
        if (!stays) c->inUpdating_ = false;
        return !stays;
    });
}

void Scene::runLateUpdates() {
    // Components created during runUpdates fall below this limit, but started_ holds them back
    // until runStarts has reached them.
    const uint64_t limit = nextOrder_;
    walk(
        lateUpdating_, &Component::order_,
        [limit](Component& c) {
            return c.order_ < limit && !c.hasNoLateUpdate_ && !c.destroyed_ && c.started_ && c.isActiveAndEnabled();
        },
        [](Component& c) { guarded("lateUpdate", [&] { c.lateUpdate(); }); });
    std::erase_if(lateUpdating_, [](Component* c) {
        bool stays = !c->destroyed_ && !c->hasNoLateUpdate_ && c->enabledCalled_;
        if (!stays) c->inLateUpdating_ = false;
        return !stays;
    });
}

void Scene::forEachActive(const char* what, const std::function<void(Component&)>& f) {
    // The count is fixed first, so components added by f are not visited. freeDestroyed() must not
    // run inside f, as it shortens the list.
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->destroyed_ || !c->isActiveAndEnabled()) continue;
        guarded(what, [&] { f(*c); });
    }
}

void Scene::freeDestroyed() {
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    const std::size_t before = components_.size();
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    for (auto& [type, index] : byType_) {
        // scanned is how many components the index has looked at. With 10 components of which 2
        // go, an index at 10 is pruned and set to 8; one at 7 is reset, since it cannot tell how
        // many of its first 7 went.
        if (index.scanned != before) {
            index = {};  // behind: it starts again from the first component when next asked for
            continue;
        }
        std::erase_if(index.matches, [](const auto& m) { return m.first->destroyed_; });
        index.scanned = components_.size();
    }
    // These tests read the components themselves, so they must come before the graveyards are
    // cleared.
    std::erase_if(updating_, [](Component* c) { return c->destroyed_; });
    std::erase_if(lateUpdating_, [](Component* c) { return c->destroyed_; });
    std::erase_if(startable_, [](Component* c) { return c->destroyed_; });
    std::erase_if(deferred_, [](Component* c) { return c->destroyed_; });
    for (Component* c : destroyedInLiveObjects_) {
        GameObject* o = c->object_;
        if (o->destroyed_) continue;  // freed with its object below
        auto& list = o->components_;
        auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
        if (it != list.end()) {
            // Moved out rather than freed here, so no destructor runs while the loop is changing
            // these lists.
            graveyardComponents_.push_back(std::move(*it));
            list.erase(it);
        }
    }
    destroyedInLiveObjects_.clear();
    graveyardComponents_.clear();
    graveyardObjects_.clear();
}

namespace {

// Leads from each original object or component to its copy, so that references within the branch
// can be pointed at the copies.
struct CopyMap {
    std::unordered_map<const Handled*, Handled*> map;
};

// Copies objects and bare components, parents first. Fields wait in comps until the whole branch
// exists, because a reference may lead to an object that is copied later.
GameObject& copyBranch(Scene& scene, const GameObject& from, Ref<GameObject> parent, CopyMap& copies,
                       std::vector<std::pair<const Component*, Component*>>& comps) {
    auto to = scene.create(from.name(), parent);
    GameObject& t = *to;
    t.setActive(from.activeSelf());
    t.setLayer(from.layer());
    t.setLocalPosition(from.localPosition());
    t.setLocalRotation(from.localRotation());
    t.setLocalScale(from.localScale());
    copies.map[&from] = &t;
    for (auto& c : from.components()) {
        if (c->destroyed()) continue;
        const ComponentType* type = ComponentRegistry::instance().find(c->typeName());
        if (!type) {
            logWarning("cannot copy component of unregistered type on {}", from.path());
            continue;
        }
        auto made = type->create();
        Component* raw = made.get();
        // Set before attach, so the creation hooks find the copied state and a disabled component
        // gets no onEnable.
        raw->setEnabled(c->enabled());
        copies.map[c.get()] = raw;
        comps.emplace_back(c.get(), raw);
        t.attach(std::move(made));
    }
    for (auto& ch : from.children()) copyBranch(scene, *ch, to, copies, comps);
    return t;
}

}  // namespace

void Scene::beginDeferredHooks() { deferHooks_ = true; }

void Scene::endDeferredHooks() {
    // Cleared first, so components added by the hooks below get theirs at once instead of waiting
    // in deferred_.
    deferHooks_ = false;
    // Moved out because a hook may call instantiate, which fills deferred_ again during this loop.
    auto list = std::move(deferred_);
    deferred_.clear();
    for (Component* c : list)
        if (!c->destroyed_) runCreationHooks(*c);
}

Ref<GameObject> Scene::instantiate(const GameObject& original, Ref<GameObject> parent) {
    CopyMap copies;
    std::vector<std::pair<const Component*, Component*>> comps;
    // Deferral is a flag, not a count. Inside a stretch that someone else began, the hooks are
    // left for that caller to release.
    bool outer = !deferHooks_;
    beginDeferredHooks();
    GameObject& root = copyBranch(*this, original, parent, copies, comps);
    ReadContext ctx;
    ctx.where = "copy of " + original.path();
    // nullptr means the target lies outside the copied branch.
    ctx.remap = [&copies](Handled* h) -> Handled* {
        auto it = copies.map.find(h);
        return it == copies.map.end() ? nullptr : it->second;
    };
    for (auto& [from, to] : comps) {
        const ComponentType* type = ComponentRegistry::instance().find(from->typeName());
        // The type is known to exist, as copyBranch pairs only registered components. asRecord
        // takes a non-const reference, hence the cast.
        record::copy(*type->fields, type->asRecord(const_cast<Component&>(*from)), type->asRecord(*to), ctx);
    }
    if (outer) endDeferredHooks();
    return Ref<GameObject>(&root);
}

namespace {

// Does for a template what copyBranch does for a live object. An unknown component is logged and
// skipped, and the rest of the branch is still built.
GameObject& buildBranch(Scene& scene, const ObjectTemplate& t, Ref<GameObject> parent,
                        std::vector<std::pair<const ComponentTemplate*, Component*>>& comps) {
    auto made = scene.create(t.name, parent);
    GameObject& o = *made;
    o.setActive(t.active);
    o.setLayer(t.layer);
    o.setLocalPosition(t.position);
    o.setLocalEulerAngles(t.euler);
    o.setLocalScale(t.scale);
    for (auto& ct : t.components) {
        const ComponentType* type = ComponentRegistry::instance().find(ct.type);
        if (!type) {
            logError("unknown component \"{}\" in template {}", ct.type, t.name);
            continue;
        }
        auto c = type->create();
        // Taken before the move; the component keeps its address when ownership passes to the
        // object.
        comps.emplace_back(&ct, c.get());
        o.attach(std::move(c));
    }
    for (auto& ch : t.children) buildBranch(scene, ch, made, comps);
    return o;
}

}  // namespace

Ref<GameObject> Scene::instantiate(const ObjectTemplate& prefab, Ref<GameObject> parent) {
    std::vector<std::pair<const ComponentTemplate*, Component*>> comps;
    bool outer = !deferHooks_;
    beginDeferredHooks();
    GameObject& root = buildBranch(*this, prefab, parent, comps);
    ReadContext ctx;
    ctx.where = "template " + prefab.name;
    // "body/hand#Lamp" splits into the path "body/hand" and the type "Lamp", and "#Lamp" looks on
    // the root itself. The type must equal typeName() exactly, so a base class name does not
    // match, and the first live match wins.
    ctx.resolve = [&root](std::string_view path) -> Handled* {
        std::string_view objectPath = path;
        std::string_view typeName;
        if (auto hash = path.find('#'); hash != std::string_view::npos) {
            objectPath = path.substr(0, hash);
            typeName = path.substr(hash + 1);
        }
        GameObject* target = objectPath.empty() ? &root : root.find(objectPath).tryGet();
        if (!target) return nullptr;
        if (typeName.empty()) return target;
        for (auto& c : target->components())
            if (!c->destroyed() && typeName == c->typeName()) return c.get();
        return nullptr;
    };
    for (auto& [ct, c] : comps) {
        // Without authored fields the component keeps the values its constructor gave it.
        if (!ct->fields) continue;
        const ComponentType* type = ComponentRegistry::instance().find(ct->type);
        record::read(*type->fields, type->asRecord(*c), *ct->fields, ctx);
    }
    // Problems are only logged: the branch stays in the scene and its hooks still run.
    for (auto& p : ctx.problems) logError("{}", p);
    if (outer) endDeferredHooks();
    return Ref<GameObject>(&root);
}

}  // namespace platform
