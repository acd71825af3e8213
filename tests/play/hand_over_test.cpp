// From the loading screen to the main screen on a first start, frame by frame: some screen is always there to
// draw, so no empty frame flashes between them.

#include <gtest/gtest.h>

#include <algorithm>

#include "drive_game.h"

TEST(HandOver, NoFrameBetweenTheLoadingScreenAndTheMainScreenIsEmpty) {
    play::DriveGame game{"hand-over"};
    bool sawMain = false, sawLoading = false;
    for (int frame = 0; frame < 600 && !sawMain; ++frame) {
        game.ask(R"({"do":"run","frames":1})");
        auto screens = game.screenNames();
        sawMain = std::find(screens.begin(), screens.end(), "PanelGame") != screens.end();
        bool loading = std::find(screens.begin(), screens.end(), "PanelLoading") != screens.end();
        // Before the loading screen is built, the splash picture that the start-up draws by itself shows.
        if (sawLoading) {
            EXPECT_TRUE(loading || sawMain) << "frame " << frame << " has no screen to draw";
        }
        sawLoading = sawLoading || loading;
    }
    EXPECT_TRUE(sawMain);
}
