#include "platform/physics/physics_system.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// Broadphase groups: bodies meet everything, still colliders meet only bodies, queries see both.
constexpr int kBodyGroup = 1;
constexpr int kStillGroup = 2;
constexpr int kQueryGroup = 4;

constexpr float kTouching = 0.01f;        // solid shapes this close still touch, so resting contacts hold
constexpr float kSlop = 0.005f;           // left inside when pushing out, for the same reason
constexpr float kMinHalfExtent = 0.005f;  // a flat quad still needs some thickness to be found
constexpr int kPushIterations = 4;
constexpr double kMaxSubstep = 1.0 / 60.0;
constexpr float kSleepSpeed = 0.05f;  // m/s
constexpr float kSleepSeconds = 0.3f;
constexpr float kGroundNormalY = 0.7f;    // a push this steep up means the body stands on something
constexpr float kGroundFriction = 12.0f;  // 1/s, so coins stop sliding almost at once
constexpr float kRayLimit = 10000.0f;
constexpr int kSettleRounds = 8;
constexpr float kMinSidewaysPush = 0.3f;  // flatter contacts (a floor under the player) do not push it

btVector3 toBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

enum class Kind : uint8_t { Still, Kinematic, Dynamic };

struct ShapeKey {
    ColliderShape shape = ColliderShape::Box;
    glm::vec3 half{-1.0f};
    int axis = 1;
    bool operator==(const ShapeKey&) const = default;
};

enum class Event : uint8_t { Exit, Enter, Stay };

}  // namespace

