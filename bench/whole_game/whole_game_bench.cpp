// The whole game on a full restaurant (every building open, every kind of staff hired, the street as busy
// as it gets): its update a frame at a time without drawing, beside the floor of the two libraries it is
// built on given the same numbers of walking agents and trigger volumes, and the frame drawn by the
// software rasteriser at the design screen size.
//
// The restaurant is made afresh by the game's own state code, unless EATERY_FULL_RESTAURANT names a data
// folder holding one (as eatery-full-restaurant writes).
//
// The figures are medians of single frames (`median_us`), since a loaded machine stretches some frames a
// lot; each floor also gives the game's median (over all its repetitions) over its own (`game_over_floor`). When the
// build names a stand-alone floor program (EATERY_FLOOR_PROGRAM_SOURCE), FloorProgram runs it with the same counts.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "full_restaurant.h"
#include "host/game_host.h"
#include "library_floor.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_rendering.h"
#include "platform/ui/ui_system.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSettleFrames = 60 * 60;  // a minute of play, so that the street is as busy as it gets
constexpr int kMeasuredFrames = 60 * 30;
constexpr int kDrawnFrames = 120;

struct Counts {
    int agents = 0;
    int triggers = 0;
    int people = 0;
};
// Counted by the game's benchmark, read by the floors', which run after it.
Counts counted{60, 200};
// Each repetition's median frame of the game; the floors compare with the median of them, since with
// repetitions every run of the game comes before the first run of a floor.
std::vector<double> gameMediansUs;
double gameMedianUs() {
    if (gameMediansUs.empty()) return 0;
    std::vector<double> sorted = gameMediansUs;
    std::sort(sorted.begin(), sorted.end());
    std::size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

/// Times each frame on its own; the median of them is the figure.
class FrameTimes {
public:
    explicit FrameTimes(std::size_t frames) { us_.reserve(frames); }
    template <class F>
    void time(F&& frame) {
        auto from = std::chrono::steady_clock::now();
        frame();
        us_.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count());
    }
    double median() {
        if (us_.empty()) return 0;
        auto mid = us_.begin() + static_cast<std::ptrdiff_t>(us_.size() / 2);
        std::nth_element(us_.begin(), mid, us_.end());
        return *mid;
    }

private:
    std::vector<double> us_;
};

double medianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), mid, values.end());
    return *mid;
}

/// The processor time the calling thread (CLOCK_THREAD_CPUTIME_ID) or the whole process has used, in
/// microseconds.
double processorUs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

/// The agents in the crowd now (a seated customer's agent is switched off and costs the crowd nothing) and
/// the trigger volumes; `people` counts every character on the street, walking or not.
Counts countWorld(platform::Engine& engine) {
    Counts c;
    for (auto& agent : engine.scene().findAll<platform::NavAgent>()) {
        ++c.people;
        if (agent->isOnNavMesh()) ++c.agents;
    }
    for (auto& collider : engine.scene().findAll<platform::Collider>())
        if (collider->isTrigger) ++c.triggers;
    return c;
}

/// A running game on a copy of the full restaurant, a minute into play; its data folder goes with it.
class SettledGame {
public:
    SettledGame() {
        data_ = fs::temp_directory_path() / ("eatery-bench-full-" + std::to_string(::getpid()));
        fs::remove_all(data_);
        if (const char* given = std::getenv("EATERY_FULL_RESTAURANT"))
            fs::copy(given, data_, fs::copy_options::recursive);
        else
            floor_bench::makeFullRestaurant(data_, EATERY_CONTENT_DIR);
        host::GameOptions options;
        options.dataFolder = data_;
        options.contentFolder = EATERY_CONTENT_DIR;
        options.seed = 5;
        options.screen = {576, 1024};
        game_ = std::make_unique<host::GameHost>(options);
        game_->start();
        game_->engine().log().setEcho(false);
        for (int i = 0; i < kSettleFrames; ++i) game_->step();
    }
    ~SettledGame() {
        game_->stop();
        game_.reset();
        fs::remove_all(data_);
    }
    host::GameHost& operator*() { return *game_; }
    host::GameHost* operator->() { return game_.get(); }

private:
    fs::path data_;
    std::unique_ptr<host::GameHost> game_;
};

void WholeGameFrame(benchmark::State& state) {
    SettledGame game;
    counted = countWorld(game->engine());
    FrameTimes times(kMeasuredFrames);
    for (auto _ : state) times.time([&] { game->step(); });
    gameMediansUs.push_back(times.median());
    state.counters["median_us"] = gameMediansUs.back();
    state.counters["agents"] = counted.agents;
    state.counters["triggers"] = counted.triggers;
    state.counters["people"] = counted.people;
    state.counters["objects"] = static_cast<double>(game->engine().scene().objectCount());
    state.counters["faults"] = static_cast<double>(game->engine().faults().count());
}
BENCHMARK(WholeGameFrame)->Unit(benchmark::kMillisecond)->Iterations(kMeasuredFrames);

