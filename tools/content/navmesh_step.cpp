// Build step: the navigation mesh of every template that has walkable floors (the stage and its maps),
// baked as the game would bake it at run time and shipped beside the template:
//
//     "Assets/Game/res/map/map_area0.prefab"  ->  "Assets/Game/res/map/map_area0.prefab.navmesh"
//
// The game may load it in place of baking at the first frame; any later change to the floors or obstacles
// still rebuilds the tiles it touches.

#include "build_step.h"
#include "platform/core/engine.h"
#include "platform/core/record.h"
#include "platform/navigation/navigation_system.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"

#include <nlohmann/json.hpp>

namespace content {
namespace {

void bakeNavMeshes(StepContext& step) {
    std::vector<Asset> baked;
    for (const auto& asset : step.assets.all()) {
        if (asset.type != "prefab") continue;
        platform::Engine engine{platform::HostServices{}};
        engine.log().setEcho(false);
        platform::ReadContext ctx;
        ctx.where = asset.address;
        auto tree = platform::ObjectTemplate::fromJson(platform::Json::parse(asset.bytes), ctx);
        if (!ctx.ok()) continue;  // the prefab step has reported it already
        engine.scene().instantiate(tree);
        auto& navigation = engine.system<platform::NavigationSystem>();
        if (navigation.collectGeometry().floors.empty()) continue;
        const auto& mesh = navigation.mesh();
        if (mesh.empty()) {
            step.report.error(asset.source, "has walkable floors but no room to walk on them");
            continue;
        }
        auto bytes = mesh.save();
        baked.push_back(Asset{
            asset.address + ".navmesh", "navmesh", std::string(bytes.begin(), bytes.end()), asset.source, {}, false});
    }
    for (auto& a : baked) step.assets.emit(std::move(a), step.report);
}

CONTENT_BUILD_STEP(navmesh, kOrderLate, bakeNavMeshes)

}  // namespace
}  // namespace content
