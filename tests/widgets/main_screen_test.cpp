// The whole game from a fresh data folder: the loading screen hands over to the main screen once, the
// street stands behind it with the map of the open eating area, and nothing the screens ask for is missing.
// The shots of the main screen at the three screen shapes are drawn here, from the real game.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/app/loading_screen.h"
#include "framework/input/joy_stick.h"
#include "framework/input/scene_behaviours.h"
#include "framework/ui/director.h"
#include "platform/core/missing.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "screens/panels/main_screen.h"
#include "stage/game/mgr_game.h"
#include "stage/stage_base.h"
#include "support/game.h"
#include "support/test_pictures.h"

namespace {

platform::Ref<PanelGame> mainScreenOf(harness::Game& game) {
    game.run(std::chrono::seconds(8));
    auto main = Director::findPanel<PanelGame>();
    EXPECT_TRUE(main && main->isLoaded());
    return main;
}

// The save of a player who has seen the opening: the record's own keys and the game's section.
harness::Save introSeenSave() {
    harness::Json game = {{"bShowStartAni", true}, {"bFirstGuidePlayer", true}};
    harness::Json save = {{"__version__", "1"}, {"__age__", "1"}, {"__files__", ""}, {"mgrGame", game.dump()}};
    return harness::Save{}.file(".rd/record_game731_tmp7", save.dump());
}

// The map the stage placed, or none.
platform::Ref<platform::GameObject> mapOf() {
    auto stage = mgrGame::currStageBase();
    return stage ? stage->showSceneRepMapObject : platform::Ref<platform::GameObject>();
}

void expectNothingMissing() {
    for (auto& m : platform::missingList()) ADD_FAILURE() << "missing: " << m;
}

}  // namespace

TEST(MainScreen, OpensOnceAfterLoadingOnTheStreetWithNothingMissing) {
    harness::Game game;
    auto main = mainScreenOf(game);
    ASSERT_TRUE(main);
    int opened = 0;
    for (auto& panel : Director::panels())
        if (platform::refCast<PanelGame>(panel)) ++opened;
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(main->joystick);

    // The stage stands with its camera rig, the player's start and one tap detector.
    auto stage = main->stageObject;
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->name(), "stage01");
    auto camera = stage->find("MainCamera/pivot/camera");
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->getComponent<platform::render::Camera>());
    // The opening has played and brought the camera back to the middle of the zoom.
    EXPECT_EQ(camera->localPosition(), glm::vec3(0));
    EXPECT_EQ(game.engine().scene().findAll<ColliderEvent>(true).size(), 1u);
    auto player = stage->find("player");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->position(), glm::vec3(0, 0.1f, -3));  // the stage stands it just above the ground

    // A fresh player has reputation level 1, whose eating area is the old corner.
    auto map = mapOf();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->name(), "map_area0");
    EXPECT_TRUE(map->parent() == stage);
    auto holder = map->find("customerHolder");
    ASSERT_TRUE(holder);
    EXPECT_FLOAT_EQ(holder->position().z, -8);
    for (int type = 1; type <= 4; ++type) {
        EXPECT_TRUE(map->find("deco_cam_" + std::to_string(type))) << type;
        auto slots = map->find("deco_slots_" + std::to_string(type));
        ASSERT_TRUE(slots) << type;
        ASSERT_GT(slots->childCount(), 0u) << type;
        for (std::size_t i = 0; i < slots->childCount(); ++i) EXPECT_EQ(slots->child(i)->childCount(), 0u) << type;
    }
    EXPECT_TRUE(map->findDeep("mouseMoveLeftTopHolder"));
    EXPECT_TRUE(map->findDeep("mouseMoveRightBottomHolder"));
    expectNothingMissing();
}

