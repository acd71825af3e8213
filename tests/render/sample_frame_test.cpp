// The renderer draws the scene under the UI and reads it back, offscreen, as a player would see it.

#include <gtest/gtest.h>

#include "platform/core/missing.h"
#include "platform/render/renderer.h"
#include "render/sample_street.h"

using namespace platform;
using namespace platform::render;

TEST(SampleFrame, DrawsTheStreetUnderTheUiIntoAPicture) {
    Engine engine{sample::sampleHost()};
    sample::buildStreet(engine);
    auto& renderer = engine.system<Renderer>();
    renderer.setUiSource([&](DrawList& list) { list = sample::sampleUi(engine); });
    engine.step(1.0 / 60);
    const std::string file = std::string(EATERY_SOURCE_DIR) + "/docs/render_sample.png";
    ASSERT_TRUE(renderer.shot(file)) << renderer.error();
    EXPECT_GT(renderer.stats().drawCalls, 10);
    EXPECT_GT(renderer.stats().triangles, 1000);
    for (auto& m : missingList()) ADD_FAILURE() << "missing: " << m;
}