/// Bullet's view of one collider, and what it looked like at the last step. What every step reads of an
/// unchanged collider comes first, in the proxy's first two cache lines; Bullet's object comes last.
struct ColliderProxy {
    // The collider itself, for the exits of a destroyed collider: its memory lasts until the end of the frame,
    // and its pairs are settled before then (physics and destruction phases) unless `memory` says otherwise.
    Collider* raw = nullptr;
    bool dead = false;  // set when the collider is destroyed, before its handle dies
    bool inWorld = false;
    bool trigger = false;
    Kind kind = Kind::Still;
    int layer = 0;
    uint64_t seenVersion = ~0ull;
    glm::vec3 seenCenter{0.0f};
    glm::vec4 seenShapeFields{-1.0f};  // what shapeKey was worked out from, with seenVersion
    uint64_t bodiesVersion = 0;
    const void* bodyKey = nullptr;
    const void* parentKey = nullptr;
    Ref<Rigidbody> body;
    ShapeKey shapeKey;
    uint64_t id = 0;          // creation order: the order in which events are delivered
    uint64_t placements = 0;  // bumped whenever Bullet's copy of the pose or the shape changes
    Ref<Collider> ref;
    std::shared_ptr<const bool> memory;  // false once the collider is freed
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

namespace {

ColliderProxy* proxyOf(const btCollisionObject* o) {
    return o ? static_cast<ColliderProxy*>(o->getUserPointer()) : nullptr;
}
ColliderProxy* proxyOf(const btBroadphaseProxy* p) {
    return p ? proxyOf(static_cast<const btCollisionObject*>(p->m_clientObject)) : nullptr;
}

bool meets(const ColliderProxy& a, const ColliderProxy& b, const uint32_t* matrix) {
    if (a.kind == Kind::Still && b.kind == Kind::Still) return false;
    if (a.bodyKey && a.bodyKey == b.bodyKey) return false;
    if (!(matrix[a.layer] & (1u << b.layer))) return false;
    if (a.trigger || b.trigger) return true;
    return a.kind == Kind::Dynamic || b.kind == Kind::Dynamic;
}

struct PairFilter : btOverlapFilterCallback {
    const uint32_t* matrix = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        auto* pa = proxyOf(a);
        auto* pb = proxyOf(b);
        if (!pa || !pb) return true;
        return meets(*pa, *pb, matrix);
    }
};

struct Pair {
    uint64_t lo = 0, hi = 0;
    ColliderProxy* a = nullptr;  // the side with the lower id
    ColliderProxy* b = nullptr;
    bool trigger = false;
    bool operator<(const Pair& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
    bool sameAs(const Pair& o) const { return lo == o.lo && hi == o.hi; }
};

struct PendingEvent {
    Pair pair;
    Event event;
};

Pair makePair(ColliderProxy* x, ColliderProxy* y) {
    if (x->id > y->id) std::swap(x, y);
    return Pair{x->id, y->id, x, y, x->trigger || y->trigger};
}

ShapeKey shapeKeyOf(const Collider& c) {
    ShapeKey key;
    key.shape = c.shape();
    key.half = c.worldHalfExtents();
    if (key.shape == ColliderShape::Capsule)
        key.axis = std::clamp(static_cast<const CapsuleCollider&>(c).direction, 0, 2);
    return key;
}

std::unique_ptr<btCollisionShape> makeShape(const ShapeKey& key) {
    glm::vec3 h = glm::max(key.half, glm::vec3(kMinHalfExtent));
    switch (key.shape) {
        case ColliderShape::Box:
            return std::make_unique<btBoxShape>(toBt(h));
        case ColliderShape::Sphere:
            return std::make_unique<btSphereShape>(h.x);
        case ColliderShape::Capsule: {
            int other = key.axis == 0 ? 1 : 0;
            float radius = h[other];
            float cylinder = std::max(0.0f, 2.0f * (h[key.axis] - radius));
            if (key.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
            if (key.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            return std::make_unique<btCapsuleShape>(radius, cylinder);
        }
    }
    return nullptr;
}

/// Components that hear a collider's contacts, taken before any of them runs. A component's memory lasts
/// until the end of the frame, after every delivery, so the list holds plain pointers and each is asked
/// whether it was destroyed meanwhile before its turn.
void listeners(const ColliderProxy& side, std::vector<Component*>& out) {
    out.clear();
    auto collect = [&](const GameObject& object) {
        for (auto& c : object.components())
            if (!c->destroyed() && c->isActiveAndEnabled()) out.push_back(c.get());
    };
    const GameObject& own = side.raw->gameObject();
    collect(own);
    if (auto* body = side.body.tryGet(); body && &body->gameObject() != &own) collect(body->gameObject());
}

/// The lists of listeners, one for each delivery under way (a contact callback that leads to another
/// delivery gets a list of its own), kept from step to step.
struct ListenerLists {
    std::vector<std::unique_ptr<std::vector<Component*>>> lists;
    std::size_t inUse = 0;
};
thread_local ListenerLists listenerLists;

struct BorrowedList {
    std::vector<Component*>& list;
    BorrowedList() : list(take()) {}
    ~BorrowedList() { --listenerLists.inUse; }
    static std::vector<Component*>& take() {
        auto& pool = listenerLists;
        if (pool.inUse == pool.lists.size()) pool.lists.push_back(std::make_unique<std::vector<Component*>>());
        return *pool.lists[pool.inUse++];
    }
};

/// A trigger pair's answer at one step, and the placements of both sides it was worked out for.
struct TriggerAnswer {
    uint64_t lo = 0, hi = 0;  // the ids of the two sides, lower first
    uint64_t loPlacements = 0, hiPlacements = 0;
    bool overlap = false;
    bool operator<(const TriggerAnswer& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
};

/// What the world's contact pass reads and fills for the trigger pairs: the pairs that overlap at this
/// step, the answers of the last step (sorted) and those of this one.
struct TriggerPass {
    std::vector<std::pair<ColliderProxy*, ColliderProxy*>> overlaps;
    std::vector<TriggerAnswer> last, now;
};
thread_local TriggerPass* triggerPass = nullptr;

/// Whether two convex trigger-side shapes overlap, as the last step answered if neither moved since.
bool triggerOverlap(const btCollisionObject* a, const btCollisionObject* b, const ColliderProxy& pa,
                    const ColliderProxy& pb) {
    const ColliderProxy& lo = pa.id < pb.id ? pa : pb;
    const ColliderProxy& hi = pa.id < pb.id ? pb : pa;
    TriggerAnswer answer{lo.id, hi.id, lo.placements, hi.placements};
    auto& last = triggerPass->last;
    auto seen = std::lower_bound(last.begin(), last.end(), answer);
    if (seen != last.end() && seen->lo == answer.lo && seen->hi == answer.hi &&
        seen->loPlacements == answer.loPlacements && seen->hiPlacements == answer.hiPlacements) {
        answer.overlap = seen->overlap;
    } else {
        const auto* convexA = static_cast<const btConvexShape*>(a->getCollisionShape());
        const auto* convexB = static_cast<const btConvexShape*>(b->getCollisionShape());
        btGjkEpaSolver2::sResults result;
        bool apart = btGjkEpaSolver2::Distance(convexA, a->getWorldTransform(), convexB, b->getWorldTransform(),
                                               btVector3(1, 0, 0), result);
        answer.overlap = !apart || result.distance < convexA->getMargin() + convexB->getMargin();
    }
    triggerPass->now.push_back(answer);
    return answer.overlap;
}

/// A trigger needs only to know whether the shapes overlap, not how deep or where: the distance of their
/// cores (GJK alone) against their margins answers that, where a contact manifold would run the
/// penetration-depth solver on every overlap. A pair where neither side moved keeps its last answer (coins
/// at rest on a table, a customer seated in a volume). Solid pairs keep Bullet's full contacts.
void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    ColliderProxy* pa = proxyOf(a);
    ColliderProxy* pb = proxyOf(b);
    const auto* shapeA = a->getCollisionShape();
    const auto* shapeB = b->getCollisionShape();
    if (!triggerPass || !pa || !pb || !(pa->trigger || pb->trigger) || !shapeA->isConvex() || !shapeB->isConvex())
        return btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    if (!dispatcher.needsCollision(a, b)) return;
    if (triggerOverlap(a, b, *pa, *pb)) triggerPass->overlaps.emplace_back(pa, pb);
}

}  // namespace

struct PhysicsSystem::World {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    PairFilter filter;
    std::vector<std::unique_ptr<ColliderProxy>> proxies;  // creation order
    std::vector<Ref<Rigidbody>> bodies;
    std::vector<Pair> touching;  // at the last step, sorted
    uint64_t nextId = 1;
    uint64_t stillVersion = 1;
    uint64_t seenStillVersion = 1;  // sleeping bodies wake when the still world changes under them
    bool refileAll = false;

    TriggerPass triggers;
    std::vector<ColliderProxy*> carried;
    // Kept from step to step for their room: the pairs touching now and the contact events of a step, and
    // the colliders a moving body carries.
    std::vector<Pair> spareTouching;
    std::vector<PendingEvent> events;
    std::vector<ColliderProxy*> parts;
    std::size_t dead = 0;  // proxies marked dead and not dropped yet

    World() {
        world.setForceUpdateAllAabbs(false);
        dispatcher.setNearCallback(nearCallback);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    }
    ~World() {
        for (auto& p : proxies)
            if (p->inWorld) world.removeCollisionObject(&p->object);
    }

    void remove(ColliderProxy& p) {
        if (!p.inWorld) return;
        world.removeCollisionObject(&p.object);
        p.inWorld = false;
        if (p.kind == Kind::Still && !p.trigger) ++stillVersion;
    }
};

// ---------------------------------------------------------------------------------------------------------------

PhysicsSystem::PhysicsSystem(Engine& engine) : world_(std::make_unique<World>()), engine_(&engine) {
    std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), 0xffffffffu);
    world_->filter.matrix = layerMatrix_;
    physicsHook_ = engine.onPhase(Phase::Physics, [] {
        if (auto* physics = Engine::current().findSystem<PhysicsSystem>()) physics->step(Engine::current().deltaTime());
    });
    // Exits for colliders destroyed after this frame's physics phase, while their memory still exists.
    destroyHook_ = engine.onPhase(Phase::Destroy, [] {
        if (auto* physics = Engine::current().findSystem<PhysicsSystem>()) physics->settleDestroyed();
    });
}

PhysicsSystem::~PhysicsSystem() {
    engine_->removePhaseHook(physicsHook_);
    engine_->removePhaseHook(destroyHook_);
}

void PhysicsSystem::add(Collider& collider) {
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->id = world_->nextId++;
    proxy->ref = Ref<Collider>(collider);
    proxy->raw = &collider;
    proxy->memory = collider.memory_;
    proxy->object.setUserPointer(proxy.get());
    world_->proxies.push_back(std::move(proxy));
}

void PhysicsSystem::addBody(Rigidbody& body) {
    world_->bodies.emplace_back(body);
    ++bodiesVersion_;
}

void PhysicsSystem::noteDestroyed(Collider& collider) {
    for (auto& p : world_->proxies)
        if (p->raw == &collider && !p->dead) {
            p->dead = true;
            ++world_->dead;
        }
}

void PhysicsSystem::setLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    if (collide) {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    } else {
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    }
    world_->refileAll = true;
}

