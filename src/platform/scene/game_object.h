#pragma once
// Scene objects and their components.
//
// y is up and +z forward; yaw turns +z towards +x (yaw 30 turns +z into (0.5, 0, 0.866)). Euler angles are
// degrees, applied roll (z), then pitch (x), then yaw (y). Children are ordered; re-parenting appends.
// Objects and components are held through Ref; destroying marks them dead at once and frees them at the
// end of the frame, so code that is running may finish.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace platform {

class Engine;
class Scene;
class Component;
class Collider;

class GameObject : public Handled {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// "Root/child/grandchild" from the top of the scene.
    std::string path() const;

    // Activity. An object is active in the hierarchy when it and all its parents are active.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    /// Sets the layer of this object and every descendant.
    void setLayerRecursive(int layer);

    // Transform, local to the parent.
    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(glm::vec3 p);
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(glm::quat q);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(glm::vec3 s);

    // Transform in the world.
    glm::vec3 position() const;
    void setPosition(glm::vec3 p);
    glm::quat rotation() const;
    void setRotation(glm::quat q);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);
    /// Yaw in degrees of the world rotation about +y.
    float yaw() const;
    glm::vec3 lossyScale() const;
    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const;
    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;
    void lookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});
    /// Changes on every transform write or change of parent here or above, and never comes back to a value
    /// it had; physics and navigation use it to see moves.
    uint64_t transformVersion() const;

    // Hierarchy.
    Ref<GameObject> parent() const { return parent_ ? Ref<GameObject>(parent_) : Ref<GameObject>(); }
    /// parent().key(), for a check made every frame.
    const void* parentKey() const { return parent_ ? parent_->handleKey() : nullptr; }
    /// Appends this object to the new parent's children (or makes it a root). keepWorld keeps the world pose.
    void setParent(Ref<GameObject> parent, bool keepWorld = true);
    std::size_t childCount() const { return children_.size(); }
    Ref<GameObject> child(std::size_t i) const;
    std::vector<Ref<GameObject>> children() const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// A direct child by name, or a slash path of names ("a/b/c"); inactive objects count.
    Ref<GameObject> find(std::string_view path) const;
    /// Depth-first search of all descendants by name; inactive objects count.
    Ref<GameObject> findDeep(std::string_view name) const;
    bool isChildOf(const GameObject& ancestor) const;

    // Components.
    template <class C, class... A>
    Ref<C> addComponent(A&&... args) {
        auto owned = std::make_unique<C>(std::forward<A>(args)...);
        C* raw = owned.get();
        attach(std::move(owned));
        return Ref<C>(raw);
    }
    /// Adds a component created elsewhere (the prefab loader); runs its creation hook.
    Component& attach(std::unique_ptr<Component> component);
    template <class C>
    Ref<C> getComponent() const {
        for (auto& c : components_)
            if (auto* typed = dynamic_cast<C*>(c.get()); typed && isLiveComponent(*c)) return Ref<C>(typed);
        return {};
    }
    template <class C>
    std::vector<Ref<C>> getComponents() const {
        std::vector<Ref<C>> out;
        for (auto& c : components_)
            if (auto* typed = dynamic_cast<C*>(c.get()); typed && isLiveComponent(*c)) out.emplace_back(typed);
        return out;
    }
    /// Searches this object and its descendants, depth first.
    template <class C>
    Ref<C> getComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (auto c = getComponent<C>()) return c;
        for (auto& ch : children_)
            if (auto c = ch->getComponentInChildren<C>(includeInactive)) return c;
        return {};
    }
    template <class C>
    std::vector<Ref<C>> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<C>> out;
        collectInChildren<C>(out, includeInactive);
        return out;
    }
    template <class C>
    Ref<C> getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto c = o->getComponent<C>()) return c;
        return {};
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Scene& scene() const { return *scene_; }
    Engine& engine() const;
    /// Kept across scene changes (the persistent root and what lives under it).
    bool persistent() const { return persistent_; }
    void setPersistent(bool keep) { persistent_ = keep; }
    bool destroyed() const { return destroyed_; }

private:
    friend class Scene;
    friend class Component;
    static bool isLiveComponent(const Component& c);
    template <class C>
    void collectInChildren(std::vector<Ref<C>>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* typed = dynamic_cast<C*>(c.get()); typed && isLiveComponent(*c)) out.emplace_back(typed);
        for (auto& ch : children_) ch->collectInChildren<C>(out, includeInactive);
    }
    void touchTransform();
    void propagateActivity(bool wasActive);
    /// Whether this object and all above it are active, remembered until any object's activity or parent
    /// changes: every component asks once or twice a frame, and most frames change neither.
    bool chainActive() const;
    static void activityChanged() { ++activityChanges_; }

    static inline uint64_t activityChanges_ = 1;
    mutable uint64_t chainActiveAt_ = 0;  // the count of changes when chainActive_ was worked out
    mutable bool chainActive_ = false;

    Scene* scene_;
    std::string name_;
    bool active_ = true;
    bool persistent_ = false;
    bool destroyed_ = false;
    int layer_ = 0;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1.0f};
    uint64_t transformVersion_ = 0;  // the stamp of this object's last transform write
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // Every transform write takes a new stamp, so the latest stamp on the way to the root names the world
    // placement: the world matrix is kept with the stamp it was worked out at.
    static inline uint64_t transformStamps_ = 0;
    mutable uint64_t worldStamp_ = ~0ull;
    mutable glm::mat4 world_{1.0f};
};

/// Base of every component. Hooks run under the engine's guards; a throw is a fault, not a crash.
class Component : public Handled {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *object_; }
    Ref<GameObject> object() const { return Ref<GameObject>(object_); }
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }

    /// The component type's registered name ("" for types not registered for content).
    virtual const char* typeName() const { return ""; }

    // Hooks.
    /// Creation: runs inside addComponent and instantiate, once the whole copy exists.
    virtual void awake() {}
    /// First frame: once, only while active, in the order components were added.
    virtual void start() {}
    /// Every frame. A class without its own reaches this one, which marks it so that the frame loop stops
    /// calling it; the same goes for lateUpdate.
    virtual void update() { hasNoUpdate_ = true; }
    /// After frame.
    virtual void lateUpdate() { hasNoLateUpdate_ = true; }
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Physics contacts (the other side's collider).
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(Collider&) {}
    virtual void onCollisionExit(Collider&) {}
    // Application events.
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool destroyed_ = false;
    bool awoken_ = false;
    bool enabledCalled_ = false;
    bool hasNoUpdate_ = false;
    bool hasNoLateUpdate_ = false;
    bool queued_ = false;  // waits for its first frame
    // On the scene's lists of what the frame calls (see Scene): set on the way in, cleared on the way out.
    bool inUpdating_ = false;
    bool inLateUpdating_ = false;
    bool inStartable_ = false;
    uint64_t order_ = 0;       // creation order, for the frame hooks
    uint64_t queueOrder_ = 0;  // when its creation hooks ran, for the first-frame queue
};

}  // namespace platform
