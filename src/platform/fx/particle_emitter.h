#pragma once
// An authored particle effect: smoke over coals, sparkles on an unlock, a burst of coins. Particles are
// born at a steady rate and/or in a burst, fly, fall, shrink or grow and fade, and die; the renderer draws
// them as billboards (billboards.h).

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "platform/fx/billboards.h"
#include "platform/scene/prefab.h"

namespace platform::fx {

class ParticleEmitter : public Component {
public:
    COMPONENT(ParticleEmitter)

    // Authored fields.
    bool playOnAwake = true;
    bool loop = true;
    float duration = 1;     // seconds of emission per cycle
    float rate = 10;        // particles a second while emitting
    int burst = 0;          // particles at the start of each cycle
    float lifetimeMin = 1;  // seconds
    float lifetimeMax = 1;
    float speedMin = 1;  // units a second
    float speedMax = 1;
    float spread = 20;       // degrees either side of the object's up: turn the object to aim
    float radius = 0;        // particles start anywhere within this of the object
    float gravity = 0;       // units a second squared, downwards (negative rises)
    float drag = 0;          // share of speed lost a second
    float startSize = 0.3f;  // at birth and at death
    float endSize = 0.3f;
    std::string startColor = "#FFFFFF";  // "#RRGGBB" or "#RRGGBBAA", at birth and at death
    std::string endColor = "#FFFFFF00";
    float spin = 0;  // degrees a second, either way at random
    int maxParticles = 200;
    bool additive = false;
    std::string texture;  // "" for a soft dot

    void awake() override;
    void onDisable() override;

    void play();
    /// Stops emitting; the particles alive finish their lives unless clear is asked.
    void stop(bool clear = false);
    /// Spawns n particles now.
    void emit(int n);
    bool isEmitting() const { return emitting_; }
    /// Emitting, or with particles still alive.
    bool isBusy() const { return emitting_ || !items_.empty(); }
    const std::vector<Billboard>& particles() const { return items_; }

    /// Moves every particle on by dt and spawns what is due (the engine's effects phase calls it).
    void simulate(double dt);

private:
    struct Motion {
        glm::vec3 velocity;
        float age;
        float life;
        float spin;
    };
    void spawn();
    void readColors();

    std::vector<Billboard> items_;
    std::vector<Motion> motion_;
    bool emitting_ = false;
    bool autoPlayed_ = false;  // playOnAwake has been honoured (or overruled by play or stop)
    double cycleTime_ = 0;
    double owed_ = 0;  // fractional particles carried to the next frame
    glm::vec4 start_{1.0f}, end_{1.0f};
    std::string readStart_, readEnd_;  // the texts start_ and end_ were read from
};

}  // namespace platform::fx
