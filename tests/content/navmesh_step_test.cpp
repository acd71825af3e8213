// The navigation bake of the content builder: a room authored in YAML ships with its mesh.

#include <gtest/gtest.h>

#include "builder.h"
#include "content/content_test_support.h"
#include "platform/assets/content_folder.h"
#include "platform/navigation/nav_mesh.h"

namespace {

TEST(NavMeshStep, ATemplateWithAWalkableFloorShipsItsMeshAndOneWithoutDoesNot) {
    content_test::ScratchFolder input, output;
    content_test::writeFile(input.path() / "prefabs/room.yaml", R"(name: room
children:
  - name: floor
    layer: 6
    position: [0, -0.5, 0]
    components:
      - type: BoxCollider
        size: [16, 1, 16]
  - name: pillar
    position: [0, 1, 0]
    components:
      - type: BoxCollider
        size: [2, 2, 2]
)");
    content_test::writeFile(input.path() / "prefabs/lamp.yaml", R"(name: lamp
components:
  - type: BoxCollider
    size: [1, 1, 1]
)");
    auto result = content::build({input.path(), output.path(), true});
    for (auto& e : result.errors) ADD_FAILURE() << e;
    ASSERT_TRUE(result.ok);

    platform::assets::ContentFolder folder;
    std::string error;
    ASSERT_TRUE(folder.open(output.path(), error)) << error;
    auto* baked = folder.asset("Assets/Game/res/room.prefab.navmesh", error);
    ASSERT_TRUE(baked) << error;
    platform::NavMesh mesh;
    ASSERT_TRUE(mesh.load(std::vector<uint8_t>(baked->bytes.begin(), baked->bytes.end())));
    EXPECT_GT(mesh.polygonCount(), 0);
    // The pillar stands in the way: the path round it is longer than the straight line through it.
    auto around = mesh.pathLength({-4, 0, 0}, {4, 0, 0});
    ASSERT_TRUE(around);
    EXPECT_GT(*around, 8.2f);
    EXPECT_FALSE(folder.asset("Assets/Game/res/lamp.prefab.navmesh", error));
}

}  // namespace