bool PhysicsSystem::layersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
    return (layerMatrix_[a] & (1u << b)) != 0;
}

std::vector<Ref<Collider>> PhysicsSystem::colliders() const {
    std::vector<Ref<Collider>> out;
    out.reserve(world_->proxies.size());
    for (auto& p : world_->proxies)
        if (!p->dead && p->ref) out.push_back(p->ref);
    return out;
}

uint64_t PhysicsSystem::stillGeometryVersion() const { return world_->stillVersion; }

// --- Keeping Bullet in step with the scene ---------------------------------------------------------------------

void PhysicsSystem::syncProxy(ColliderProxy& p) {
    auto& w = *world_;
    // Destroying a collider marks its proxy at once (before its handle dies), so `dead` alone tells.
    if (p.dead) {
        w.remove(p);
        return;
    }
    Collider& c = *p.raw;
    GameObject& o = c.gameObject();
    if (!c.isActiveAndEnabled()) {
        w.remove(p);
        return;
    }
    const void* parentKey = o.parentKey();
    bool reparented = p.parentKey != parentKey;
    if (p.bodiesVersion != bodiesVersion_ || reparented) {
        p.body = c.attachedRigidbody();
        p.bodyKey = p.body ? p.body.key() : nullptr;
        p.parentKey = parentKey;
        p.bodiesVersion = bodiesVersion_;
    }
    Kind kind = Kind::Still;
    if (auto* body = p.body.tryGet())
        kind = body->isKinematic || !body->isActiveAndEnabled() ? Kind::Kinematic : Kind::Dynamic;
    uint64_t version = o.transformVersion();
    bool moved = version != p.seenVersion || reparented || c.center != p.seenCenter;
    // The world size follows the scales above and the authored size: unchanged while neither changed.
    glm::vec4 fields = c.shapeFields();
    bool sameShape = p.inWorld && !moved && fields == p.seenShapeFields;
    ShapeKey key = sameShape ? p.shapeKey : shapeKeyOf(c);
    if (std::max({key.half.x, key.half.y, key.half.z}) <= 1e-6f) {  // scaled to nothing: nothing to touch
        w.remove(p);
        return;
    }
    bool reshaped = !(key == p.shapeKey);
    bool refile =
        !p.inWorld || reshaped || kind != p.kind || o.layer() != p.layer || c.isTrigger != p.trigger || w.refileAll;
    if (!moved && !refile) return;
    // Floors, walls and what stands on them: what navigation and resting bodies care about.
    bool wasSolidStill = p.inWorld && p.kind == Kind::Still && !p.trigger;
    bool solidStill = kind == Kind::Still && !c.isTrigger;

    if (refile) w.remove(p);
    if (reshaped) {
        p.shape = makeShape(key);
        p.shapeKey = key;
        p.object.setCollisionShape(p.shape.get());
    }
    glm::quat q = o.rotation();
    btTransform t(btQuaternion(q.x, q.y, q.z, q.w), toBt(o.transformPoint(c.center)));
    p.object.setWorldTransform(t);
    ++p.placements;
    p.seenVersion = version;
    p.seenCenter = c.center;
    p.seenShapeFields = fields;
    if (refile) {
        p.kind = kind;
        p.layer = std::clamp(o.layer(), 0, kLayerCount - 1);
        p.trigger = c.isTrigger;
        bool still = kind == Kind::Still;
        p.object.setCollisionFlags(still ? btCollisionObject::CF_STATIC_OBJECT
                                         : btCollisionObject::CF_KINEMATIC_OBJECT);
        p.object.forceActivationState(still ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
        w.world.addCollisionObject(&p.object, still ? kStillGroup : kBodyGroup,
                                   still ? (kBodyGroup | kQueryGroup) : (kBodyGroup | kStillGroup | kQueryGroup));
        p.inWorld = true;
    } else {
        w.world.updateSingleAabb(&p.object);  // queries and pushing read the broadphase before collision detection
    }
    if (wasSolidStill || solidStill) ++w.stillVersion;
}

void PhysicsSystem::syncAll() {
    // Most colliders are as they were, and then the time goes on fetching each one's memory: its proxy, the
    // collider and its object. Those are asked for a few colliders ahead, each once the one before is in.
    // The colliders that ride on a body are noted on the way, for the bodies' move.
    auto& proxies = world_->proxies;
    auto& carried = world_->carried;
    carried.clear();
    const std::size_t n = proxies.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 6 < n) {
            const char* ahead = reinterpret_cast<const char*>(proxies[i + 6].get());
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        if (i + 3 < n) {
            const ColliderProxy& ahead = *proxies[i + 3];
            if (!ahead.dead) __builtin_prefetch(ahead.raw);
        }
        if (i + 1 < n) {
            const ColliderProxy& next = *proxies[i + 1];
            if (!next.dead) __builtin_prefetch(&next.raw->gameObject());
        }
        ColliderProxy& p = *proxies[i];
        syncProxy(p);
        if (p.inWorld && p.bodyKey) carried.push_back(&p);
    }
    world_->refileAll = false;
}

