/*
 * Runs one game session: sets up the host's services and the scene, drives every frame through a
 * fixed order of phases, passes on application events and tears the run down. A file-wide pointer
 * names the current engine; stepping and shutdown set it to this one and then put the old value
 * back, so engines can nest. Once shutdown has dropped the scene, step and the deliver methods
 * return at once.
 */
#include "platform/core/engine.h"

#include <stdexcept>

#include "platform/scene/scene.h"

namespace platform {

namespace {
Engine* g_current = nullptr;
}

// The seed comes from services_, which is declared ahead of random_ and so already holds the
// moved-in value. The clock is filled in before runClock_ is built on it, and the current pointer
// is set before the scene, so Engine::current() already answers while the scene is being
// constructed.
Engine::Engine(HostServices services) : services_(std::move(services)), random_(services_.seed) {
    if (!services_.clock) services_.clock = std::make_shared<SystemClock>();
    runClock_ = std::make_unique<RunClock>(*services_.clock);
    previous_ = g_current;
    g_current = this;
    scene_ = std::make_unique<Scene>(*this);
}

Engine::~Engine() {
    shutdown();
    g_current = previous_;
}

// A second call finds the scene and lists empty, so the destructor can follow an explicit
// shutdown.
void Engine::shutdown() {
    Engine* saved = g_current;
    g_current = this;
    // The scene goes first (its destruction hooks may still reach systems and statics), then systems in
    // reverse order of creation, then the game's statics.
    scene_.reset();
    while (!systems_.empty()) systems_.pop_back();
    for (auto it = localOrder_.rbegin(); it != localOrder_.rend(); ++it) locals_.erase(*it);
    localOrder_.clear();
    g_current = saved;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::running() { return g_current != nullptr; }

void Engine::setScreen(ScreenInfo screen) { services_.screen = screen; }

PhaseHookId Engine::onPhase(Phase phase, std::function<void()> fn) {
    hooks_.push_back({nextHook_, phase, std::move(fn)});
    return nextHook_++;
}

// Only marks the hook, because a phase may be walking the list by index; step erases it later.
void Engine::removePhaseHook(PhaseHookId id) {
    for (auto& h : hooks_)
        if (h.id == id) h.removed = true;
}

PhaseHookId Engine::onApplication(AppListener fn) {
    appListeners_.emplace_back(nextHook_, std::move(fn));
    return nextHook_++;
}

// The count is taken first, so a hook added to the running phase waits for the next frame. The
// function is copied because adding a hook can move the list while it runs.
void Engine::runPhase(Phase phase) {
    const std::size_t n = hooks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (hooks_[i].phase != phase || hooks_[i].removed) continue;
        auto fn = hooks_[i].fn;
        guarded("frame", fn);
    }
}

void Engine::step(double dt) {
    if (!scene_) return;
    Engine* saved = g_current;
    g_current = this;
    dt_ = dt;
    time_ += dt;
    ++frame_;
    services_.clock->advance(dt);

    runPhase(Phase::NativeReplies);
    input_.dispatch();
    runPhase(Phase::Input);
    scene_->runStarts();
    runPhase(Phase::Start);
    scene_->runUpdates();
    runPhase(Phase::Update);
    timers_.tick(dt);
    routines_.tick();
    runPhase(Phase::Timers);
    runPhase(Phase::Tweens);
    runPhase(Phase::Animation);
    runPhase(Phase::Navigation);
    runPhase(Phase::Physics);
    scene_->runLateUpdates();
    runPhase(Phase::LateUpdate);
    runPhase(Phase::Destroy);
    scene_->freeDestroyed();
    std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
    if (services_.graphics) runPhase(Phase::Draw);
    g_current = saved;
}

void Engine::deliverPause(bool paused) {
    if (!scene_) return;
    scene_->forEachActive("pause", [&](Component& c) { c.onApplicationPause(paused); });
    // The size is read afresh on each pass, so a listener added during delivery gets this event
    // too.
    for (std::size_t i = 0; i < appListeners_.size(); ++i) {
        auto fn = appListeners_[i].second;
        guarded("pause", [&] { fn(InputEvent::Kind::Pause, paused); });
    }
}

void Engine::deliverFocus(bool focused) {
    if (!scene_) return;
    input_.focus(focused);
    scene_->forEachActive("focus", [&](Component& c) { c.onApplicationFocus(focused); });
    for (std::size_t i = 0; i < appListeners_.size(); ++i) {
        auto fn = appListeners_[i].second;
        guarded("focus", [&] { fn(InputEvent::Kind::Focus, focused); });
    }
}

void Engine::deliverQuit() {
    if (!scene_) return;
    scene_->forEachActive("quit", [&](Component& c) { c.onApplicationQuit(); });
    for (std::size_t i = 0; i < appListeners_.size(); ++i) {
        auto fn = appListeners_[i].second;
        guarded("quit", [&] { fn(InputEvent::Kind::Quit, true); });
    }
}

}  // namespace platform
