/*
 * Keeps animation sets by address and advances the registered animators once per frame in the
 * engine's animation phase. A set is loaded on first request, from the source function if one is
 * given or else from the content folder, and the outcome is cached even when it is a failure.
 */
#include "platform/animation/animation_system.h"

#include <nlohmann/json.hpp>

#include "platform/animation/animator.h"
#include "platform/assets/content_folder.h"
#include "platform/core/log.h"
#include "platform/core/missing.h"

namespace platform::animation {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    // Removed in the destructor; the engine destroys its systems before its hooks.
    hook_ = engine_.onPhase(Phase::Animation, [this] { tick(engine_.deltaTime()); });
}

AnimationSystem::~AnimationSystem() { engine_.removePhaseHook(hook_); }

void AnimationSystem::setSource(SetSource source) { source_ = std::move(source); }

// Replaces what is cached under the address, a remembered failure included; holders of the earlier
// set keep it through their shared_ptr.
void AnimationSystem::addSet(const std::string& address, AnimationSet set) {
    sets_[address] = std::make_shared<const AnimationSet>(std::move(set));
}

std::shared_ptr<const AnimationSet> AnimationSystem::set(const std::string& address) {
    if (auto it = sets_.find(address); it != sets_.end()) return it->second;
    std::shared_ptr<const AnimationSet> found;
    std::string text;
    // A source, once set, is the sole origin: when it returns false the content folder is not
    // tried.
    if (source_ ? source_(address, text) : readFromContent(address, text)) {
        std::vector<std::string> problems;
        // Parsing without exceptions yields a discarded value for bad text; it is not an object,
        // so fromJson reports it as a problem.
        auto json = nlohmann::ordered_json::parse(text, nullptr, false);
        AnimationSet set = AnimationSet::fromJson(json, problems);
        if (problems.empty())
            found = std::make_shared<const AnimationSet>(std::move(set));
        else
            logError("animation {}: {}", address, problems.front());
    }
    if (!found) reportMissing("animation " + address);
    // A null is stored too, so a missing or faulty set is reported once and not loaded again at
    // each request.
    sets_[address] = found;
    return found;
}

bool AnimationSystem::readFromContent(const std::string& address, std::string& json) {
    const auto& folder = engine_.host().contentFolder;
    if (folder.empty()) return false;
    std::string error;
    if (!content_) {
        // Kept even if opening fails, so the warning is logged once.
        content_ = std::make_unique<assets::ContentFolder>();
        if (!content_->open(folder, error)) logWarning("animation: {}", error);
    }
    const assets::StoredAsset* asset = content_->asset(address, error);
    if (!asset) return false;
    json = asset->bytes;
    return true;
}

void AnimationSystem::add(Animator& animator) { animators_.emplace_back(animator); }

void AnimationSystem::tick(double dt) {
    // Dead references are erased before the loop, not within it, so indices stay stable while
    // animators run.
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
    // Indices, because a clip's end may make new animators.
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        // Resolved at each step, since an earlier animator's advance may have destroyed this one.
        // The size is also read anew, so an animator added during the loop is advanced in the same
        // tick.
        Animator* a = animators_[i].tryGet();
        if (a && a->isActiveAndEnabled()) guarded("animation", [&] { a->advance(dt); });
    }
}

}  // namespace platform::animation
