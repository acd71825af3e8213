// A picture of interface effects raised over the main screen of the whole game, drawn offscreen by the real
// renderer; it lands in the build folder's "shots" for a person to look at.

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/ui/director.h"
#include "platform/render/renderer.h"
#include "screens/panels/main_screen.h"
#include "stage/notices/mgr_alert.h"
#include "support/game.h"

TEST(InterfaceEffects, BurstOverTheMainScreen) {
    harness::Game game;
    game.run(std::chrono::seconds(8));
    ASSERT_TRUE(Director::findPanel<PanelGame>());
    mgrAlert::alertUiEffect("Assets/Game/res/prefab/fx/coin_burst.prefab", glm::vec2(288, 560));
    mgrAlert::alertUiEffect("Assets/Game/res/prefab/fx/sparkles.prefab", glm::vec2(150, 300));
    game.run(std::chrono::milliseconds(300));
    auto& renderer = game.engine().system<platform::render::Renderer>();
    auto file = std::filesystem::path(EATERY_CONTENT_DIR).parent_path() / "shots" / "ui_effects.png";
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(renderer.shot(file.string())) << renderer.error();
}
