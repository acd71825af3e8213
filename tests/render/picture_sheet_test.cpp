// Picture sheets taken before they are drawn: placed at once from their headers, decoded by the first draw
// from their page, and reported then when they cannot be.

#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <algorithm>

#include "platform/core/missing.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "render/sample_street.h"

namespace platform::render {
namespace {

/// The bytes of a PNG (8 x 4 unless told) whose left half is red and right half blue.
std::string halvesPng(int width = 8, int height = 4) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, width / 2, height}, right{width / 2, 0, width - width / 2, height};
    SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    std::string bytes(64 * 1024, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    IMG_SavePNG_RW(surface, out, 0);
    bytes.resize(std::size_t(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

struct Sheets : ::testing::Test {
    Engine engine{sample::sampleHost()};
    Renderer& renderer = engine.system<Renderer>();
    TextureCache& pictures = renderer.pictures();
    DrawList list;
    std::vector<uint8_t> px;
    int w = 0, h = 0;

    void SetUp() override {
        renderer.lighting().background = {0, 0, 0, 1};
        renderer.setUiSource([this](DrawList& out) { out = list; });
    }
    void add(DrawCommand::Kind kind, const std::string& picture, glm::vec2 origin) {
        DrawCommand d;
        d.kind = kind;
        d.origin = origin;
        d.size = {40, 40};
        d.color = glm::vec4(1);
        d.image.name = picture;
        list.push_back(d);
    }
    void draw() { ASSERT_TRUE(renderer.capture(px, w, h)) << renderer.error(); }
    glm::ivec3 at(int x, int y) const {
        const uint8_t* p = px.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
        return {p[0], p[1], p[2]};
    }
};

TEST_F(Sheets, APngIsPlacedAtOnceAndDecodedWhenItsPageIsFirstDrawn) {
    const std::string png = halvesPng();
    ASSERT_TRUE(pictures.loadImageDataOnDraw("test/halves", png));
    // Its header is sound and its pixels are cut short: only decoding finds that out.
    ASSERT_TRUE(pictures.loadImageDataOnDraw("test/cut short", png.substr(0, 33)));
    EXPECT_TRUE(pictures.addRegion("test/halves/left", "test/halves", {0, 0, 4, 4}));
    EXPECT_TRUE(pictures.addRegion("test/halves/right", "test/halves", {4, 0, 4, 4}));
    EXPECT_FALSE(pictures.addRegion("test/halves/past", "test/halves", {6, 0, 4, 4}));
    EXPECT_TRUE(isMissing("picture region test/halves/past outside test/halves"));
    ASSERT_NE(pictures.find("test/halves"), nullptr);
    EXPECT_EQ(pictures.find("test/halves")->designSize(), glm::vec2(8, 4));
    EXPECT_EQ(pictures.find("test/halves/right")->designSize(), glm::vec2(4, 4));

    add(DrawCommand::Kind::Rect, "", {300, 300});
    draw();  // a frame that draws nothing from the page leaves it undecoded
    EXPECT_FALSE(isMissing("picture test/cut short"));

    add(DrawCommand::Kind::Image, "test/halves/right", {0, 0});
    add(DrawCommand::Kind::Image, "test/halves/left", {100, 0});
    add(DrawCommand::Kind::Image, "test/cut short", {200, 0});
    draw();
    draw();
    EXPECT_GT(at(20, 20).b, 200);
    EXPECT_LT(at(20, 20).r, 50);
    EXPECT_GT(at(120, 20).r, 200);
    EXPECT_LT(at(120, 20).b, 50);
    EXPECT_TRUE(isMissing("picture test/cut short"));
    EXPECT_EQ(std::count(missingList().begin(), missingList().end(), "picture test/cut short"), 1);
    EXPECT_EQ(at(220, 20), glm::ivec3(0));  // its room stays transparent
}

// A page keeps no pixels of its own once it is on the GPU: what is written to it later goes up as a patch,
// and the pages are read back when the GPU textures are dropped.
TEST_F(Sheets, PicturesAddedAfterTheUploadShowAndEveryPageOutlivesTheGpu) {
    ASSERT_TRUE(pictures.loadImageDataOnDraw("test/halves", halvesPng()));
    add(DrawCommand::Kind::Image, "test/halves", {0, 0});
    draw();
    // Green over blue, so that a page read back upside down shows.
    std::vector<uint8_t> greenPixels(4 * 4 * 4, 0);
    for (size_t i = 0; i < greenPixels.size(); i += 4) greenPixels[i + (i < 32 ? 1 : 2)] = greenPixels[i + 3] = 255;
    ASSERT_TRUE(pictures.addPixels("test/green", 4, 4, greenPixels.data()));
    ASSERT_EQ(pictures.find("test/green")->page, pictures.find("test/halves")->page);
    // A sheet too large to share a page gets one of its own, placed after the first page went up.
    std::vector<uint8_t> wide(size_t(1100) * 2 * 4, 255);
    ASSERT_TRUE(pictures.addPixels("test/wide", 1100, 2, wide.data()));
    add(DrawCommand::Kind::Image, "test/green", {100, 0});
    add(DrawCommand::Kind::Image, "test/wide", {200, 0});
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "uploaded" : "read back and uploaded again");
        draw();
        EXPECT_GT(at(10, 20).r, 200);
        EXPECT_GT(at(30, 20).b, 200);
        EXPECT_EQ(at(120, 8), glm::ivec3(0, 255, 0));
        EXPECT_EQ(at(120, 32), glm::ivec3(0, 0, 255));
        EXPECT_EQ(at(220, 20), glm::ivec3(255));
        pictures.releaseGpu();
    }
}

TEST_F(Sheets, ASheetOnItsOwnPageIsDecodedAgainAfterFramesThatDidNotDrawIt) {
    ASSERT_TRUE(pictures.loadImageDataOnDraw("test/wide halves", halvesPng(1100, 4)));
    add(DrawCommand::Kind::Image, "test/wide halves", {0, 0});
    draw();
    EXPECT_GT(at(10, 20).r, 200);
    EXPECT_GT(at(30, 20).b, 200);
    list.clear();
    add(DrawCommand::Kind::Rect, "", {300, 300});
    draw();
    for (uint64_t i = 0; i < TextureCache::kIdleFrames; ++i) pictures.endFrame();
    list.clear();
    add(DrawCommand::Kind::Image, "test/wide halves", {0, 0});
    draw();
    EXPECT_GT(at(10, 20).r, 200);
    EXPECT_GT(at(30, 20).b, 200);
    EXPECT_TRUE(missingList().empty());
}

// Only the rectangles of a large sheet that are looked up reach a page, and that a shared one: the sheet's
// own page is never drawn from.
TEST_F(Sheets, RectanglesOfALargeSheetGoToASharedPageWhenFirstLookedUp) {
    const std::string wide = halvesPng(1100, 4);
    ASSERT_TRUE(pictures.loadImageDataOnDraw("test/wide halves", wide, 2));
    ASSERT_TRUE(pictures.addRegion("test/wide halves/red", "test/wide halves", {0, 0, 8, 4}));
    ASSERT_TRUE(pictures.addRegion("test/wide halves/blue", "test/wide halves", {1000, 0, 100, 4}));
    ASSERT_TRUE(pictures.addRegion("test/wide halves/blue/end", "test/wide halves/blue", {96, 0, 4, 4}));
    EXPECT_FALSE(pictures.addRegion("test/wide halves/past", "test/wide halves/blue", {98, 0, 4, 4}));
    EXPECT_TRUE(pictures.has("test/wide halves/blue/end"));
    ASSERT_TRUE(pictures.loadImageDataOnDraw("test/wide cut short", wide.substr(0, 40)));
    ASSERT_TRUE(pictures.addRegion("test/wide cut short/corner", "test/wide cut short", {0, 0, 4, 4}));

    const Picture* red = pictures.find("test/wide halves/red");
    ASSERT_NE(red, nullptr);
    EXPECT_GE(pictures.whiteUv(red->page).x, 0);
    EXPECT_NE(red->page, pictures.find("test/wide halves")->page);
    EXPECT_EQ(red->designSize(), glm::vec2(4, 2));
    add(DrawCommand::Kind::Image, "test/wide halves/red", {0, 0});
    add(DrawCommand::Kind::Image, "test/wide halves/blue/end", {100, 0});
    add(DrawCommand::Kind::Image, "test/wide cut short/corner", {200, 0});
    draw();
    EXPECT_EQ(at(20, 20), glm::ivec3(255, 0, 0));
    EXPECT_EQ(at(120, 20), glm::ivec3(0, 0, 255));
    EXPECT_EQ(at(220, 20), glm::ivec3(0));
    EXPECT_TRUE(isMissing("picture test/wide cut short"));
    EXPECT_EQ(std::count(missingList().begin(), missingList().end(), "picture test/wide cut short"), 1);

    // Looked up once the decoded sheet has gone: it is decoded again.
    for (uint64_t i = 0; i <= TextureCache::kSheetFrames; ++i) pictures.endFrame();
    add(DrawCommand::Kind::Image, "test/wide halves/blue", {300, 0});
    draw();
    EXPECT_EQ(at(320, 20), glm::ivec3(0, 0, 255));
    EXPECT_EQ(at(20, 20), glm::ivec3(255, 0, 0));
}

// Sheets decoded past what is kept from one frame to the next: each still gives its rectangles right, within
// the frame that decoded them all and after the ones used longest ago were let go.
TEST_F(Sheets, SheetsPastWhatIsKeptStillGiveTheirRectangles) {
    // Three sheets of about half the kept bytes each, so that no two of them stay from one frame to the next.
    const int width = 1100, height = int(TextureCache::kSheetBytes / 2 / 4 / width) + 1;
    const std::string sheet = halvesPng(width, height);
    const std::string names[] = {"test/a", "test/b", "test/c"};
    for (const std::string& name : names) {
        ASSERT_TRUE(pictures.loadImageDataOnDraw(name, sheet));
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(pictures.addRegion(name + "/" + std::to_string(i), name, {i % 2 ? width - 8 : 0, i * 8, 8, 8}));
    }
    draw();
    // As a screen that is opening: one more rectangle of every sheet each frame.
    for (int i = 0; i < 4; ++i) {
        for (const std::string& name : names) {
            const Picture* picture = pictures.find(name + "/" + std::to_string(i));
            ASSERT_NE(picture, nullptr);
            pictures.pageTexture(picture->page);
        }
        pictures.endFrame();
    }
    for (int n = 0; n < 3; ++n)
        for (int i = 0; i < 4; ++i)
            add(DrawCommand::Kind::Image, names[n] + "/" + std::to_string(i), {float(i * 50), float(n * 50)});
    draw();
    for (int n = 0; n < 3; ++n)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(at(i * 50 + 20, n * 50 + 20), (i % 2 ? glm::ivec3(0, 0, 255) : glm::ivec3(255, 0, 0)))
                << names[n] << "/" << i;
    EXPECT_TRUE(missingList().empty());
}

TEST_F(Sheets, BytesThatAreNoPngAreDecodedAtOnce) {
    EXPECT_FALSE(pictures.loadImageDataOnDraw("test/no picture", "not a picture"));
    EXPECT_TRUE(isMissing("picture test/no picture"));
    EXPECT_FALSE(pictures.has("test/no picture"));
}

}  // namespace
}  // namespace platform::render
