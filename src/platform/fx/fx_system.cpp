/*
 * Keeps lists of refs to emitters and trails, steps them in the late update and describes their
 * current billboards as batches for drawing. Components enter the lists through add when they
 * awake, and entries whose target has gone are dropped at the next tick. batches and
 * billboardsUnder make the same kind of batch, one from the lists and the other by searching a
 * tree of objects. A batch holds a raw pointer into the effect's own vector, so it is good only
 * until that effect is next simulated, cleared or destroyed.
 */
#include "platform/fx/fx_system.h"

#include "platform/fx/particle_emitter.h"
#include "platform/fx/trail.h"

namespace platform::fx {
namespace {
// Mixed into the engine's seed, so effects draw from a sequence of their own.
constexpr uint64_t kEffectsSeed = 0x9e3779b97f4a7c15ull;
}  // namespace

FxSystem::FxSystem(Engine& engine) : engine_(engine), random_(engine.host().seed ^ kEffectsSeed) {
    // After the frame's updates, so that trails follow where things ended up. Removed in the destructor.
    hook_ = engine_.onPhase(Phase::LateUpdate, [this] { tick(engine_.deltaTime()); });
}

FxSystem::~FxSystem() { engine_.removePhaseHook(hook_); }

void FxSystem::add(ParticleEmitter& emitter) { emitters_.emplace_back(emitter); }
void FxSystem::add(Trail& trail) { trails_.emplace_back(trail); }

void FxSystem::tick(double dt) {
    std::erase_if(emitters_, [](auto& e) { return !e; });
    std::erase_if(trails_, [](auto& t) { return !t; });
    // Both loops go by index and read the size on each turn, so they stay valid if a list grows
    // while an effect runs.
    for (std::size_t i = 0; i < emitters_.size(); ++i)
        if (auto* e = emitters_[i].tryGet(); e && e->isActiveAndEnabled()) guarded("effect", [&] { e->simulate(dt); });
    for (std::size_t i = 0; i < trails_.size(); ++i)
        if (auto* t = trails_[i].tryGet(); t && t->isActiveAndEnabled()) guarded("trail", [&] { t->simulate(dt); });
}

// The result refers to a member that the next call clears and refills.
const std::vector<BillboardBatch>& FxSystem::batches() {
    // Built on request from the effects alive now: one destroyed since the last tick must not be read.
    batches_.clear();
    // Emitters come before trails, and an effect with nothing to show adds no batch, so a batch's
    // count is never zero.
    for (auto& ref : emitters_) {
        auto* e = ref.tryGet();
        if (!e || !e->isActiveAndEnabled() || e->particles().empty()) continue;
        batches_.push_back({e->particles().data(), e->particles().size(), e->additive ? Blend::Additive : Blend::Alpha,
                            e->texture, e->gameObject().layer()});
    }
    for (auto& ref : trails_) {
        auto* t = ref.tryGet();
        if (!t || !t->isActiveAndEnabled() || t->billboards().empty()) continue;
        batches_.push_back({t->billboards().data(), t->billboards().size(),
                            t->additive ? Blend::Additive : Blend::Alpha, "", t->gameObject().layer()});
    }
    return batches_;
}

// Trail dots are not counted.
std::size_t FxSystem::particleCount() const {
    std::size_t n = 0;
    for (auto& ref : emitters_)
        if (auto* e = ref.tryGet()) n += e->particles().size();
    return n;
}

const std::vector<BillboardBatch>& billboards() { return Engine::current().system<FxSystem>().batches(); }

// The list belongs to the caller, so a call for a second root leaves the first result alone; the
// items still point into the effects.
std::vector<BillboardBatch> billboardsUnder(const GameObject& root) {
    std::vector<BillboardBatch> out;
    for (auto& ref : root.getComponentsInChildren<ParticleEmitter>()) {
        auto* e = ref.tryGet();
        if (!e || !e->isActiveAndEnabled() || e->particles().empty()) continue;
        out.push_back({e->particles().data(), e->particles().size(), e->additive ? Blend::Additive : Blend::Alpha,
                       e->texture, e->gameObject().layer()});
    }
    for (auto& ref : root.getComponentsInChildren<Trail>()) {
        auto* t = ref.tryGet();
        if (!t || !t->isActiveAndEnabled() || t->billboards().empty()) continue;
        out.push_back({t->billboards().data(), t->billboards().size(), t->additive ? Blend::Additive : Blend::Alpha, "",
                       t->gameObject().layer()});
    }
    return out;
}

}  // namespace platform::fx
