// The UI's draw list as the player sees it: read back from the offscreen frame pixel by pixel.

#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>

#include "platform/core/missing.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "render/sample_street.h"

namespace platform::render {
namespace {

constexpr glm::vec4 kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// Tests fill the list with add(), draw() captures one frame into px, and at(), red() and black()
// read it back. The list is copied out for each frame, so a second draw() shows the same commands
// again.
struct Ui : ::testing::Test {
    Engine engine{sample::sampleHost()};
    Renderer& renderer = engine.system<Renderer>();
    DrawList list;
    std::vector<uint8_t> px;
    int w = 0, h = 0;

    void SetUp() override {
        // Whatever is not drawn over reads as exactly (0, 0, 0), which black() relies on.
        renderer.lighting().background = {0, 0, 0, 1};
        renderer.setUiSource([this](DrawList& out) { out = list; });
    }
    // Returns the command inside the list so the caller can set the rest of its fields. Finish
    // with it before the next add(), as a growing list may move its commands.
    DrawCommand& add(DrawCommand::Kind kind, glm::vec2 origin, glm::vec2 size, glm::vec4 color = kRed) {
        DrawCommand d;
        d.kind = kind;
        d.origin = origin;
        d.size = size;
        d.color = color;
        list.push_back(d);
        return list.back();
    }
    void draw() { ASSERT_TRUE(renderer.capture(px, w, h)) << renderer.error(); }
    // Returned as ints, so tests can compare the channels without byte arithmetic. It must come
    // after a draw(), which fills px and its width.
    glm::ivec3 at(int x, int y) const {
        const uint8_t* p = px.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
        return {p[0], p[1], p[2]};
    }
    bool red(int x, int y) const { return at(x, y).r > 200 && at(x, y).b < 50; }
    bool black(int x, int y) const { return at(x, y) == glm::ivec3(0); }
};

TEST_F(Ui, RectanglesRoundTheirCornersAndClipsCutThem) {
    // The corner's arc has its centre at (30, 30). The pixel (11, 11) is about 27 away from it,
    // beyond the radius of 20, while (11, 40) lies on the straight part of the left edge, between
    // y = 30 and y = 50.
    add(DrawCommand::Kind::Rect, {10, 10}, {100, 60}).cornerRadius = 20;
    // The clip leaves x from 200 to 250 of the rectangle that follows, which spans 150 to 350. So
    // 225 is drawn and 160 and 300 are not.
    add(DrawCommand::Kind::PushClip, {200, 0}, {50, 1024});
    add(DrawCommand::Kind::Rect, {150, 100}, {200, 50});
    add(DrawCommand::Kind::PopClip, {}, {});
    add(DrawCommand::Kind::Rect, {150, 200}, {200, 50}, kBlue);
    draw();
    EXPECT_TRUE(red(60, 40));
    EXPECT_TRUE(red(11, 40));      // the straight edge is kept
    EXPECT_TRUE(black(11, 11));    // the corner is rounded off
    EXPECT_TRUE(red(225, 125));    // inside the clip
    EXPECT_TRUE(black(160, 125));  // outside it
    EXPECT_TRUE(black(300, 125));
    EXPECT_GT(at(160, 225).b, 200);  // the clip ended with its pop
}

TEST_F(Ui, FillsKeepTheirShareOfTheRectangle) {
    auto& radial = add(DrawCommand::Kind::Rect, {0, 0}, {200, 200});
    radial.fill = DrawCommand::Fill::Radial360;
    // A quarter of the circle is 90 degrees: from -90, straight up, clockwise to 0, which points
    // right. That is the top right quarter.
    radial.fillAmount = 0.25f;
    radial.fillOriginDegrees = -90;  // from twelve o'clock, clockwise
    auto& bar = add(DrawCommand::Kind::Rect, {0, 300}, {200, 40});
    bar.fill = DrawCommand::Fill::Horizontal;
    // Half of 200 fills x from 0 to 100, so 50 is red and 150 is not.
    bar.fillAmount = 0.5f;
    auto& rising = add(DrawCommand::Kind::Rect, {300, 300}, {40, 200});
    rising.fill = DrawCommand::Fill::Vertical;
    // A quarter of 200 is 50, measured from the lower edge at y = 500: the fill covers 450 to 500.
    rising.fillAmount = 0.25f;
    draw();
    EXPECT_TRUE(red(150, 50));   // top right quarter
    EXPECT_TRUE(black(50, 50));  // top left
    EXPECT_TRUE(black(150, 150));
    EXPECT_TRUE(black(50, 150));
    EXPECT_TRUE(red(50, 320));
    EXPECT_TRUE(black(150, 320));
    EXPECT_TRUE(red(320, 480));  // a vertical bar rises from the bottom
    EXPECT_TRUE(black(320, 400));
}

TEST_F(Ui, NineSlicesKeepTheirBordersAndPicturesFlip) {
    // An 8 x 8 picture: a blue frame two pixels wide round a red middle, with one green corner pixel.
    std::vector<uint8_t> rgba(8 * 8 * 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool border = x < 2 || y < 2 || x >= 6 || y >= 6;
            uint8_t* p = &rgba[size_t(y * 8 + x) * 4];
            p[0] = border ? 0 : 255;
            p[1] = x == 0 && y == 0 ? 255 : 0;
            p[2] = border && !(x == 0 && y == 0) ? 255 : 0;
            p[3] = 255;
        }
    renderer.pictures().addPixels("test/frame", 8, 8, rgba.data());
    // A white tint lets the picture's own colours through; the default red would hide its blue and
    // green.
    auto& framed = add(DrawCommand::Kind::Image, {0, 0}, {200, 100}, glm::vec4(1));
    framed.image.name = "test/frame";
    framed.nineSlice = {2, 2, 2, 2};
    auto& flipped = add(DrawCommand::Kind::Image, {300, 0}, {80, 80}, glm::vec4(1));
    flipped.image.name = "test/frame";
    // Eight pixels drawn over 80 make each one ten wide. The green corner would cover x from 300
    // to 310, and flipped it covers 370 to 380, where 376 is read.
    flipped.flipX = true;
    draw();
    EXPECT_GT(at(100, 0).b, 200);  // the top border stays two pixels deep however wide the picture is drawn
    EXPECT_GT(at(100, 1).b, 150);
    EXPECT_TRUE(red(100, 50));
    EXPECT_TRUE(red(60, 50));
    EXPECT_GT(at(376, 2).g, 150);  // the green corner went to the right
    EXPECT_LT(at(302, 2).g, 100);
}

TEST_F(Ui, TextIsDrawnWithItsOutlineAndEmojiInColour) {
    auto& t = add(DrawCommand::Kind::Text, {20, 20}, {300, 60}, glm::vec4(1));
    t.text = "烤串";
    t.textStyle.size = 48;
    t.textStyle.color = {1, 1, 1, 1};
    t.textStyle.outline = 4;
    t.textStyle.outlineColor = kBlue;
    auto& e = add(DrawCommand::Kind::Text, {20, 120}, {100, 60}, glm::vec4(1));
    e.text = "🔥";
    e.textStyle.size = 48;
    draw();
    // The exact shape of a glyph depends on the font, so the test counts pixels of each colour
    // over an area and does not look at single points.
    int white = 0, blue = 0, warm = 0;
    for (int y = 20; y < 90; ++y)
        for (int x = 20; x < 140; ++x) {
            glm::ivec3 c = at(x, y);
            white += c.r > 230 && c.g > 230 && c.b > 230;
            blue += c.b > 200 && c.r < 60;
        }
    for (int y = 120; y < 180; ++y)
        for (int x = 20; x < 80; ++x) warm += at(x, y).r > 200 && at(x, y).b < 120;
    EXPECT_GT(white, 300);
    EXPECT_GT(blue, 300);
    EXPECT_GT(warm, 200);  // the fire is orange, not the text's white
}

TEST_F(Ui, AMissingPictureIsReportedOnceAndTheRestStillDraws) {
    // Two commands over two draws ask for the missing picture four times; one report is expected.
    add(DrawCommand::Kind::Image, {0, 0}, {50, 50}).image.name = "ui://nowhere/picture";
    add(DrawCommand::Kind::Image, {0, 60}, {50, 50}).image.name = "ui://nowhere/picture";
    int calls = 0;
    auto& custom = add(DrawCommand::Kind::Custom, {}, {});
    custom.custom = [&](const DrawCommand&) { ++calls; };
    auto& broken = add(DrawCommand::Kind::Custom, {}, {});
    broken.custom = [](const DrawCommand&) { throw std::runtime_error("a model that is gone"); };
    // Placed after the throwing command on purpose: it shows only if the rest of the list is still
    // drawn.
    add(DrawCommand::Kind::Rect, {100, 100}, {50, 50});
    draw();
    draw();
    EXPECT_EQ(std::count(missingList().begin(), missingList().end(), "picture ui://nowhere/picture"), 1);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(red(125, 125));
    EXPECT_EQ(engine.faults().take().size(), 2u);  // the throwing command, once a frame, and the frame went on
}

TEST_F(Ui, AShotIsAPictureOfTheScreen) {
    add(DrawCommand::Kind::Rect, {0, 0}, {576, 512});
    const auto file = std::filesystem::temp_directory_path() / "eatery_render_shot.png";
    ASSERT_TRUE(renderer.shot(file.string())) << renderer.error();
    SDL_Surface* s = IMG_Load(file.string().c_str());
    // Has to stop the test here, as the size is read through this pointer next.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 576);
    EXPECT_EQ(s->h, 1024);
    SDL_FreeSurface(s);
    std::filesystem::remove(file);
    // A folder that does not exist makes the write fail: shot returns false and error() tells why.
    EXPECT_FALSE(renderer.shot("/no/such/folder/shot.png"));
    EXPECT_NE(renderer.error().find("cannot write"), std::string::npos);
    EXPECT_GT(renderer.stats().drawCalls, 0);
}

}  // namespace
}  // namespace platform::render

