/*
 * Spawns, moves, ages and removes the particles of one emitter. awake registers it with FxSystem,
 * which then calls simulate each frame while it is active and enabled. What is drawn and how it
 * moves sit in two parallel vectors, items_ and motion_: index i means the same particle in both,
 * so they must grow, shrink and swap together. Random numbers come from the FxSystem generator.
 */
#include "platform/fx/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/record_impl.h"
#include "platform/fx/color_text.h"
#include "platform/fx/fx_system.h"

namespace platform::fx {

COMPONENT_FIELDS(ParticleEmitter, playOnAwake, loop, duration, rate, burst, lifetimeMin, lifetimeMax, speedMin,
                 speedMax, spread, radius, gravity, drag, startSize, endSize, startColor, endColor, spin, maxParticles,
                 additive, texture)

namespace {

glm::vec4 colorOr(const std::string& text, glm::vec4 fallback, const std::string& where) {
    if (auto c = parseColor(text)) return *c;
    logWarning("effect {}: \"{}\" is not a colour (#RRGGBB or #RRGGBBAA)", where, text);
    return fallback;
}

/// A unit vector within `spread` degrees of `axis`, spread evenly over the cap of the sphere.
glm::vec3 inCone(glm::vec3 axis, float spread, Random& random) {
    const float cosMax = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
    // Even in the cosine, not in the angle, which gives equal areas equal chances: with spread 90
    // the cosine runs from 1 to 0, and a draw of 0.25 gives 0.75.
    const float cosT = 1 - random.value01() * (1 - cosMax);
    const float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
    const float phi = random.value01() * 2 * std::numbers::pi_v<float>;
    // The helper must not lie close to the axis, or the cross product would be near zero and could
    // not be normalised.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 u = glm::normalize(glm::cross(axis, helper));
    const glm::vec3 v = glm::cross(axis, u);
    return axis * cosT + (u * std::cos(phi) + v * std::sin(phi)) * sinT;
}

}  // namespace

void ParticleEmitter::awake() { engine().system<FxSystem>().add(*this); }

void ParticleEmitter::onDisable() {
    // A hidden effect shows nothing, and plays afresh when shown again.
    stop(true);
    autoPlayed_ = false;
}

void ParticleEmitter::readColors() {
    // The text is remembered before it is parsed, so a bad colour warns once per change and not
    // every frame.
    if (readStart_ != startColor) start_ = colorOr(readStart_ = startColor, glm::vec4(1), gameObject().path());
    if (readEnd_ != endColor) end_ = colorOr(readEnd_ = endColor, glm::vec4(1, 1, 1, 0), gameObject().path());
}

void ParticleEmitter::play() {
    autoPlayed_ = true;
    emitting_ = true;
    cycleTime_ = 0;
    owed_ = 0;
    emit(burst);
}

void ParticleEmitter::stop(bool clear) {
    autoPlayed_ = true;
    emitting_ = false;
    if (clear) {
        items_.clear();
        motion_.clear();
    }
}

void ParticleEmitter::emit(int n) {
    readColors();
    // The cap is tested before each birth; particles over it are dropped, not owed for later.
    for (int i = 0; i < n && static_cast<int>(items_.size()) < maxParticles; ++i) spawn();
}

void ParticleEmitter::spawn() {
    Random& random = engine().system<FxSystem>().random();
    GameObject& o = gameObject();
    glm::vec3 offset{0.0f};
    // The cube root spreads births evenly through the ball, which would otherwise crowd at its
    // centre: a draw of 0.125 lands at half the radius.
    if (radius > 0) offset = inCone({0, 1, 0}, 180, random) * (radius * std::cbrt(random.value01()));
    const glm::vec3 up = glm::length(o.up()) > 0 ? glm::normalize(o.up()) : glm::vec3(0, 1, 0);
    const float s = speedMin + (speedMax - speedMin) * random.value01();
    Billboard b;
    b.position = o.position() + offset;
    b.size = startSize;
    b.color = start_;
    b.rotation = random.value01() * 360;
    items_.push_back(b);
    // The floor of 0.01 seconds keeps age / life in simulate from dividing by zero.
    const float life = std::max(0.01f, lifetimeMin + (lifetimeMax - lifetimeMin) * random.value01());
    motion_.push_back({inCone(up, spread, random) * s, 0.0f, life, spin * (random.value01() < 0.5f ? -1 : 1)});
}

void ParticleEmitter::simulate(double dt) {
    // The automatic start happens here, on the first step after awake or after a disable, which
    // resets the flag.
    if (!autoPlayed_) {
        autoPlayed_ = true;
        if (playOnAwake) play();
    }
    readColors();
    const auto step = static_cast<float>(dt);
    if (emitting_) {
        cycleTime_ += dt;
        owed_ += rate * dt;
        // Whole particles are born and the fraction waits: rate 10 with dt 0.25 owes 2.5, so 2 are
        // born and 0.5 is carried.
        const int due = static_cast<int>(owed_);
        owed_ -= due;
        emit(due);
        if (cycleTime_ >= duration) {
            if (loop && duration > 0) {
                // Keeps the overshoot for the next cycle. A step that spans several cycles still
                // gives one burst.
                cycleTime_ = std::fmod(cycleTime_, static_cast<double>(duration));
                emit(burst);
            } else {
                emitting_ = false;
            }
        }
    }
    const glm::vec3 fall{0, -gravity * step, 0};
    // Clamped so that strong drag or a long step halts a particle instead of reversing it.
    const float keep = std::max(0.0f, 1 - drag * step);
    // i stays put after a removal, because the particle moved into the gap has not been stepped
    // yet.
    for (std::size_t i = 0; i < items_.size();) {
        Motion& m = motion_[i];
        m.age += step;
        if (m.age >= m.life) {
            // Order does not matter to additive or soft particles, so the last one fills the gap.
            items_[i] = items_.back();
            motion_[i] = motion_.back();
            items_.pop_back();
            motion_.pop_back();
            continue;
        }
        m.velocity = (m.velocity + fall) * keep;
        Billboard& b = items_[i];
        b.position += m.velocity * step;
        const float t = m.age / m.life;
        b.size = startSize + (endSize - startSize) * t;
        b.color = start_ + (end_ - start_) * t;
        b.rotation += m.spin * step;
        ++i;
    }
}

}  // namespace platform::fx
