// The screen changing shape while the game runs (a phone turned, a window resized): every screen lays itself
// out as a fresh start at the new shape would, and veils cover the whole screen.

#include <gtest/gtest.h>

#include <map>

#include "drive_game.h"

namespace {

using platform::Json;

/// Where each shown node of the main screen stands, by path.
std::map<std::string, Json> mainScreenRects(play::DriveGame& game) {
    std::map<std::string, Json> rects;
    auto reply = game.ask(R"({"do":"ui","screen":"PanelGame"})");
    for (auto& node : reply["nodes"])
        if (node["shown"] == true) rects[node["path"].get<std::string>()] = node["rect"];
    return rects;
}

}  // namespace

TEST(ScreenShapes, AfterAResizeTheMainScreenIsLaidOutAsAFreshStartAtThatShape) {
    const std::pair<int, int> shapes[] = {{768, 1024}, {576, 1248}};
    for (auto [width, height] : shapes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        play::DriveGame fresh{"shape-fresh", {.channelPatch = "", .width = width, .height = height}};
        fresh.ask(R"({"do":"run","seconds":12})");
        play::DriveGame turned{"shape-turned"};
        turned.ask(R"({"do":"run","seconds":12})");
        turned.askFor({{"do", "resize"}, {"width", width}, {"height", height}});
        turned.ask(R"({"do":"run","seconds":1})");
        auto expected = mainScreenRects(fresh);
        auto seen = mainScreenRects(turned);
        ASSERT_FALSE(expected.empty());
        for (auto& [path, rect] : expected) {
            auto found = seen.find(path);
            if (found == seen.end()) continue;  // shown only at one moment (a tween, a tip)
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(found->second[i].get<double>(), rect[i].get<double>(), 1.0) << path << " " << rect.dump();
        }
    }
}

TEST(ScreenShapes, TheWaitOverlayVeilsTheWholeScreenAtEveryShape) {
    const std::pair<int, int> shapes[] = {{576, 1024}, {768, 1024}, {576, 1248}};
    for (auto [width, height] : shapes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        play::DriveGame game{"shape-wait", {.channelPatch = "", .width = width, .height = height}};
        game.ask(R"({"do":"run","seconds":12})");
        game.ask(R"({"do":"open","screen":"PanelWait"})");
        auto veil = game.node("PanelWait", "CC_graphLoading");
        ASSERT_TRUE(veil.contains("rect"));
        EXPECT_NEAR(veil["rect"][0].get<double>(), 0, 1);
        EXPECT_NEAR(veil["rect"][1].get<double>(), 0, 1);
        EXPECT_NEAR(veil["rect"][2].get<double>(), width, 1);
        EXPECT_NEAR(veil["rect"][3].get<double>(), height, 1);
    }
}
