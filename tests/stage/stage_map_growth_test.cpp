// The street grows with its reputation: past level 6 the celebration comes up over the old corner, and once
// the player confirms it the camera goes to the exit, the east wing replaces the map as it arrives, the
// dancers play with their sound, and the camera comes back. Pictures of both maps are drawn from the game;
// the copies in docs/ are refreshed with EATERY_UPDATE_DOCS=1.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/loading/download_queue.h"
#include "framework/ui/director.h"
#include "platform/audio/audio_system.h"
#include "platform/core/missing.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "screens/panels/panel_upgradation.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"
#include "stage/stage_base.h"
#include "street.h"
#include "support/game.h"
#include "support/test_pictures.h"

namespace {

// Lets the camera guides of newly shown pads and their word tips play out, and touches the stick once so that
// the start button goes, as it does for a player who has walked.
void settle(harness::Game& game, stageBase& stage) {
    for (int i = 0; i < 60 * 30 && (stage.bForceCameraMoveToTarget || i < 60 * 4); ++i) game.step();
    game.touch(platform::TouchPhase::Down, {288, 700});
    game.touch(platform::TouchPhase::Up, {288, 700});
    game.run(std::chrono::seconds(4));
}

void shot(harness::Game& game, const std::string& name) {
    auto file = test_support::testPicture(name);
    auto& renderer = game.engine().system<platform::render::Renderer>();
    ASSERT_TRUE(renderer.shot(file)) << renderer.error();
    test_support::refreshDocsPicture(file, "screens/" + name);
}

std::vector<std::string> takeSounds(harness::Game& game) {
    auto* audio = game.engine().findSystem<platform::audio::AudioSystem>();
    return audio ? audio->takePlayed() : std::vector<std::string>{};
}

}  // namespace

TEST(StageMapGrowth, TheCelebrationComesFirstThenTheEastWingReplacesTheOldCorner) {
    harness::Game game;
    ASSERT_TRUE(street::stageOf(game));
    mgrGame::markFirstGuidePlayer();
    // Four tables and their lamb chain, so that the pictures show a working street.
    for (int id : {8101, 8102, 8103, 8104, 8109, 8114}) mgrGame::markUnlockedBuildingId(id);
    game.restart();
    auto stage = street::stageOf(game);
    ASSERT_TRUE(stage);
    settle(game, *stage);
    ASSERT_TRUE(stage->showSceneRepMapObject);
    EXPECT_EQ(stage->showSceneRepMapObject->name(), "map_area0");
    EXPECT_TRUE(mgrDownload::isCached(stage->EXTEND_BIGGER_MAP_PATH)) << "the troupe comes in with the first map";
    shot(game, "map_old_corner.png");

    // Level 6 opens the east wing: the celebration asks first, and the map stays until it is confirmed.
    mItem::Inst()->addItem("5", 350 - mItem::Inst()->getItemAmount("5", true), -1, 0);
    ASSERT_EQ(mgrGame::getCurrRepId(), 6);
    game.run(std::chrono::seconds(2));
    auto party = Director::findPanel<PanelUpgradation>();
    ASSERT_TRUE(party && party->isLoaded());
    ASSERT_TRUE(party->imageScene1 && party->imageScene2);
    EXPECT_TRUE(party->imageScene1->visible());
    EXPECT_FALSE(party->imageScene2->visible());
    EXPECT_EQ(stage->showSceneRepMapObject->name(), "map_area0");
    takeSounds(game);
    game.run(std::chrono::seconds(1));
    shot(game, "map_growth_celebration.png");
    ASSERT_TRUE(party->buttonOk);
    game.tap(party->buttonOk->localToGlobal(party->buttonOk->size() * 0.5f));
    game.run(std::chrono::milliseconds(300));
    EXPECT_FALSE(Director::findPanel<PanelUpgradation>());

    // The camera goes to the exit, the map swaps as it arrives, then it holds on the dancers.
    EXPECT_TRUE(stage->bForceCameraMoveToTarget);
    game.run(std::chrono::seconds(3));
    ASSERT_TRUE(stage->showSceneRepMapObject);
    EXPECT_EQ(stage->showSceneRepMapObject->name(), "map_area1");
    auto sounds = takeSounds(game);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "map_grow.wav"), sounds.end()) << "the street's growth sound";
    game.run(std::chrono::seconds(9));
    EXPECT_FALSE(stage->bForceCameraMoveToTarget) << "the camera is back with the player";
    // Everything the grown street and its reputation ring asked for is in the shipped content.
    EXPECT_TRUE(platform::missingList().empty()) << platform::missingList().front();

    // The east wing on the next start, with its first pad out, seen from where it meets the old corner.
    game.restart();
    stage = street::stageOf(game);
    ASSERT_TRUE(stage);
    settle(game, *stage);
    ASSERT_TRUE(stage->showSceneRepMapObject);
    EXPECT_EQ(stage->showSceneRepMapObject->name(), "map_area1");
    stage->mainRole->setPosition({15, 0.1f, 1});
    game.run(std::chrono::seconds(2));
    shot(game, "map_east_wing.png");
}

// The celebration shows the west wing's picture for area 2 only; opened without a callback, OK just closes.
TEST(StageMapGrowth, TheCelebrationPicksItsPictureByAreaAndClosesWithoutACallback) {
    harness::Game game;
    for (auto [index, second] : {std::pair{2, true}, std::pair{1, false}, std::pair{3, false}}) {
        SCOPED_TRACE(index);
        PanelUpgradationContext context;
        context.index = index;
        auto party = Director::openPanel<PanelUpgradation>(context);
        game.run(std::chrono::seconds(1));
        ASSERT_TRUE(party && party->isLoaded());
        ASSERT_TRUE(party->imageScene1 && party->imageScene2 && party->buttonOk);
        EXPECT_EQ(party->imageScene2->visible(), second);
        EXPECT_EQ(party->imageScene1->visible(), !second);
        // The button's binding is tapped above; here only what it does without a callback.
        party->on_click_buttonOk();
        game.run(std::chrono::milliseconds(500));
        EXPECT_FALSE(Director::findPanel<PanelUpgradation>());
    }
}
