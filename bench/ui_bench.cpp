// The UI's own costs on a screen of 500 nodes: building it from its package, and one hit test.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/ui/package.h"
#include "platform/ui/ui_system.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace platform::ui;

// The ten are the cell itself, its seven children and the two children inside its button.
constexpr int kRows = 50;  // each row is a cell of ten nodes

platform::HostServices headless() {
    platform::HostServices services;
    // A fixed starting time keeps the runs alike whatever the machine's own clock says.
    services.clock =
        std::make_shared<platform::VirtualClock>(platform::VirtualClock::parseLocal("2026-01-05T09:00:00"));
    return services;
}

/// A package whose screen holds 50 cells of an image, texts, a graph, a button with its own children.
Json benchPackage() {
    // Json::array marks the lists of objects explicitly, because nlohmann reads bare braces as an
    // object when every element is a pair that starts with a string.
    Json button = {
        {"type", "button"},
        {"size", {140, 64}},
        {"controllers", Json::array({{{"name", "button"}, {"pages", {"up", "down"}}}})},
        {"children", Json::array({{{"kind", "graph"}, {"name", "base"}, {"size", {140, 64}}, {"fill", "#52B83C"}},
                                  {{"kind", "text"}, {"name", "title"}, {"text", "购买"}}})}};
    Json cellChildren = Json::array();
    cellChildren.push_back({{"kind", "graph"}, {"name", "bg"}, {"size", {480, 100}}, {"shape", "roundRect"}});
    cellChildren.push_back(
        {{"kind", "graph"}, {"name", "ring"}, {"at", {10, 10}}, {"size", {80, 80}}, {"shape", "ellipse"}});
    cellChildren.push_back({{"kind", "loader"}, {"name", "icon"}, {"at", {14, 14}}, {"size", {72, 72}}});
    cellChildren.push_back({{"kind", "text"}, {"name", "name"}, {"at", {100, 10}}, {"text", "羊肉串"}});
    cellChildren.push_back({{"kind", "text"}, {"name", "desc"}, {"at", {100, 50}}, {"text", "外焦里嫩 +20%"}});
    cellChildren.push_back({{"kind", "graph"}, {"name", "dot"}, {"at", {80, 4}}, {"size", {20, 20}}});
    cellChildren.push_back({{"item", "ui://bench/Buy"}, {"name", "buy"}, {"at", {320, 18}}});
    Json cell = {{"size", {480, 100}}, {"opaque", true}, {"children", cellChildren}};
    Json screenChildren = Json::array();
    // Cells are 100 high but only 20 apart, so they overlap: y = 500 falls inside the five cells
    // 21 to 25. A hit test there has several candidates to sort out.
    for (int i = 0; i < kRows; ++i)
        screenChildren.push_back(
            {{"item", "ui://bench/Cell"}, {"name", "cell" + std::to_string(i)}, {"at", {48, 20 * i}}});
    Json screen = {{"size", {576, 1024}}, {"children", screenChildren}};
    return {{"name", "bench"}, {"components", {{"Buy", button}, {"Cell", cell}, {"Screen", screen}}}};
}

struct UiBench {
    // Declared before ui, which is bound to a system of this engine; members are initialised in
    // the order they are declared.
    platform::Engine engine{headless()};
    UiSystem& ui = engine.system<UiSystem>();
    UiBench() {
        engine.log().setEcho(false);
        ui.packages().add(benchPackage());
    }
};

void BM_BuildScreenOf500Nodes(benchmark::State& state) {
    UiBench b;
    std::size_t nodes = 0;
    for (auto _ : state) {
        auto screen = b.ui.packages().build("ui://bench/Screen");
        // Counted while the screen is still alive, before it is disposed of below.
        nodes = b.ui.nodeCount();
        screen->dispose();
        // Disposing and collecting in every iteration keeps nodes from piling up between builds.
        // Both are inside the timed loop, so the figure covers the teardown as well as the build.
        b.ui.collect();
    }
    state.counters["nodes"] = static_cast<double>(nodes - 2);  // less the root and the overlay
}
BENCHMARK(BM_BuildScreenOf500Nodes)->Unit(benchmark::kMillisecond);

void BM_HitTestOnAScreenOf500Nodes(benchmark::State& state) {
    UiBench b;
    auto screen = b.ui.packages().build("ui://bench/Screen");
    b.ui.root()->addChild(screen);
    // Points over cells, buttons and empty space, visited in turn.
    const glm::vec2 points[] = {{400, 40}, {60, 500}, {10, 10}, {300, 990}, {560, 600}, {200, 700}};
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        // The 6 is the number of points above and has to change with that list. The fifth point, x
        // = 560, lies to the right of every cell, since they end at 48 + 480 = 528.
        auto hit = b.ui.hitTest(points[i++ % 6]);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["nodes"] = static_cast<double>(b.ui.nodeCount() - 2);
}
BENCHMARK(BM_HitTestOnAScreenOf500Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