// The wait overlay covers the screen from its data until its loaded step; the first touch on the stick
// takes the start button away, and the screen releases a stick still held when it goes.
TEST(MainScreen, WaitsWhileItLoadsAndLetsGoOfTheStickWhenItGoes) {
    harness::Game game{introSeenSave()};
    platform::Ref<PanelGame> main;
    for (int i = 0; i < 1200 && !main; ++i) {
        game.step();
        main = Director::findPanel<PanelGame>();
    }
    ASSERT_TRUE(main);
    bool waitedUnbuilt = false;
    for (int i = 0; i < 1200 && !main->isLoaded(); ++i) {
        waitedUnbuilt = waitedUnbuilt || Director::isWaiting(PanelGame::kPreloadWait);
        game.step();
    }
    ASSERT_TRUE(main->isLoaded());
    EXPECT_TRUE(waitedUnbuilt);
    EXPECT_FALSE(Director::isWaiting(PanelGame::kPreloadWait));
    game.run(std::chrono::seconds(1));

    ASSERT_TRUE(main->buttonStartGame);
    EXPECT_TRUE(main->buttonStartGame->visible());
    game.touch(platform::TouchPhase::Down, {288, 560});
    game.touch(platform::TouchPhase::Move, {348, 560});
    EXPECT_TRUE(JoyStick::activeDir());
    EXPECT_FALSE(main->buttonStartGame->visible());

    Director::closePanel<PanelGame>();
    EXPECT_FALSE(JoyStick::activeDir());
    game.touch(platform::TouchPhase::Up, {348, 560});
}

// The map follows the eating area that the reputation level opens; a level without a map row still
// shows the stage, with no map.
TEST(MainScreen, ShowsTheMapOfTheCurrentLevelsEatingArea) {
    struct Case {
        int areaIndex;
        std::optional<std::string> map;
        const char* openWing;   // a floor only this map and the larger ones have
        const char* closedLot;  // a fenced lot this map still has
    };
    for (const Case& c : {Case{1, "map_area1", "deckEast", "westLot"}, Case{2, "map_area2", "courierLane", nullptr},
                          Case{9, std::nullopt, nullptr, nullptr}}) {
        SCOPED_TRACE(c.areaIndex);
        harness::Game game{harness::Tables{}.set("bbq_reputation_db/1/unlockEatAreaIndex", c.areaIndex)};
        auto main = mainScreenOf(game);
        ASSERT_TRUE(main);
        ASSERT_TRUE(main->stageObject);
        if (!c.map) {
            EXPECT_FALSE(mapOf());
            EXPECT_FALSE(game.engine().scene().find("customerHolder"));
        } else {
            ASSERT_TRUE(mapOf());
            EXPECT_EQ(mapOf()->name(), *c.map);
            EXPECT_TRUE(mapOf()->find("customerHolder"));
            EXPECT_TRUE(mapOf()->find(c.openWing));
            EXPECT_EQ(bool(mapOf()->find("eastLot")), false);
            EXPECT_EQ(bool(mapOf()->find("westLot")), c.closedLot != nullptr);
        }
        expectNothingMissing();
    }
}

// What a player who has seen the opening sees after loading, at the three screen shapes; the copies in
// docs/ are refreshed with EATERY_UPDATE_DOCS=1.
TEST(MainScreen, ShotsAtTheThreeShapes) {
    for (auto [width, height] : {std::pair{576, 1024}, std::pair{576, 1248}, std::pair{768, 1024}}) {
        harness::Game game{harness::Screen{width, height}};
        ASSERT_TRUE(mainScreenOf(game));
        mgrGame::markFirstGuidePlayer();
        game.run(std::chrono::seconds(2));
        game.restart();
        auto main = mainScreenOf(game);
        ASSERT_TRUE(main && mapOf());
        auto name = "main_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
        auto file = test_support::testPicture(name);
        auto& renderer = game.engine().system<platform::render::Renderer>();
        ASSERT_TRUE(renderer.shot(file)) << renderer.error();
        test_support::refreshDocsPicture(file, "screens/" + name);
    }
}

// The loading screen as it stands while the phone side has not answered the channel info, at 80%.
TEST(MainScreen, LoadingShotsAtTheThreeShapes) {
    for (auto [width, height] : {std::pair{576, 1024}, std::pair{576, 1248}, std::pair{768, 1024}}) {
        harness::Game game{harness::Screen{width, height},
                           harness::Channel{}.set("silent", harness::Json::array({"/c/setVersion"}))};
        game.run(std::chrono::seconds(6));
        auto loading = Director::findPanel<PanelLoading>();
        ASSERT_TRUE(loading && loading->isLoaded());
        auto name = "loading_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
        auto file = test_support::testPicture(name);
        // No scene camera has asked for the renderer yet; the interface joins it on the next frame.
        auto& renderer = game.engine().system<platform::render::Renderer>();
        game.step();
        ASSERT_TRUE(renderer.shot(file)) << renderer.error();
        test_support::refreshDocsPicture(file, "screens/" + name);
    }
}
