/*
 * Checks the test harness itself: a Game is built from options such as a start time, a seed or
 * table patches, driven frame by frame, and read back through its engine. Faults thrown by
 * components surface either as test failures or through takeFaults(). Time comes from the virtual
 * clock, so wall time and frame counts can be compared exactly.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "support/game.h"

using namespace harness;

namespace {

struct ThrowsEachFrame : platform::Component {
    void update() override { throw std::runtime_error("the stove caught fire"); }
};

// The count is static so it can still be read after the restart has torn down the component that
// raised it.
struct CountsQuits : platform::Component {
    static inline int quits = 0;
    void onApplicationQuit() override { ++quits; }
};

// A file that can't be opened gives an empty string, so a lost file shows up as a failed
// comparison.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(Harness, FailsTheTestOnAFaultItDidNotTake) {
    // The Game lives inside the checked statement, so a failure reported while it is torn down is
    // caught here too.
    EXPECT_NONFATAL_FAILURE(
        {
            Game game;
            game.engine().scene().create("stove")->addComponent<ThrowsEachFrame>();
            game.step();
        },
        "the stove caught fire");
}

TEST(Harness, AFaultTheTestTakesIsNoFailure) {
    Game game;
    auto stove = game.engine().scene().create("stove");
    stove->addComponent<ThrowsEachFrame>();
    game.step(2);
    auto faults = game.takeFaults();
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("the stove caught fire"), std::string::npos);
    // The stove must go before the next step, or it would throw again and leave a fault nobody
    // takes.
    game.engine().scene().destroy(stove);
    game.step();
}

TEST(Harness, RunsOnTheVirtualClockAtSixtyFramesASecond) {
    Game game{StartTime{"2026-03-01T23:59:59"}};
    auto startMs = game.engine().clock().localWallMs();
    EXPECT_EQ(game.engine().frameCount(), 0u) << "no frame runs before the test asks";
    game.step(60);
    // A frame is 16.67 ms; rounded to whole milliseconds each time, sixty would give 960 or 1020.
    EXPECT_EQ(game.engine().clock().localWallMs() - startMs, 1000) << "sixty frames are one second exactly";
    game.run(1s);
    EXPECT_EQ(game.engine().frameCount(), 120u);
    EXPECT_EQ(game.engine().clock().localWallMs() - startMs, 2000);
    game.shiftClock(-1h);
    EXPECT_EQ(game.engine().clock().localWallMs() - startMs, 2000 - 3'600'000);
}

TEST(Harness, RestartQuitsInOrderAndKeepsTheFolderAndTheClock) {
    Game game{Save{}.file(".rd/note.txt", "kept")};
    game.engine().scene().create("counter")->addComponent<CountsQuits>();
    CountsQuits::quits = 0;
    game.run(1s);
    auto before = game.engine().clock().localWallMs();
    game.restart();
    EXPECT_EQ(CountsQuits::quits, 1);
    EXPECT_EQ(game.engine().frameCount(), 0u);
    EXPECT_EQ(game.engine().clock().localWallMs(), before);
    EXPECT_EQ(readFile(game.dataFolder() / ".rd/note.txt"), "kept");
}

TEST(Harness, SameSeedSameNumbersOtherSeedOthers) {
    auto draws = [](uint64_t seed) {
        Game game{Seed{seed}};
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(game.engine().random().range(0, 1000));
        return out;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}

TEST(Harness, HandsTablePatchesToTheGameAsOneMergePatch) {
    // Slashes in a path become nested objects, and a null value has to survive, since a merge
    // patch uses it to remove a key.
    Game game{Tables{}.set("building_db/8101/costMoney", 100).set("building_db/8101/name", "table"),
              Tables{}.set("item_db/705", nullptr), Screen{768, 1024}};
    auto patch = platform::Json::parse(game.engine().host().tablesPatch);
    EXPECT_EQ(patch, platform::Json::parse(
                         R"({"building_db":{"8101":{"costMoney":100,"name":"table"}},"item_db":{"705":null}})"));
    EXPECT_EQ(game.engine().screen().width, 768);
}

TEST(Harness, FocusLossEndsTheTouchesHeld) {
    Game game;
    game.touch(platform::TouchPhase::Down, {100, 200}, 3);
    EXPECT_EQ(game.engine().input().activeTouches().size(), 1u);
    game.focus(false);
    EXPECT_TRUE(game.engine().input().activeTouches().empty());
    game.focus(true);
}
