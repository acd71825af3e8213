// The people of the street as a player sees them at phone size: a group seated and eating round a table, one
// with a line of talk and one with an emoji, and the boss carrying a stack past them.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <filesystem>

#include "characters/bubbles/base_role_talk_script.h"
#include "characters/bubbles/emoji_script.h"
#include "characters/player_script.h"
#include "framework/loading/loaded_asset.h"
#include "framework/loading/res_loader.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "support/game.h"
#include "support/test_pictures.h"

using platform::GameObject;
using platform::Ref;
namespace render = platform::render;

namespace {

glm::vec4 hex(const char* text) {
    glm::vec4 c;
    render::parseHexColor(text, c);
    return c;
}

// A stand-in for the eating table: a round top on a leg.
Ref<GameObject> meshObject(platform::Scene& scene, const std::string& name, render::MeshData mesh) {
    auto o = scene.create(name);
    // The bounds are worked out before the mesh is copied into the shared pointer, since the
    // renderer gets that copy and not this local.
    mesh.computeBounds();
    o->addComponent<render::MeshRenderer>()->setMesh(std::make_shared<render::MeshData>(mesh));
    return o;
}
// The top is placed at height 1.0, and the plates are later set at 1.08 to rest on it.
render::MeshData tableMesh() {
    render::MeshData m;
    m.append(render::shapes::cylinder(1.1f, 1.1f, 0.12f, 20, hex("#B9783F")),
             glm::translate(glm::mat4(1), {0, 1.0f, 0}));
    m.append(render::shapes::cylinder(0.14f, 0.2f, 1.0f, 10, hex("#4A2C17")),
             glm::translate(glm::mat4(1), {0, 0.5f, 0}));
    return m;
}

// The load reports through a callback that may come in a later step, so the game is stepped until
// the body exists, for at most 30 steps. An empty reference comes back if the prefab is null or
// has not arrived by then.
Ref<GameObject> body(harness::Game& game, const std::string& prefab) {
    Ref<GameObject> made;
    ResLoader::loadRes<PrefabAsset>("Assets/Game/res/role/" + prefab + ".prefab", [&](std::shared_ptr<PrefabAsset> p) {
        if (p) made = game.engine().scene().instantiate(p->prefab);
    });
    for (int i = 0; i < 30 && !made; ++i) game.step();
    return made;
}

void play(const Ref<GameObject>& b, const std::string& state) {
    // A body without an animator is left as it is.
    if (auto a = b->getComponentInChildren<platform::animation::Animator>(true)) a->play(state);
}

}  // namespace

TEST(CharactersShot, ASeatedGroupAndTheBossCarryingAStack) {
    harness::Game game;
    game.run(std::chrono::seconds(12));
    auto& scene = game.engine().scene();
    auto player = scene.findFirst<playerScript>();
    ASSERT_TRUE(player);
    // The table is placed relative to the player, so the scene does not depend on where the stage
    // puts them.
    glm::vec3 at = player->gameObject().position() + glm::vec3(2.2f, 0, 3.0f);
    meshObject(scene, "table", tableMesh())->setPosition(at);
    const char* guests[] = {"customer01", "customer03", "customer_streamer", "customer04"};
    // Seats lie 1.45 from the centre, outside the table top's 1.1. Guest i takes seat i, so both
    // arrays need four entries.
    const glm::vec3 seats[] = {{0, 0, -1.45f}, {1.45f, 0, 0}, {0, 0, 1.45f}, {-1.45f, 0, 0}};
    std::vector<Ref<GameObject>> seated;
    for (int i = 0; i < 4; ++i) {
        auto b = body(game, guests[i]);
        ASSERT_TRUE(b) << guests[i];
        b->setPosition(at + seats[i]);
        b->lookAt(glm::vec3(at.x, 0, at.z));
        if (auto stool = scene.create("stool")) {
            stool->addComponent<render::MeshRenderer>()->model = "stool";
            // The stool lies at 1.1 times the seat offset, about 1.6 from the centre, which is
            // slightly behind the guest.
            stool->setPosition(at + seats[i] * 1.1f);
        }
        // Guests 0 and 2 play the first state, 1 and 3 the second, so neighbours differ in pose.
        play(b, i % 2 == 0 ? "zuo_chi" : "zuo_idle");
        seated.push_back(b);
        auto plate = mgrGame::genCarryFoodObject(i == 2 ? 1106 : 1101, {});
        // Half the seat offset is 0.725 from the centre, so each plate lies on the top in front of
        // its guest.
        plate->setPosition(at + seats[i] * 0.5f + glm::vec3(0, 1.08f, 0));
    }
    // A line of talk over one guest and an emoji over another.
    game.step(2);
    baseRoleTalkScript::of(*seated[0])->showWordTip("真香！", 30);
    seated[2]->findDeep("biaoqingHolder")->getComponentInChildren<emojiScript>(true)->play(1, {});
    // The boss carries a stack of four plates.
    auto stack = player->guandianCarryOb;
    // Stops the test before the plates are handed over if the player has no carry object.
    ASSERT_TRUE(stack);
    for (int i = 0; i < 4; ++i) player->tryDoHitCarryObject(mgrGame::genCarryFoodObject(1101, {}));
    player->playIdle(true);
    game.run(std::chrono::milliseconds(900));

    // The shots folder is a sibling of the content folder and is created when absent.
    auto folder = std::filesystem::path(EATERY_CONTENT_DIR).parent_path() / "shots";
    std::filesystem::create_directories(folder);
    auto file = (folder / "characters_576x1024.png").string();
    auto& renderer = game.engine().system<render::Renderer>();
    // A failed shot ends the test here with the renderer's error, so the documentation picture is
    // refreshed only from a written file.
    ASSERT_TRUE(renderer.shot(file)) << renderer.error();
    test_support::refreshDocsPicture(file, "screens/characters_576x1024.png");
}
