// What drawing costs offscreen on the software rasteriser at the design screen size: a stage of 60,000
// triangles lit and shadowed, and a screen of 500 UI nodes.

#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/scene.h"

using namespace platform;
using namespace platform::render;

namespace {

HostServices host() {
    HostServices s;
    s.clock = std::make_shared<VirtualClock>(0);
    s.screen = {576, 1024};
    // Asks for a drawing engine; the benchmarks then open an offscreen target instead of a window.
    s.graphics = true;
    return s;
}

void addCamera(Scene& scene) {
    auto rig = scene.create("MainCamera");
    auto pivot = scene.create("pivot", rig);
    pivot->setLocalEulerAngles({0, 30, 0});
    auto cam = scene.create("camera", pivot);
    cam->setLocalEulerAngles({50, 0, 0});
    // Backs the camera 150 units along its own forward axis, so the pivot at the origin stays in
    // the middle of the view. The rotation must be set first, since the offset is computed from
    // it.
    cam->setLocalPosition(-(cam->localRotation() * glm::vec3(0, 0, 1)) * 150.0f);
    cam->addComponent<Camera>();
}

// A street's worth of small things: 320 objects of 188 triangles each on a floor, all in view.
void buildStage(Scene& scene, std::size_t& triangles) {
    glm::vec4 colors[] = {{0.91f, 0.85f, 0.72f, 1},
                          {0.73f, 0.47f, 0.25f, 1},
                          {0.89f, 0.34f, 0.18f, 1},
                          {0.62f, 0.69f, 0.75f, 1},
                          {0.55f, 0.76f, 0.32f, 1}};
    auto floor = std::make_shared<MeshData>(shapes::box({40, 0.2f, 40}, colors[0]));
    triangles = floor->triangles();
    scene.create("floor")->addComponent<MeshRenderer>()->setMesh(floor);
    // Five meshes are shared by all 320 objects. They differ only in colour, so each adds the same
    // number of triangles.
    std::vector<std::shared_ptr<MeshData>> kinds;
    for (int k = 0; k < 5; ++k) {
        auto m = std::make_shared<MeshData>();
        // The two colours are taken one step apart and wrap round: k = 3 gives a box in colour 4
        // and a ball in colour 0.
        m->append(shapes::roundedBox({1.2f, 1, 1.2f}, 0.15f, 1, colors[(k + 1) % 5]), glm::mat4(1));
        m->append(shapes::sphere(0.45f, 10, colors[(k + 2) % 5]), glm::translate(glm::mat4(1), {0, 0.9f, 0}));
        kinds.push_back(m);
    }
    for (int i = 0; i < 320; ++i) {
        auto o = scene.create("thing");
        // Twenty columns by sixteen rows, 1.4 apart and centred on the floor: i = 45 is column 5,
        // row 2, so x = -6.3 and z = -7.7.
        o->setPosition({float(i % 20) * 1.4f - 13.3f, 0.5f, float(i / 20) * 1.4f - 10.5f});
        // 37 shares no factor with 360, so the 320 headings are all different; i = 10 turns 370
        // degrees, which is 10.
        o->setEulerAngles({0, float(i * 37 % 360), 0});
        auto& mesh = kinds[size_t(i) % kinds.size()];
        o->addComponent<MeshRenderer>()->setMesh(mesh);
        // Counted for each object, not for each shared mesh: 320 times 188 is 60,160, on top of
        // the floor.
        triangles += mesh->triangles();
    }
}

void BM_StageOf60kTriangles(benchmark::State& state) {
    Engine engine{host()};
    auto& renderer = engine.system<Renderer>();
    // The sample count is chosen before the target is opened, and each count is a benchmark run of
    // its own.
    renderer.setSamples(int(state.range(0)));
    if (!renderer.openOffscreen()) return state.SkipWithError(renderer.error().c_str());
    std::size_t triangles = 0;
    buildStage(engine.scene(), triangles);
    addCamera(engine.scene());
    // One untimed frame keeps first-use work, such as preparing the meshes, out of the figures.
    renderer.drawFrame();
    for (auto _ : state) renderer.drawFrame();
    state.counters["stage_triangles"] = double(triangles);
    state.counters["draw_calls"] = double(renderer.stats().drawCalls);
    state.counters["triangles_drawn"] = double(renderer.stats().triangles);
}
BENCHMARK(BM_StageOf60kTriangles)->ArgName("samples")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Panels, nine-sliced pictures, pills, icons and labels: what a busy screen hands the renderer.
DrawList screenOf500Nodes() {
    DrawList list;
    for (int i = 0; i < 500; ++i) {
        DrawCommand d;
        // A grid of 5 by 20 cells holds 100 nodes, then the row wraps to the top, so 500 nodes lie
        // five deep. Node 107 lands on node 7 at x = 232, y = 58. The last cell ends at 560 by
        // 1002, inside the 576 by 1024 screen.
        float x = float(i % 5) * 112 + 8, y = float(i / 5 % 20) * 50 + 8;
        d.origin = {x, y};
        d.size = {104, 44};
        // Each kind gets 125 nodes. As 100 is a multiple of 4, the nodes stacked in one cell are
        // all of the same kind.
        switch (i % 4) {
            case 0:
                d.kind = DrawCommand::Kind::Image;
                d.image.name = "bench/button";
                d.nineSlice = {12, 12, 12, 12};
                break;
            case 1:
                d.kind = DrawCommand::Kind::Rect;
                d.cornerRadius = 12;
                d.color = {0.29f, 0.17f, 0.09f, 0.6f};
                break;
            case 2:
                d.kind = DrawCommand::Kind::Text;
                // Only remainders 2 and 6 of 8 reach this case, so the two labels alternate,
                // mixing Chinese characters with digits or an emoji.
                d.text = i % 8 == 2 ? "升级 12" : "金币 🔥";
                d.textStyle.size = 22;
                d.textStyle.outline = 2;
                d.textStyle.align = TextStyle::Align::Center;
                break;
            default:
                d.kind = DrawCommand::Kind::Image;
                d.image.name = "bench/button";
                d.fill = DrawCommand::Fill::Radial360;
                d.fillAmount = 0.6f;
                break;
        }
        list.push_back(d);
    }
    return list;
}

void BM_UiOf500Nodes(benchmark::State& state) {
    Engine engine{host()};
    auto& renderer = engine.system<Renderer>();
    renderer.setSamples(int(state.range(0)));
    if (!renderer.openOffscreen()) return state.SkipWithError(renderer.error().c_str());
    // The name must be the one the image nodes carry, and the picture is loaded before the first
    // frame asks for it.
    renderer.pictures().loadSvgData("bench/button", R"(<svg xmlns="http://www.w3.org/2000/svg" width="48"
        height="48"><rect x="1" y="1" width="46" height="46" rx="12" fill="#52B83C"/></svg>)");
    DrawList list = screenOf500Nodes();
    // The list is built once, but the source copies it whenever it is asked, so that copy is part
    // of the measured frame. It is captured by reference and must outlive every drawFrame() here.
    renderer.setUiSource([&list](DrawList& out) { out = list; });
    renderer.drawFrame();
    for (auto _ : state) renderer.drawFrame();
    state.counters["draw_calls"] = double(renderer.stats().drawCalls);
}
BENCHMARK(BM_UiOf500Nodes)->ArgName("samples")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

namespace {

// The floor under the other figures: clearing, resolving and finishing an empty frame.
void BM_EmptyFrame(benchmark::State& state) {
    Engine engine{host()};
    auto& renderer = engine.system<Renderer>();
    renderer.setSamples(int(state.range(0)));
    if (!renderer.openOffscreen()) return state.SkipWithError(renderer.error().c_str());
    // No objects, camera or UI source are added, so what is timed below is the renderer's fixed
    // cost at this sample count.
    renderer.drawFrame();
    for (auto _ : state) renderer.drawFrame();
}
BENCHMARK(BM_EmptyFrame)->ArgName("samples")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
