// Frame-by-frame sprite clips: the pictures in order at the clip's rate, the end heard once, loops, speed,
// and a player whose object has no sprite renderer.

#include <gtest/gtest.h>

#include "framework/fx/sprite_sheet_player.h"
#include "platform/scene/scene.h"
#include "support/headless_engine.h"

using platform::Ref;
using platform::render::SpriteRenderer;

namespace {

// 8 frames a second and frames of 1/16 s keep every sum exact.
constexpr double kFrame = 1.0 / 16;

// The frame number equals the position in the clip, so tests can read the current step off the
// renderer. A clip "burn" of 3 frames shows burn_sheet, four columns wide, at frames 0, 1 and 2.
SpriteSheetData clip(const std::string& name, int frames) {
    SpriteSheetData c;
    c.name = name;
    for (int i = 0; i < frames; ++i) c.sprites.push_back({name + "_sheet", 4, 1, i});
    return c;
}

// One object with a player and three clips. The end callback keeps this object's address, so a
// Flame must stay where it was built. The engine is declared first and therefore outlives the
// references into its scene.
struct Flame {
    HeadlessEngine run;
    Ref<SpriteRenderer> renderer;
    Ref<SpriteSheetPlayer> player;
    std::vector<std::string> ended;

    explicit Flame(bool withRenderer = true) {
        auto o = run.engine.scene().create("flame");
        // Added before the player, so it is there whenever the player looks for it. Without it the
        // renderer reference is never assigned and must not be read.
        if (withRenderer) renderer = o->addComponent<SpriteRenderer>();
        player = o->addComponent<SpriteSheetPlayer>();
        player->fps = 8;
        // Two clips share the name "burn" but differ in length, which shows which of them a lookup
        // by name picked.
        player->anims = {clip("spark", 2), clip("burn", 3), clip("burn", 1)};
        player->setComplateCallback([this](const std::string& name) { ended.push_back(name); });
    }
    void frames(int n) { run.frames(n, kFrame); }
};

}  // namespace

TEST(SpriteSheetPlayer, AClipThatDoesNotLoopShowsEachFrameThenEndsOnceAndStops) {
    Flame flame;
    flame.player->play("burn", false);  // the first clip of that name
    EXPECT_EQ(flame.player->currentAnimIndex, 1);
    EXPECT_EQ(flame.renderer->picture, "burn_sheet");
    EXPECT_EQ(flame.renderer->columns, 4);
    // Starts with the picture set by play itself and grows when the frame changes. A picture lasts
    // 1/8 s, two steps here, so five steps reach frame 2 but not the end.
    std::vector<int> shown{flame.renderer->frame};
    for (int i = 0; i < 5; ++i) {
        flame.frames(1);
        if (shown.back() != flame.renderer->frame) shown.push_back(flame.renderer->frame);
        EXPECT_TRUE(flame.ended.empty()) << "ended early, after frame " << i;
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    flame.frames(1);  // 3 pictures at 8 a second: 0.375 s
    EXPECT_EQ(flame.ended, std::vector<std::string>{"burn"});
    EXPECT_FALSE(flame.player->playing());
    EXPECT_EQ(flame.renderer->frame, 2);  // the last picture stays
    // Ten steps are 0.625 s, longer than the whole clip, so a repeated end would show up.
    flame.frames(10);
    EXPECT_EQ(flame.ended.size(), 1u);

    // The clip chosen last cannot be chosen again; another can, and stop keeps its picture.
    flame.player->play(1, false);
    EXPECT_FALSE(flame.player->playing());
    flame.player->play(0, true);
    flame.frames(2);
    EXPECT_EQ(flame.renderer->picture, "spark_sheet");
    EXPECT_EQ(flame.renderer->frame, 1);
    flame.player->stop();
    flame.frames(8);
    EXPECT_EQ(flame.renderer->frame, 1);
    // Stopping leaves the chosen index alone; it does not go back to -1.
    EXPECT_EQ(flame.player->currentAnimIndex, 0);
}

TEST(SpriteSheetPlayer, ALoopWrapsToItsFirstFrameAndNeverEnds) {
    Flame flame;
    flame.player->play(0, true);
    std::vector<int> shown;
    for (int i = 0; i < 8; ++i) {
        // Two steps last exactly one picture. The first sample is already the second picture,
        // hence 1 before 0.
        flame.frames(2);
        shown.push_back(flame.renderer->frame);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0}));
    EXPECT_TRUE(flame.ended.empty());
    EXPECT_TRUE(flame.player->playing());
}

TEST(SpriteSheetPlayer, SpeedScalesEveryFramesTime) {
    // Speed divides the clip's time: 0.25 s at speed 2 becomes 0.125 s, two steps. At speed 0 the
    // clip never advances.
    struct Case {
        float speed;
        int framesToEnd;  // of 1/16 s; -1 for never
    };
    for (auto c : {Case{1, 4}, Case{2, 2}, Case{0, -1}}) {
        Flame flame;
        flame.player->setAnimSpeed(c.speed);
        flame.player->play(0, false);  // 2 pictures: 0.25 s at speed 1
        int frames = 0;
        // The cap of 100 steps is what ends the loop for speed 0.
        while (flame.ended.empty() && frames < 100) {
            flame.frames(1);
            ++frames;
        }
        EXPECT_EQ(flame.ended.empty() ? -1 : frames, c.framesToEnd) << "speed " << c.speed;
    }
}

TEST(SpriteSheetPlayer, BadChoicesAreIgnored) {
    Flame flame;
    // Valid indexes are 0 to 2, so these lie just below, just past and far past the range.
    for (int index : {-1, 3, 99}) flame.player->play(index, false);
    flame.player->play("smoke", false);
    EXPECT_EQ(flame.player->currentAnimIndex, -1);
    EXPECT_FALSE(flame.player->playing());
    EXPECT_EQ(flame.renderer->picture, "");
}

TEST(SpriteSheetPlayer, WithoutASpriteRendererItSaysSoAndItsClipsStillEnd) {
    Flame flame(false);
    EXPECT_TRUE(flame.run.logged("找不到SpriteRenderer:flame"));
    flame.player->play("spark", false);
    // 4/16 s is the full length of two pictures at 8 a second: time runs on with nothing to draw
    // to.
    flame.frames(4);
    EXPECT_EQ(flame.ended, std::vector<std::string>{"spark"});
}

TEST(SpriteSheetPlayer, AtTenFramesASecondThreePicturesEndThreeTenthsOfASecondAfterPlay) {
    Flame flame;
    flame.player->fps = 10;
    flame.player->play(1, false);
    // 17/60 s is about 0.283 s, short of 0.3 s, and the 18th frame lands right on it. Rounding in
    // the summed time must not delay the end by a frame.
    flame.run.frames(17);  // 60 frames a second
    EXPECT_TRUE(flame.ended.empty());
    flame.run.frames(1);
    EXPECT_EQ(flame.ended, std::vector<std::string>{"burn"});
}
