#pragma once
// The engine's animation service: reads clip sets from content (once each, by address), and advances every
// active animator on the animation phase of each frame.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/core/engine.h"

namespace platform::assets {
class ContentFolder;
}

namespace platform::animation {

class Animator;

class AnimationSystem : public System {
public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem() override;

    /// Finds the JSON text of a clip set by address; false when there is none. By default sets are read
    /// from the built content.
    using SetSource = std::function<bool(const std::string& address, std::string& json)>;
    void setSource(SetSource source);
    /// Puts a set under an address (tests, and sets made in code).
    void addSet(const std::string& address, AnimationSet set);
    /// The set at an address, read on first use; null (reported missing once) when it cannot be had.
    std::shared_ptr<const AnimationSet> set(const std::string& address);

    void add(Animator& animator);
    /// Advances every live, active and enabled animator by dt, in the order they were made.
    void tick(double dt);
    std::size_t animatorCount() const { return animators_.size(); }

private:
    Engine& engine_;
    PhaseHookId hook_ = 0;
    bool readFromContent(const std::string& address, std::string& json);

    SetSource source_;
    std::unique_ptr<assets::ContentFolder> content_;                   // opened on the first set read from content
    std::map<std::string, std::shared_ptr<const AnimationSet>> sets_;  // null for an address found missing
    std::vector<Ref<Animator>> animators_;
};

}  // namespace platform::animation
