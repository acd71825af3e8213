/*
 * Implements the object tree: activity, transforms, lookup by name and the components an object
 * carries. A parent owns its children and the scene takes objects without a parent, so moving an
 * object means handing over its unique_ptr. Local position, rotation and scale are what is stored;
 * world values are worked out through parent_, and the matrix is cached under a version stamp.
 * Activity is compared before and after a change, and the scene hears of a component when its
 * effective state differs.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include "platform/scene/game_object.h"

#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {
// Applies z first, then x, then y; toEuler() must take the angles apart in the same order.
glm::quat fromEuler(glm::vec3 deg) {
    glm::vec3 r = glm::radians(deg);
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}
float wrap360(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // Angles a hair under a full turn become 0, so rounding noise does not show as 359.9999. An
    // input of -90 gives 270.
    if (d >= 359.9995f) d = 0;
    return d;
}
// Gives angles for the same rotation, not necessarily the ones that were set: (100, 0, 0) comes
// back as about (80, 180, 180).
glm::vec3 toEuler(glm::quat q) {
    float y, x, z;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}
float safeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
    scene.noteObjectCreated();
}

GameObject::~GameObject() {
    // Children and components go with their object; the scene has already run their hooks.
    components_.clear();
    children_.clear();
    scene_->noteObjectFreed();
}

Engine& GameObject::engine() const { return scene_->engine(); }

std::string GameObject::path() const {
    std::string p = name_;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

bool GameObject::chainActive() const {
    // The answer is kept with the value of activityChanges_ it was computed under and worked out
    // again when that has moved on, so code that alters active_ or parent_ must call
    // activityChanged(). The destroyed flag is tested outside the cache.
    if (chainActiveAt_ != activityChanges_) {
        chainActive_ = active_ && (!parent_ || parent_->chainActive());
        chainActiveAt_ = activityChanges_;
    }
    return chainActive_;
}

bool GameObject::activeInHierarchy() const { return chainActive() && !destroyed_; }

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    // Read before the flag changes: below an inactive parent the effective state stays the same,
    // and nothing is reported.
    bool was = activeInHierarchy();
    active_ = active;
    activityChanged();
    if (was != activeInHierarchy()) propagateActivity(was);
}

void GameObject::propagateActivity(bool wasActive) {
    bool now = activeInHierarchy();
    if (now == wasActive) return;
    // Going by index with the size read each time keeps the loop valid if the list grows during a
    // notification.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_ || !c->enabled_ || !c->awoken_) continue;
        scene_->noteEnabledChanged(*c, now);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* ch = children_[i].get();
        // A child switched off by its own flag was inactive before and still is, so its whole
        // branch is skipped.
        if (ch->active_) ch->propagateActivity(wasActive);
    }
}

void GameObject::setLayerRecursive(int layer) {
    layer_ = layer;
    for (auto& c : children_) c->setLayerRecursive(layer);
}

void GameObject::touchTransform() { transformVersion_ = ++transformStamps_; }

// The newest stamp from here to the root, so moving an ancestor outdates this object's matrix
// without visiting it: own stamp 5 under a parent at 7 gives 7.
uint64_t GameObject::transformVersion() const {
    return parent_ ? std::max(transformVersion_, parent_->transformVersion()) : transformVersion_;
}

void GameObject::setLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    touchTransform();
}
void GameObject::setLocalRotation(glm::quat q) {
    localRotation_ = glm::normalize(q);
    touchTransform();
}
glm::vec3 GameObject::localEulerAngles() const { return toEuler(localRotation_); }
void GameObject::setLocalEulerAngles(glm::vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
void GameObject::setLocalScale(glm::vec3 s) {
    localScale_ = s;
    touchTransform();
}

glm::mat4 GameObject::localToWorld() const {
    uint64_t stamp = transformVersion();
    if (stamp == worldStamp_) return world_;
    // Scale applies first, then rotation, then translation; inverseTransformPoint() undoes them in
    // the opposite order.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorld() * local : local;
    worldStamp_ = stamp;
    return world_;
}

glm::mat4 GameObject::worldToLocal() const { return glm::inverse(localToWorld()); }

glm::vec3 GameObject::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

glm::vec3 GameObject::transformPoint(glm::vec3 local) const { return glm::vec3(localToWorld() * glm::vec4(local, 1)); }

glm::vec3 GameObject::inverseTransformPoint(glm::vec3 world) const {
    // Walk down from the root so that a zero scale maps to zero instead of infinity.
    glm::vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    // With position (1, 0, 0), no rotation and scale 2, the point (5, 0, 0) in the parent's space
    // becomes (2, 0, 0).
    glm::vec3 d = glm::inverse(localRotation_) * (p - localPosition_);
    return {safeDiv(d.x, localScale_.x), safeDiv(d.y, localScale_.y), safeDiv(d.z, localScale_.z)};
}

void GameObject::setPosition(glm::vec3 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

glm::quat GameObject::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void GameObject::setRotation(glm::quat q) { setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

glm::vec3 GameObject::eulerAngles() const { return toEuler(rotation()); }
void GameObject::setEulerAngles(glm::vec3 degrees) { setRotation(fromEuler(degrees)); }

float GameObject::yaw() const {
    glm::vec3 f = forward();
    // Looking straight up or down has no heading, so 0 is returned. Otherwise +z is 0 and +x is
    // 90.
    if (std::abs(f.x) < 1e-7f && std::abs(f.z) < 1e-7f) return 0;
    return wrap360(glm::degrees(std::atan2(f.x, f.z)));
}

// Multiplies scales axis by axis and ignores rotation, so it is not exact for a rotated child of
// an unevenly scaled parent.
glm::vec3 GameObject::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 GameObject::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 GameObject::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 GameObject::up() const { return rotation() * glm::vec3(0, 1, 0); }

void GameObject::lookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    glm::vec3 dir = worldTarget - position();
    // A target at the object's own position gives no direction, so the rotation is kept.
    if (glm::length(dir) < 1e-7f) return;
    dir = glm::normalize(dir);
    // quatLookAtLH looks along +z, the engine's forward.
    setRotation(glm::quatLookAtLH(dir, worldUp));
}

void GameObject::setParent(Ref<GameObject> newParent, bool keepWorld) {
    GameObject* target = newParent.tryGet();
    if (target == parent_ && target) {
        // Re-parenting to the same parent still appends.
        setSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
        return;
    }
    for (GameObject* o = target; o; o = o->parent_)
        if (o == this) return;  // would make a cycle
    // World values and activity are read while the old parent is still in place.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    bool wasActive = activeInHierarchy();

    // Holds the object between leaving one owner and joining the next; if it were let go, the
    // object would be destroyed.
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = scene_->release(*this);
    }
    parent_ = target;
    activityChanged();
    if (target)
        target->children_.push_back(std::move(self));
    else
        scene_->adopt(std::move(self));

    // Works from the new parent alone, as this object's own cached matrix is still the old one.
    // World scale 3 under a parent of scale 2 gives 1.5, and a parent scale of 0 gives 0.
    if (keepWorld) {
        localPosition_ = parent_ ? parent_->inverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRot) : worldRot;
        glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1);
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    // Needed even when the local values are unchanged, since the cached matrix was built with the
    // old parent.
    touchTransform();
    // Comes last, so whatever reacts to it finds the new parent and transform in place.
    if (wasActive != activeInHierarchy()) propagateActivity(wasActive);
}

// Counts destroyed children that are still in the list, which children() leaves out, so the two
// may number them differently.
Ref<GameObject> GameObject::child(std::size_t i) const {
    return i < children_.size() ? Ref<GameObject>(children_[i].get()) : Ref<GameObject>();
}

std::vector<Ref<GameObject>> GameObject::children() const {
    std::vector<Ref<GameObject>> out;
    out.reserve(children_.size());
    for (auto& c : children_)
        if (!c->destroyed_) out.emplace_back(c.get());
    return out;
}

int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    int from = siblingIndex();
    // The index is the place after the object has been taken out: moving A to 2 in A, B, C, D
    // gives B, C, A, D.
    index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    auto moving = std::move(s[static_cast<std::size_t>(from)]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + index, std::move(moving));
}

Ref<GameObject> GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" equals "a/b", and a path with no names yields an
        // empty Ref.
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        // Follows the first live child of that name and does not come back to try a later one with
        // the same name.
        for (auto& c : at->children_)
            if (!c->destroyed_ && c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return {};
        at = next;
    }
    return at == this ? Ref<GameObject>() : Ref<GameObject>(const_cast<GameObject*>(at));
}

Ref<GameObject> GameObject::findDeep(std::string_view name) const {
    for (auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name_ == name) return Ref<GameObject>(c.get());
        // Searches this child's whole branch before its next sibling, so a deep match in an
        // earlier branch beats a direct child further on.
        if (auto r = c->findDeep(name)) return r;
    }
    return {};
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before registering, so the component already knows its object when the scene receives
    // it.
    raw->object_ = this;
    components_.push_back(std::move(component));
    scene_->registerComponent(*raw);
    return *raw;
}

bool GameObject::isLiveComponent(const Component& c) { return !c.destroyed_; }

Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    bool was = isActiveAndEnabled();
    enabled_ = enabled;
    // Before the component has awoken only the flag is stored. Since the state has changed, !was
    // is the new one.
    if (awoken_ && was != isActiveAndEnabled()) object_->scene().noteEnabledChanged(*this, !was);
}

// A component copied from a template is set up before it is attached to its object.
bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

}  // namespace platform