// --- Bodies --------------------------------------------------------------------------------------------------

namespace {

struct PushCollector : btCollisionWorld::ContactResultCallback {
    const ColliderProxy* self = nullptr;
    const uint32_t* matrix = nullptr;
    float deepest = 0.0f;
    glm::vec3 direction{0.0f};
    PushCollector() {
        m_collisionFilterGroup = kBodyGroup;
        m_collisionFilterMask = kBodyGroup | kStillGroup;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        bool selfIsA = w0->getCollisionObject() == &self->object;
        const ColliderProxy* other = proxyOf(selfIsA ? w1->getCollisionObject() : w0->getCollisionObject());
        if (!other || other == self || other->trigger || !other->inWorld || !meets(*self, *other, matrix)) return 0;
        float depth = -cp.getDistance() - kSlop;
        if (depth <= 0) return 0;
        // Two awake falling bodies share the correction; anything else stands firm.
        bool sharing = other->kind == Kind::Dynamic && other->body && !other->body->isSleeping();
        if (sharing) depth *= 0.5f;
        if (depth > deepest) {
            deepest = depth;
            glm::vec3 n = toGlm(cp.m_normalWorldOnB);
            direction = selfIsA ? n : -n;
        }
        return 0;
    }
};

}  // namespace

void PhysicsSystem::moveBody(Rigidbody& body, std::vector<ColliderProxy*>& parts, double dt) {
    GameObject& o = body.gameObject();
    auto placeParts = [&] {
        for (ColliderProxy* p : parts) {
            Collider& c = *p->raw;
            glm::quat cq = c.gameObject().rotation();
            p->object.setWorldTransform(
                btTransform(btQuaternion(cq.x, cq.y, cq.z, cq.w), toBt(c.gameObject().transformPoint(c.center))));
            ++p->placements;
            p->seenVersion = c.gameObject().transformVersion();  // Bullet's copy is up to date again
            world_->world.updateSingleAabb(&p->object);
        }
    };
    double remaining = dt;
    bool grounded = false;
    while (remaining > 1e-9) {
        float h = static_cast<float>(std::min(remaining, kMaxSubstep));
        remaining -= h;
        glm::vec3& v = body.velocity_;
        if (body.useGravity) v += gravity_ * h;
        if (body.drag > 0) v *= std::max(0.0f, 1.0f - body.drag * h);
        if (v != glm::vec3(0.0f)) {
            o.setPosition(o.position() + v * h);
            placeParts();
        }
        grounded = false;
        for (int i = 0; i < kPushIterations; ++i) {
            PushCollector best;
            best.matrix = layerMatrix_;
            for (ColliderProxy* p : parts) {
                if (p->trigger) continue;
                PushCollector found;
                found.self = p;
                found.matrix = layerMatrix_;
                world_->world.contactTest(&p->object, found);
                if (found.deepest > best.deepest) best = found;
            }
            if (best.deepest <= 0) break;
            glm::vec3 n = best.direction;
            float distance = best.deepest;
            if (!body.useGravity) {
                // A body that does not fall keeps its height (the player walks on a plane): sideways only.
                glm::vec3 flat(n.x, 0.0f, n.z);
                float across = glm::length(flat);
                if (across < kMinSidewaysPush) break;
                n = flat / across;
                distance /= across;
            }
            o.setPosition(o.position() + n * distance);
            placeParts();
            float into = glm::dot(v, n);
            if (into < 0) v -= n * into;
            if (n.y > kGroundNormalY) grounded = true;
        }
        if (grounded) {
            float keep = std::max(0.0f, 1.0f - kGroundFriction * h);
            v.x *= keep;
            v.z *= keep;
        }
    }
    if (body.useGravity && grounded && glm::length(body.velocity_) < kSleepSpeed) {
        body.restSeconds_ += static_cast<float>(dt);
        if (body.restSeconds_ >= kSleepSeconds) {
            body.sleeping_ = true;
            body.velocity_ = glm::vec3(0.0f);
        }
    } else {
        body.restSeconds_ = 0;
    }
}

