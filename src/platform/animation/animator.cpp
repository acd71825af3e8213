/*
 * Plays clips on a model's limbs by sampling each limb's track and writing local position,
 * rotation and scale. Starting a state goes through crossFade, which binds the clip set, points
 * each limb at its track, records where each limb stands and poses once. From then on advance
 * moves the clock and the fade, poses again and reports the end of a clip that does not loop. The
 * clip and the limbs' tracks point into the bound set, so they are dropped whenever the binding
 * changes.
 */
#include "platform/animation/animator.h"

#include <cmath>
#include <cstring>

#include "platform/animation/animation_system.h"
#include "platform/core/engine.h"
#include "platform/core/missing.h"
#include "platform/core/record_impl.h"

namespace platform::animation {
namespace {

// A bitwise test is stricter than ==: 0.0 and -0.0 count as different. The cost of a mismatch is
// one extra write, never a skipped one.
template <class V>
bool sameBits(const V& a, const V& b) {
    return std::memcmp(&a, &b, sizeof(V)) == 0;
}

/// True when every part the track sets has a single key, so that it samples the same at any time; `pose`
/// gets those values as a limb stores them (a turn normalized).
bool heldPoseOf(const LimbTrack& track, LimbPose& pose) {
    // The caller passes the limb's stored pose, so values left by an earlier clip must be cleared
    // first.
    pose = {};
    for (std::size_t n : {track.position.times.size(), track.rotation.times.size(), track.scale.times.size()})
        if (n > 1) return false;
    if (!track.position.empty()) pose.position = track.position.values.front();
    if (!track.rotation.empty()) pose.rotation = glm::normalize(track.rotation.values.front());
    if (!track.scale.empty()) pose.scale = track.scale.values.front();
    return true;
}

/// Whether the limb stands exactly in the held pose already: writing it again would change nothing.
bool holds(const GameObject& o, const LimbPose& pose) {
    // A part the track leaves unset cannot differ, so it counts as held.
    return (!pose.position || sameBits(*pose.position, o.localPosition())) &&
           (!pose.rotation || sameBits(*pose.rotation, o.localRotation())) &&
           (!pose.scale || sameBits(*pose.scale, o.localScale()));
}

}  // namespace

COMPONENT_FIELDS(Animator, controller, defaultState, speed)

void Animator::awake() { engine().system<AnimationSystem>().add(*this); }

void Animator::start() {
    // A state started before the first frame wins over the default.
    if (!defaultState.empty() && state_.empty()) play(defaultState);
}

bool Animator::bind() {
    // Fields are set after a component is added in code, so a change of controller binds again.
    if (bound_ && boundController_ == controller) return set_ != nullptr;
    // Set even when the lookup gives null, so a missing set is not asked for again until
    // controller changes.
    bound_ = true;
    boundController_ = controller;
    set_ = controller.empty() ? nullptr : engine().system<AnimationSystem>().set(controller);
    // These pointers lead into the set just replaced and must not outlive it.
    clip_ = nullptr;
    state_.clear();
    for (auto& l : limbs_) l.track = nullptr;
    return set_ != nullptr;
}

bool Animator::hasState(const std::string& state) { return bind() && set_->find(state); }

// Finds or creates the record for a name; a name with no object is kept too, so the search runs
// once. The reference holds only until the next call, since push_back may move the vector.
Animator::Limb& Animator::limb(const std::string& name) {
    for (auto& l : limbs_)
        if (l.name == name) return l;
    Limb l;
    l.name = name;
    l.object = gameObject().name() == name ? object() : gameObject().findDeep(name);
    limbs_.push_back(l);
    return limbs_.back();
}

void Animator::play(const std::string& state, bool restart) {
    if (!restart && clip_ && state == state_) return;
    crossFade(state, 0);
}

void Animator::crossFade(const std::string& state, float seconds) {
    // A fade of 0 seconds passes this test, which is how play restarts the current state.
    if (clip_ && state == state_ && seconds > 0) return;
    if (!bind()) return;
    const AnimationClip* next = set_->find(state);
    if (!next) {
        reportMissing("animation state " + controller + "#" + state);
        return;
    }
    // Limbs the new clip does not move keep a null track, and pose leaves them where they stand.
    for (auto& l : limbs_) l.track = nullptr;
    for (const auto& track : next->limbs) {
        Limb& l = limb(track.limb);
        if (!l.object) reportMissing("animation limb " + controller + "#" + track.limb);
        l.track = &track;
        l.held = heldPoseOf(track, l.heldPose);
    }
    // Every limb starts its blend from where it stands now, whichever clip put it there.
    for (auto& l : limbs_) {
        if (!l.object) continue;
        l.from = {l.object->localPosition(), l.object->localRotation(), l.object->localScale()};
    }
    clip_ = next;
    state_ = state;
    elapsed_ = 0;
    ended_ = false;
    fadeLength_ = std::max(0.0f, seconds);
    fadeElapsed_ = 0;
    // Poses at once instead of waiting for the next tick: weight 0 is the starting pose, weight 1
    // the clip's first sample.
    pose(fadeLength_ > 0 ? 0.0f : 1.0f);
}

void Animator::playFrom(const std::string& state, float normalizedTime) {
    crossFade(state, 0);
    // crossFade returns nothing, so a state that could not start shows up here as a different
    // current state.
    if (!clip_ || state_ != state) return;
    // Half of a 2 s clip sets the clock to 1 s.
    elapsed_ = double(std::max(0.0f, normalizedTime)) * clip_->length;
    pose(1);
}

float Animator::time() const {
    if (!clip_) return 0;
    if (clip_->loop) return static_cast<float>(std::fmod(elapsed_, clip_->length));
    return static_cast<float>(std::min<double>(elapsed_, clip_->length));
}

// The clock is not wrapped here: 5 s into a looping 2 s clip gives 2.5, while time() gives 1.
float Animator::normalizedTime() const { return clip_ ? static_cast<float>(elapsed_ / clip_->length) : 0.0f; }

bool Animator::clipEnded() const { return ended_; }

void Animator::advance(double dt) {
    if (!clip_) return;
    // A negative speed counts as 0, so the clock never runs backwards.
    elapsed_ += dt * std::max(0.0f, speed);
    float fade = 1;
    if (fadeLength_ > 0) {
        // The blend runs on game time: a fast clip does not shorten it.
        fadeElapsed_ += dt;
        fade = static_cast<float>(std::min(1.0, fadeElapsed_ / fadeLength_));
        // Later ticks then take the direct path in pose. With a 0.2 s fade and 0.05 s ticks, the
        // weights run 0.25, 0.5, 0.75, 1.
        if (fade >= 1) fadeLength_ = 0;
    }
    pose(fade);
    if (!clip_->loop && !ended_ && elapsed_ >= clip_->length) {
        ended_ = true;
        if (onClipEnd_) {
            // Both are copied because the callback may start another state or set a new callback,
            // changing the members while it runs.
            auto fn = onClipEnd_;
            const std::string state = state_;
            guarded("animation end", [&] { fn(state); });
        }
    }
}

void Animator::pose(float fade) {
    const float t = time();
    for (auto& l : limbs_) {
        GameObject* o = l.object.tryGet();
        if (!o || !l.track) continue;
        if (fade >= 1 && l.held && holds(*o, l.heldPose)) continue;
        const LimbPose p = l.track->sample(t);
        if (fade >= 1) {
            if (p.position) o->setLocalPosition(*p.position);
            if (p.rotation) o->setLocalRotation(*p.rotation);
            if (p.scale) o->setLocalScale(*p.scale);
            continue;
        }
        // Blends from the recorded start, not the last frame's pose: from 2 to 6 at weight 0.25
        // gives 3.
        if (p.position) o->setLocalPosition(*l.from.position + (*p.position - *l.from.position) * fade);
        if (p.rotation) {
            glm::quat to = *p.rotation;
            // A quaternion and its negative are the same turn; flipping the sign takes the shorter
            // way round.
            if (glm::dot(*l.from.rotation, to) < 0) to = -to;
            o->setLocalRotation(glm::slerp(*l.from.rotation, to, fade));
        }
        if (p.scale) o->setLocalScale(*l.from.scale + (*p.scale - *l.from.scale) * fade);
    }
}

}  // namespace platform::animation
