#pragma once
// The engine's effects service: moves every particle emitter and trail once a frame, after the frame's
// updates (so trails follow where things ended up), and lists their billboards for the renderer.

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/services.h"
#include "platform/fx/billboards.h"

namespace platform::fx {

class ParticleEmitter;
class Trail;

class FxSystem : public System {
public:
    explicit FxSystem(Engine& engine);
    ~FxSystem() override;

    void add(ParticleEmitter& emitter);
    void add(Trail& trail);
    void tick(double dt);
    const std::vector<BillboardBatch>& batches();
    /// Effects have their own generator, so that whether anything draws never changes the game's draws.
    Random& random() { return random_; }
    std::size_t particleCount() const;

private:
    Engine& engine_;
    PhaseHookId hook_ = 0;
    Random random_;
    std::vector<Ref<ParticleEmitter>> emitters_;
    std::vector<Ref<Trail>> trails_;
    std::vector<BillboardBatch> batches_;
};

}  // namespace platform::fx