bool PhysicsSystem::moveBodies(double dt, const std::vector<ColliderProxy*>& carried) {
    auto& w = *world_;
    bool moved = false;
    std::erase_if(w.bodies, [](const Ref<Rigidbody>& b) { return !b; });
    bool stillChanged = w.stillVersion != w.seenStillVersion;
    w.seenStillVersion = w.stillVersion;
    for (auto& ref : w.bodies) {
        Rigidbody& body = *ref;
        if (body.isKinematic || !body.isActiveAndEnabled()) continue;
        GameObject& o = body.gameObject();
        if (o.transformVersion() != body.seenTransformVersion_ || stillChanged) body.wakeUp();
        uint64_t before = o.transformVersion();
        if (!body.sleeping_) {
            auto& parts = w.parts;
            parts.clear();
            for (ColliderProxy* p : carried)
                if (p->bodyKey == ref.key()) parts.push_back(p);
            moveBody(body, parts, dt);
        }
        body.seenTransformVersion_ = o.transformVersion();
        if (body.seenTransformVersion_ != before) moved = true;  // an awake body at rest stays put
    }
    return moved;
}

// --- Contacts --------------------------------------------------------------------------------------------------

void PhysicsSystem::deliver(ColliderProxy& self, ColliderProxy& other, int event, bool trigger) {
    // A destroyed collider's own object still hears the exit while that object lives.
    if (self.raw->gameObject().destroyed()) return;
    Collider& otherCollider = *other.raw;
    BorrowedList hearing;
    listeners(self, hearing.list);
    for (Component* c : hearing.list) {
        if (c->destroyed() || !c->isActiveAndEnabled()) continue;
        switch (static_cast<Event>(event)) {
            case Event::Exit:
                trigger ? guarded("onTriggerExit", [&] { c->onTriggerExit(otherCollider); })
                        : guarded("onCollisionExit", [&] { c->onCollisionExit(otherCollider); });
                break;
            case Event::Enter:
                trigger ? guarded("onTriggerEnter", [&] { c->onTriggerEnter(otherCollider); })
                        : guarded("onCollisionEnter", [&] { c->onCollisionEnter(otherCollider); });
                break;
            case Event::Stay:
                if (trigger) guarded("onTriggerStay", [&] { c->onTriggerStay(otherCollider); });
                break;
        }
    }
}

