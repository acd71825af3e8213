// The whole game from a fresh data folder: the loading screen hands over to the main screen once, and
// nothing the screens ask for is missing.

#include <gtest/gtest.h>

#include "framework/ui/director.h"
#include "platform/core/missing.h"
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
    for (auto& m : platform::missingList()) ADD_FAILURE() << "missing: " << m;
}
