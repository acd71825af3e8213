// The sample screen drawn by the real renderer, offscreen, compared with the committed picture of it.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include "platform/core/missing.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_rendering.h"
#include "sample_screen.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

constexpr int kChannelTolerance = 24;            // per channel, out of 255: antialiasing may differ a little
constexpr double kDifferingShareAllowed = 0.01;  // of all pixels

// Read from the source tree, so the test compares with the picture kept beside the code.
const std::string kReference = std::string(EATERY_SOURCE_DIR) + "/tests/data/ui_sample/reference.png";
const std::string kDocsPicture = std::string(EATERY_SOURCE_DIR) + "/docs/ui_sample.png";

}  // namespace

// Compares pixel by pixel but allows small differences twice: in the strength of a channel and in
// the share of pixels that differ.
TEST(UiSampleShot, LooksLikeTheCommittedPicture) {
    UiFixture f;
    auto& renderer = f.engine.system<render::Renderer>();
    // Joins the interface to the renderer before the screen opens, so its frames are really drawn.
    ui::connectToRenderer(f.ui, renderer);
    ASSERT_TRUE(openSampleScreen());
    // The pop-in has to be over, or the picture would catch the panel at a passing scale.
    f.frames(30);
    // Saved before the comparison, so the picture can be looked at when the test fails.
    ASSERT_TRUE(renderer.shot(std::string(EATERY_CONTENT_DIR) + "/../ui_sample_shot.png")) << renderer.error();
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer.capture(rgba, w, h)) << renderer.error();
    // Each missing thing is its own failure and the comparison still runs.
    for (auto& m : missingList()) ADD_FAILURE() << "missing: " << m;

    SDL_Surface* loaded = IMG_Load(kReference.c_str());
    ASSERT_TRUE(loaded) << "no reference picture at " << kReference;
    // A loaded file may have any pixel layout. On a little-endian machine this format is R, G, B,
    // A in memory, the same order as the captured bytes.
    SDL_Surface* ref = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    // The loop walks both pictures with one width and height, so the sizes must agree before it
    // starts.
    ASSERT_EQ(ref->w, w);
    ASSERT_EQ(ref->h, h);
    std::size_t differing = 0;
    for (int y = 0; y < h; ++y) {
        // Rows of a surface may be padded, so they are found by pitch, while the captured rows
        // follow each other without a gap.
        auto* row = static_cast<const uint8_t*>(ref->pixels) + y * ref->pitch;
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(row[x * 4 + c]) - int(rgba[std::size_t(y * w + x) * 4 + c])) > kChannelTolerance) {
                    // A pixel counts once, however many of its channels differ. Alpha is not
                    // compared, and a difference of exactly 24 still passes.
                    ++differing;
                    break;
                }
    }
    SDL_FreeSurface(ref);
    // For 1000 x 1000 pixels, up to 10000 may differ. The product is taken in double so it cannot
    // overflow an int.
    EXPECT_LE(double(differing) / (double(w) * h), kDifferingShareAllowed) << differing << " pixels differ";
}