void PhysicsSystem::step(double dt) {
    auto& w = *world_;
    syncAll();

    // Only a body that moved changes a collider between the two looks, and only those that ride on one. A
    // moved body's own colliders were placed as it went; this finds those carried along by another's move.
    if (moveBodies(dt, w.carried))
        for (ColliderProxy* p : w.carried) syncProxy(*p);

    w.triggers.overlaps.clear();
    std::swap(w.triggers.last, w.triggers.now);
    std::sort(w.triggers.last.begin(), w.triggers.last.end());
    w.triggers.now.clear();
    triggerPass = &w.triggers;
    w.world.performDiscreteCollisionDetection();
    triggerPass = nullptr;

    std::vector<Pair> now = std::move(w.spareTouching);
    now.clear();
    for (auto [a, b] : w.triggers.overlaps)
        if (a->inWorld && b->inWorld && meets(*a, *b, layerMatrix_)) now.push_back(makePair(a, b));
    int manifolds = w.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
        ColliderProxy* a = proxyOf(m->getBody0());
        ColliderProxy* b = proxyOf(m->getBody1());
        if (!a || !b || !a->inWorld || !b->inWorld || !meets(*a, *b, layerMatrix_)) continue;
        float closest = kInfinity;
        for (int k = 0; k < m->getNumContacts(); ++k) closest = std::min(closest, m->getContactPoint(k).getDistance());
        bool trigger = a->trigger || b->trigger;
        if (trigger ? closest < 0 : closest < kTouching) now.push_back(makePair(a, b));
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return x.sameAs(y); }), now.end());

    auto& events = w.events;
    events.clear();
    std::size_t i = 0, j = 0;
    const auto& before = w.touching;
    while (i < before.size() || j < now.size()) {
        if (j == now.size() || (i < before.size() && before[i] < now[j])) {
            events.push_back({before[i++], Event::Exit});
        } else if (i == before.size() || now[j] < before[i]) {
            events.push_back({now[j++], Event::Enter});
        } else {
            // A pair that turned from trigger to solid (or back) ends as one kind and starts as the other.
            if (before[i].trigger != now[j].trigger) {
                events.push_back({before[i], Event::Exit});
                events.push_back({now[j], Event::Enter});
            } else {
                events.push_back({now[j], Event::Stay});
            }
            ++i;
            ++j;
        }
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const PendingEvent& x, const PendingEvent& y) { return x.event < y.event; });
    w.spareTouching = std::move(w.touching);
    w.touching = std::move(now);
    for (auto& e : events) {
        if (!*e.pair.a->memory || !*e.pair.b->memory) continue;
        deliver(*e.pair.a, *e.pair.b, static_cast<int>(e.event), e.pair.trigger);
        deliver(*e.pair.b, *e.pair.a, static_cast<int>(e.event), e.pair.trigger);
    }
    settleDestroyed();
}