namespace platform::render {
namespace {

TEST(Window, IsDrawnEveryFrameAndShowsWhatAShotShows) {
    HostServices host = sample::sampleHost();
    // Set before the engine is built, because the engine takes its host at construction.
    host.graphics = true;
    Engine engine{host};
    auto& renderer = engine.system<Renderer>();
    ASSERT_TRUE(renderer.openWindow("Eatery")) << renderer.error();
    ASSERT_NE(renderer.window(), nullptr);
    int frames = 0;
    // Counts how often the renderer asks for the UI, which is once for each frame drawn.
    renderer.setUiSource([&](DrawList& list) {
        ++frames;
        DrawCommand d;
        d.kind = DrawCommand::Kind::Rect;
        d.size = {576, 1024};
        d.color = kRed;
        list.push_back(d);
    });
    engine.step(1.0 / 60);
    engine.step(1.0 / 60);
    // Checked before the capture below, since a capture asks the UI source as well and would raise
    // the count.
    EXPECT_EQ(frames, 2);
    std::vector<uint8_t> px;
    int w, h;
    ASSERT_TRUE(renderer.capture(px, w, h));
    // The rectangle covers the whole screen, so the first pixel already tells: full red, and no
    // blue.
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[2], 0);
}

}  // namespace
}  // namespace platform::render
