#pragma once
// The engine: one value that owns everything living for a run (scene, services, systems and the state of
// the game's static managers), so a test can start, stop and start the game again in one process.
//
// Frame order: native replies and the root's message drain; input; first-frame hooks; per-frame hooks;
// timers, tweens, animation, navigation; physics contacts; after-frame hooks; destruction; drawing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/services.h"
#include "platform/core/timers.h"
#include "platform/input/input.h"

namespace platform {

class Scene;

enum class Phase {
    NativeReplies,  // the phone side's replies, then the root's message drain
    Input,
    Start,
    Update,
    Timers,
    Tweens,
    Animation,
    Navigation,
    Physics,
    LateUpdate,
    Destroy,
    Draw,
};

/// An engine service with work in some phases of the frame (physics, navigation, tweens, UI, audio...).
class System {
public:
    virtual ~System() = default;
};

using PhaseHookId = uint64_t;

class Engine {
public:
    explicit Engine(HostServices services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that is running; there is exactly one at a time.
    static Engine& current();
    static bool running();

    // Injected services.
    Clock& clock() { return *services_.clock; }
    /// The run's one monotonic clock (see RunClock); in-run times read it, saved times read clock().
    const RunClock& runClock() const { return *runClock_; }
    Random& random() { return random_; }
    const HostServices& host() const { return services_; }
    const ScreenInfo& screen() const { return services_.screen; }
    void setScreen(ScreenInfo screen);

    Scene& scene() { return *scene_; }
    Timers& timers() { return timers_; }
    Routines& routines() { return routines_; }
    Input& input() { return input_; }
    Log& log() { return log_; }
    Faults& faults() { return faults_; }

    /// One frame of `dt` seconds.
    void step(double dt);
    uint64_t frameCount() const { return frame_; }
    /// Seconds of game time since the engine started.
    double time() const { return time_; }
    double deltaTime() const { return dt_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int targetFrameRate() const { return targetFrameRate_; }

    /// Runs fn in the given phase of every frame, guarded, in the order hooks were added.
    PhaseHookId onPhase(Phase phase, std::function<void()> fn);
    void removePhaseHook(PhaseHookId id);

    /// The run's one instance of a system, created on first use and destroyed with the engine
    /// (in reverse order of creation).
    template <class S>
    S& system() {
        auto key = std::type_index(typeid(S));
        auto it = systemIndex_.find(key);
        if (it != systemIndex_.end()) return *static_cast<S*>(systems_[it->second].get());
        auto owned = std::make_unique<S>(*this);
        S* raw = owned.get();
        systemIndex_.emplace(key, systems_.size());
        systems_.push_back(std::move(owned));
        return *raw;
    }
    template <class S>
    S* findSystem() {
        auto it = systemIndex_.find(std::type_index(typeid(S)));
        return it == systemIndex_.end() ? nullptr : static_cast<S*>(systems_[it->second].get());
    }

    /// Storage for state that the game keeps in statics: one value per key per run, created on first use.
    template <class T>
    T& local(const void* key) {
        auto it = locals_.find(key);
        if (it == locals_.end()) {
            auto holder = std::make_unique<LocalHolder<T>>();
            T* raw = &holder->value;
            localOrder_.push_back(key);
            locals_.emplace(key, std::move(holder));
            return *raw;
        }
        return static_cast<LocalHolder<T>*>(it->second.get())->value;
    }

    // Application events, delivered to every component and to listeners before the process ends.
    void deliverPause(bool paused);
    void deliverFocus(bool focused);
    void deliverQuit();
    using AppListener = std::function<void(InputEvent::Kind, bool)>;
    PhaseHookId onApplication(AppListener fn);
    /// Ends the run before the engine goes: the scene (its destruction hooks run), then the systems in reverse
    /// order of creation, then the game's statics. The faults raised on the way stay readable; no frame runs
    /// after this.
    void shutdown();
    /// Asks the host to end the process in order after this frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    struct LocalBase {
        virtual ~LocalBase() = default;
    };
    template <class T>
    struct LocalHolder : LocalBase {
        T value{};
    };
    struct Hook {
        PhaseHookId id;
        Phase phase;
        std::function<void()> fn;
        bool removed = false;
    };
    void runPhase(Phase phase);

    HostServices services_;
    std::unique_ptr<RunClock> runClock_;
    Random random_;
    Log log_;
    Faults faults_;
    Timers timers_;
    Routines routines_;
    Input input_;
    std::unique_ptr<Scene> scene_;
    std::vector<Hook> hooks_;
    std::vector<std::pair<PhaseHookId, AppListener>> appListeners_;
    PhaseHookId nextHook_ = 1;
    std::vector<std::unique_ptr<System>> systems_;
    std::map<std::type_index, std::size_t> systemIndex_;
    std::map<const void*, std::unique_ptr<LocalBase>> locals_;
    std::vector<const void*> localOrder_;
    uint64_t frame_ = 0;
    double time_ = 0;
    double dt_ = 0;
    int targetFrameRate_ = 60;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

/// A static of the game whose value belongs to the running engine: `static RunLocal<Ref<mgrGame>> ins;`
/// then `*ins` or `ins->`. It starts fresh (default-constructed) in every run.
template <class T>
class RunLocal {
public:
    T& get() const { return Engine::current().local<T>(this); }
    T& operator*() const { return get(); }
    T* operator->() const { return &get(); }
};

}  // namespace platform