void PhysicsSystem::settleDestroyed() {
    auto& w = *world_;
    if (w.dead == 0) return;
    // An exit may destroy more colliders; a few rounds settle any chain a game builds.
    for (int round = 0; round < kSettleRounds; ++round) {
        std::vector<Pair> ended;
        std::erase_if(w.touching, [&](const Pair& p) {
            bool gone = p.a->dead || p.b->dead;
            if (gone) ended.push_back(p);
            return gone;
        });
        if (ended.empty()) break;
        for (auto& p : ended) {
            if (!*p.a->memory || !*p.b->memory) continue;
            deliver(*p.a, *p.b, static_cast<int>(Event::Exit), p.trigger);
            deliver(*p.b, *p.a, static_cast<int>(Event::Exit), p.trigger);
        }
    }
    dropDead();
}

void PhysicsSystem::dropDead() {
    auto& w = *world_;
    if (w.dead == 0) return;
    w.dead = 0;
    for (auto& p : w.proxies)
        if (p->dead) w.remove(*p);
    // A pair still listed with a dead side was settled above; forget it with its proxy.
    std::erase_if(w.touching, [](const Pair& p) { return p.a->dead || p.b->dead; });
    std::erase_if(w.proxies, [](const std::unique_ptr<ColliderProxy>& p) { return p->dead; });
}

