// The main screen laid out at the three screen shapes: what the thumb reaches at a side of the screen
// stays at that side, as far from it as the design puts it, however wide the screen is.

#include <gtest/gtest.h>

#include "framework/core/obj_extentions.h"
#include "screens/panels/main_screen.h"
#include "screens/widgets/hud/custom_gold_bar_main.h"
#include "screens/widgets/hud/custom_rep_main.h"
#include "stage/game/mgr_game.h"
#include "widget_fixture.h"

struct ScreenEdges : WidgetScreens {
    void SetUp() override {}
};

TEST_F(ScreenEdges, TheMainScreensCountersKeepTheirDistanceToTheSidesAtEveryShape) {
    struct Gaps {
        float left, right;
    };
    std::vector<Gaps> seen;
    for (auto screen :
         {platform::ScreenInfo{576, 1024}, platform::ScreenInfo{576, 1248}, platform::ScreenInfo{768, 1024}}) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        start(screen);
        mgrGame::markFirstGuidePlayer();
        auto panel = Director::openPanel<PanelGame>();
        game.frames(30);
        ASSERT_TRUE(panel->isLoaded());
        ASSERT_TRUE(panel->customRepMain && panel->customGoldBar);
        float root = ui.rootSize().x;
        auto left = ObjExtentions::GetGlobalPosition(*panel->customRepMain);
        auto right = ObjExtentions::GetGlobalPosition(*panel->customGoldBar);
        seen.push_back({left.x, root - (right.x + panel->customGoldBar->width())});
        EXPECT_GE(seen.back().left, 0);
        EXPECT_GE(seen.back().right, 0);
        panel->close(true);
        game.frames(2);
    }
    for (auto& g : seen) {
        EXPECT_FLOAT_EQ(g.left, seen.front().left);
        EXPECT_FLOAT_EQ(g.right, seen.front().right);
    }
}
