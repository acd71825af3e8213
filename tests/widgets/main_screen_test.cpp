// The whole game from a fresh data folder: the loading screen hands over to the main screen once, and
// nothing the screens ask for is missing.

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/ui/director.h"
#include "platform/core/missing.h"
#include "platform/render/renderer.h"
#include "screens/panels/main_screen.h"
#include "support/game.h"

TEST(MainScreen, OpensOnceAfterLoadingWithNothingMissing) {
    harness::Game game;
    game.run(std::chrono::seconds(8));
    int opened = 0;
    for (auto& panel : Director::panels())
        if (platform::refCast<PanelGame>(panel)) ++opened;
    EXPECT_EQ(opened, 1);
    auto main = Director::findPanel<PanelGame>();
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->isLoaded());
    EXPECT_TRUE(main->joystick);
    EXPECT_TRUE(main->stageObject);
    for (auto& m : platform::missingList()) ADD_FAILURE() << "missing: " << m;
    auto& renderer = game.engine().system<platform::render::Renderer>();
    auto file = std::filesystem::path(EATERY_CONTENT_DIR).parent_path() / "shots" / "main_with_stage.png";
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(renderer.shot(file.string())) << renderer.error();
}