void LibraryFloorFrame(benchmark::State& state) {
    floor_bench::LibraryFloor floor(counted.agents, counted.triggers);
    for (int i = 0; i < 120; ++i) floor.frame();  // everyone under way
    FrameTimes times(kMeasuredFrames);
    for (auto _ : state) times.time([&] { floor.frame(); });
    double median = times.median();
    state.counters["median_us"] = median;
    if (median > 0) state.counters["game_over_floor"] = gameMedianUs() / median;
    state.counters["agents"] = counted.agents;
    state.counters["triggers"] = counted.triggers;
    state.counters["overlaps"] = floor.overlaps();
}
BENCHMARK(LibraryFloorFrame)->Unit(benchmark::kMillisecond)->Iterations(kMeasuredFrames);

#ifdef EATERY_FLOOR_PROGRAM
/// The number printed after `label` in the floor program's report, or a negative one.
double numberAfter(const std::string& text, const std::string& label) {
    auto at = text.find(label);
    if (at == std::string::npos) return -1;
    return std::strtod(text.c_str() + at + label.size(), nullptr);
}

/// The stand-alone floor program at the same counts: the medians of its crowd step and of its trigger pass,
/// which it times apart, added up.
void FloorProgram(benchmark::State& state) {
    std::string command = std::string(EATERY_FLOOR_PROGRAM) + " " + std::to_string(counted.agents) + " " +
                          std::to_string(counted.triggers);
    std::string report;
    for (auto _ : state) {
        report.clear();
        FILE* out = ::popen(command.c_str(), "r");
        if (!out) return state.SkipWithError("the floor program did not start");
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, out)) report += buffer;
        if (::pclose(out) != 0) return state.SkipWithError("the floor program failed");
    }
    double crowd = numberAfter(report, "crowd median "), triggers = numberAfter(report, "triggers median ");
    if (crowd < 0 || triggers < 0) return state.SkipWithError(("unexpected floor report: " + report).c_str());
    state.counters["crowd_us"] = crowd;
    state.counters["triggers_us"] = triggers;
    state.counters["median_us"] = crowd + triggers;
    if (crowd + triggers > 0) state.counters["game_over_floor"] = gameMedianUs() / (crowd + triggers);
    state.counters["agents"] = counted.agents;
    state.counters["triggers"] = counted.triggers;
}
BENCHMARK(FloorProgram)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

/// The frame as the window draws it (the street under the main screen), without the update around it.
void WholeGameDraw(benchmark::State& state) {
    SettledGame game;
    auto& engine = game->engine();
    auto& renderer = engine.system<platform::render::Renderer>();
    if (auto* ui = engine.findSystem<platform::ui::UiSystem>()) platform::ui::connectToRenderer(*ui, renderer);
    renderer.drawFrame();  // the first frame uploads the street's meshes and pictures
    if (!renderer.isOpen()) return state.SkipWithError(("no GL context: " + renderer.error()).c_str());
    std::vector<double> us, cpuUs, rasterUs;
    us.reserve(kDrawnFrames);
    cpuUs.reserve(kDrawnFrames);
    rasterUs.reserve(kDrawnFrames);
    for (auto _ : state) {
        game->step();
        double cpuFrom = processorUs(CLOCK_THREAD_CPUTIME_ID), allFrom = processorUs(CLOCK_PROCESS_CPUTIME_ID);
        renderer.drawFrame();
        cpuUs.push_back(processorUs(CLOCK_THREAD_CPUTIME_ID) - cpuFrom);
        rasterUs.push_back(processorUs(CLOCK_PROCESS_CPUTIME_ID) - allFrom - cpuUs.back());
        state.SetIterationTime(renderer.stats().drawMs / 1000);
        us.push_back(renderer.stats().drawMs * 1000);
    }
    // The wall time of the frame; the processor time the calling thread spends on it (sending the frame: the
    // software rasteriser shades vertices and sorts triangles into tiles on the caller's thread), and the
    // time its other threads spend filling the tiles, added up over them. The two processor times hardly
    // move with the machine's load, which stretches the wall time.
    state.counters["median_us"] = medianOf(us);
    state.counters["sender_cpu_us"] = medianOf(cpuUs);
    state.counters["raster_cpu_us"] = medianOf(rasterUs);
    state.counters["draw_calls"] = static_cast<double>(renderer.stats().drawCalls);
    state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
}
BENCHMARK(WholeGameDraw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kDrawnFrames);

}  // namespace