// --- Queries ---------------------------------------------------------------------------------------------------

namespace {

struct RayCollector : btCollisionWorld::RayResultCallback {
    LayerMask mask;
    bool triggers = true;
    bool all = false;
    struct Hit {
        float fraction;
        const ColliderProxy* proxy;
        glm::vec3 normal;
    };
    std::vector<Hit> hits;

    RayCollector() {
        m_collisionFilterGroup = kQueryGroup;
        m_collisionFilterMask = kBodyGroup | kStillGroup;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderProxy* p = proxyOf(proxy);
        return p && p->inWorld && mask.contains(p->layer) && (triggers || !p->trigger);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        glm::vec3 n =
            toGlm(normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        m_collisionObject = r.m_collisionObject;
        if (all) {
            hits.push_back({static_cast<float>(r.m_hitFraction), proxyOf(r.m_collisionObject), n});
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        hits.assign(1, {static_cast<float>(r.m_hitFraction), proxyOf(r.m_collisionObject), n});
        return r.m_hitFraction;
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    LayerMask mask;
    bool triggers = true;
    std::vector<const ColliderProxy*> found;
    OverlapCollector() {
        m_collisionFilterGroup = kQueryGroup;
        m_collisionFilterMask = kBodyGroup | kStillGroup;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderProxy* p = proxyOf(proxy);
        return p && p->inWorld && mask.contains(p->layer) && (triggers || !p->trigger);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() >= 0) return 0;
        const btCollisionObject* other =
            w0->getCollisionObject() == probe ? w1->getCollisionObject() : w0->getCollisionObject();
        if (const ColliderProxy* p = proxyOf(other)) found.push_back(p);
        return 0;
    }
};

}  // namespace

std::vector<RaycastHit> PhysicsSystem::castRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                                               Triggers triggers, bool all) {
    syncAll();
    std::vector<RaycastHit> out;
    float length = glm::length(direction);
    if (!(length > 0) || !(maxDistance > 0) || !std::isfinite(length)) return out;
    glm::vec3 dir = direction / length;
    float reach = std::min(maxDistance, kRayLimit);
    RayCollector rays;
    rays.mask = mask;
    rays.triggers = triggers == Triggers::Hit;
    rays.all = all;
    world_->world.rayTest(toBt(origin), toBt(origin + dir * reach), rays);
    std::sort(rays.hits.begin(), rays.hits.end(), [](auto& x, auto& y) {
        return x.fraction != y.fraction ? x.fraction < y.fraction : x.proxy->id < y.proxy->id;
    });
    for (auto& h : rays.hits) {
        if (!h.proxy || !h.proxy->ref) continue;
        float distance = h.fraction * reach;
        out.push_back(RaycastHit{h.proxy->ref, origin + dir * distance, glm::normalize(h.normal), distance});
    }
    return out;
}

std::optional<RaycastHit> PhysicsSystem::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 LayerMask mask, Triggers triggers) {
    auto hits = castRay(origin, direction, maxDistance, mask, triggers, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsSystem::raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                  LayerMask mask, Triggers triggers) {
    return castRay(origin, direction, maxDistance, mask, triggers, true);
}

std::vector<Ref<Collider>> PhysicsSystem::overlapSphere(glm::vec3 center, float radius, LayerMask mask,
                                                        Triggers triggers) {
    syncAll();
    std::vector<Ref<Collider>> out;
    if (!(radius > 0)) return out;
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    OverlapCollector overlaps;
    overlaps.probe = &probe;
    overlaps.mask = mask;
    overlaps.triggers = triggers == Triggers::Hit;
    world_->world.contactTest(&probe, overlaps);
    std::sort(overlaps.found.begin(), overlaps.found.end(), [](auto* x, auto* y) { return x->id < y->id; });
    overlaps.found.erase(std::unique(overlaps.found.begin(), overlaps.found.end()), overlaps.found.end());
    for (auto* p : overlaps.found)
        if (p->ref) out.push_back(p->ref);
    return out;
}

}  // namespace platform
