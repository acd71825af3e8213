#pragma once
// The animation player on a model: plays the named states of its clip set on the model's limbs (children
// found by name), cross-fades between them, and tells when a clip that does not loop has reached its end.
//
//     animator->play("run");              // at once
//     animator->crossFade("idle", 0.2f);  // blended over 0.2 s from the pose it is in
//     if (animator->currentState() == "idle2" && animator->clipEnded()) ...

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/scene/prefab.h"

namespace platform::animation {

class Animator : public Component {
public:
    COMPONENT(Animator)

    // Authored fields.
    std::string controller;    // the address of the clip set
    std::string defaultState;  // played on the first frame; "" for none
    float speed = 1;           // playback rate (a dog's legs run at 3)

    void awake() override;
    void start() override;

    /// Plays a state from its start; playing the state that is playing goes on unless restart is asked.
    /// A state the set lacks is reported missing once and leaves the pose as it is.
    void play(const std::string& state, bool restart = false);
    /// Plays a state, blending from the present pose over `seconds`.
    void crossFade(const std::string& state, float seconds);
    /// Plays a state from a share of its length (0 its start, 0.5 half way), restarting it when it plays.
    void playFrom(const std::string& state, float normalizedTime);
    const std::string& currentState() const { return state_; }
    bool isPlaying(const std::string& state) const { return clip_ && state_ == state; }
    bool hasState(const std::string& state);
    /// Seconds into the current clip (loops wrap), and the share of the clip played: past 1 once a clip
    /// that does not loop has ended.
    float time() const;
    float normalizedTime() const;
    /// True once a clip that does not loop has played to its end.
    bool clipEnded() const;
    /// Runs when a clip that does not loop reaches its end, handed the state's name.
    void onClipEnd(std::function<void(const std::string&)> fn) { onClipEnd_ = std::move(fn); }

    // Triggers: named one-shot flags that content may ask of a model. The clip sets have no transitions
    // yet, so a trigger is held until it is reset; whoever moves between states reads it.
    void setTrigger(const std::string& name) { triggers_.insert(name); }
    void resetTrigger(const std::string& name) { triggers_.erase(name); }
    bool triggerSet(const std::string& name) const { return triggers_.count(name) > 0; }

    /// Moves the limbs on by dt seconds of game time (the engine's animation phase calls it).
    void advance(double dt);

private:
    struct Limb {
        std::string name;
        Ref<GameObject> object;            // empty when the model has no child of that name
        const LimbTrack* track = nullptr;  // in the current clip; null when it does not move this limb
        // The track holds one pose throughout (a single key in each part it sets): the pose as the limb
        // stores it, so that a limb already there is left alone.
        bool held = false;
        LimbPose heldPose;
        LimbPose from;  // the pose a cross-fade starts at
    };
    bool bind();
    Limb& limb(const std::string& name);
    void pose(float fade);

    std::shared_ptr<const AnimationSet> set_;
    std::string boundController_;  // the controller set_ was read for
    bool bound_ = false;
    const AnimationClip* clip_ = nullptr;
    std::string state_;
    double elapsed_ = 0;  // scaled seconds since the clip started
    float fadeLength_ = 0;
    double fadeElapsed_ = 0;
    bool ended_ = false;
    std::vector<Limb> limbs_;
    std::function<void(const std::string&)> onClipEnd_;
    std::set<std::string> triggers_;
};

}  // namespace platform::animation
