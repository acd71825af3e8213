// The interface helpers as a screen uses them: one callback for all of a node's touches, the hit test that
// tells a release inside from one outside, the curved flights, and a node drawn into a picture.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/obj_extentions.h"
#include "framework/ui/tools_ui.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/tween/ease.h"
#include "platform/ui/graph.h"
#include "platform/ui/loader.h"
#include "support/fake_asset_source.h"
#include "support/game.h"
#include "ui_fixture.h"

using namespace platform;
namespace ui = platform::ui;

namespace {

/// What a registration's callback saw, one line an event, and how the flags stood after it.
struct TouchLog {
    std::vector<std::string> events;
    // A pointer and not a copy, so a test can see how the flags stand after the callback has
    // returned.
    QZTouchEventContext* last = nullptr;

    // The callback writes into this log, so the log must stay in place while a registration can
    // still call it.
    QZTouchCallback callback() {
        return [this](QZTouchEventContext& c) {
            last = &c;
            std::string e = c.bBegin ? "begin" : c.bMove ? "move" : c.bEnd ? "end" : c.bCancel ? "cancel" : "";
            // A click wins over the other flags, so a full tap reads as begin, end, click.
            if (c.bClick) e = "click";
            // Coordinates are cut to whole numbers, which keeps the expected lines short and
            // exact.
            e += " " + std::to_string(int(c.curPos.x)) + "," + std::to_string(int(c.curPos.y));
            e += " from " + std::to_string(int(c.startPos.x)) + "," + std::to_string(int(c.startPos.y));
            if (c.bTouch) e += " touching";
            events.push_back(e);
        };
    }
};

Ref<ui::Graph> box(UiFixture& f, glm::vec4 rect, glm::vec4 colour = {1, 1, 1, 1}, Ref<ui::Component> parent = {}) {
    auto g = f.add<ui::Graph>(rect, parent);
    g->setShape(ui::Graph::Shape::Rect);
    g->setFillColor(colour);
    return g;
}

/// The bytes of a small PNG file, as a bundle holds them.
std::string pngBytes(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 228, 87, 46, 255));
    // The memory stream cannot grow, so this is the upper limit for the encoded file; it is cut to
    // the real length below.
    std::string bytes(64 * 1024, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    // The 0 leaves the stream open, because its position afterwards is the length of the file.
    IMG_SavePNG_RW(surface, out, 0);
    bytes.resize(std::size_t(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

}  // namespace

TEST(LoadFromAA, ShowsThePictureAtAnAddressOnceItArrivesAndIgnoresMissingOnesAndGoneLoaders) {
    UiFixture f;
    // The fake source holds requests back until answerAll, which lets the test look at the loaders
    // while the loads are still pending.
    auto source = FakeAssetSource::install();
    const std::string icon = "Assets/Game/res/food/icon_1101.png";
    std::string error;
    // The cast gives null when nothing was made or when it is not a texture; the error text then
    // explains the failure.
    auto texture = std::dynamic_pointer_cast<TextureAsset>(AssetFactory::make(icon, "png", pngBytes(12, 8), error));
    ASSERT_TRUE(texture) << error;
    source->put(icon, texture);

    auto shown = f.add<ui::Loader>({0, 0, 0, 0});
    auto missing = f.add<ui::Loader>({0, 0, 0, 0});
    auto gone = f.add<ui::Loader>({0, 0, 0, 0});
    // The loader starts with no size, so 12 x 8 can only come from the picture.
    shown->setAutoSize(true);
    ObjExtentions::loadFromAA(shown, icon);
    ObjExtentions::loadFromAA(missing, "Assets/Game/res/food/none.png");
    ObjExtentions::loadFromAA(gone, icon);
    ObjExtentions::loadFromAA(missing, "");
    // Three calls carry an address, but two of them share the icon, so the source sees two
    // requests.
    EXPECT_EQ(source->requests.size(), 2u) << "one load an address, none for an empty one";
    EXPECT_FALSE(shown->picture());
    // Disposed while its load is pending, so the answer arrives for a node that is gone.
    gone->dispose();
    source->answerAll();

    ASSERT_TRUE(shown->picture());
    EXPECT_EQ(shown->picture()->name, icon);
    EXPECT_EQ(shown->size(), glm::vec2(12, 8));
    // The picture is also known to the renderer under its address, which drawing needs.
    EXPECT_TRUE(f.engine.system<render::Renderer>().pictures().has(icon));
    EXPECT_FALSE(missing->picture());
}

TEST(RegisterTouch, ReplacesTheNodesListenersAndTellsAReleaseOutsideFromOneInside) {
    UiFixture f;
    auto pad = box(f, {100, 100, 100, 100});
    Counter earlier;
    // Both listeners are there to be replaced: the count must still be 0 after a drag and a tap.
    pad->onClick().add(earlier.fn());
    pad->onTouchBegin().add(earlier.fn());
    TouchLog log;
    ToolsUI::registerTouch(pad, log.callback());

    f.touch(TouchPhase::Down, {150, 150});
    f.touch(TouchPhase::Move, {400, 400});  // captured: moves keep coming outside the node
    // Released outside the pad, so this is a cancel and no click follows.
    f.touch(TouchPhase::Up, {400, 400});
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"begin 150,150 from 150,150 touching", "move 400,400 from 150,150 touching",
                                        "cancel 400,400 from 150,150 touching"}));
    ASSERT_TRUE(log.last);
    EXPECT_FALSE(log.last->bCancel || log.last->bEnd || log.last->bTouch) << "the flags last only their callback";

    log.events.clear();
    // The pad covers 100 to 200 on both axes and its far edge is included.
    f.tap({200, 200});  // the bottom-right corner counts as inside
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"begin 200,200 from 200,200 touching", "end 200,200 from 200,200 touching",
                                        "click 200,200 from 200,200"}));
    EXPECT_EQ(earlier.count, 0);

    // A second registration takes over; the first context is fed no more, and a disposed node feeds none.
    TouchLog second;
    // The first log is cleared and must stay empty, while the second gets the three events of one
    // tap.
    ToolsUI::registerTouch(pad, second.callback());
    log.events.clear();
    f.tap({150, 150});
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(second.events.size(), 3u);
    pad->dispose();
    // Neither a disposed node nor an empty reference may be hooked up, so the second log stays at
    // three events.
    ToolsUI::registerTouch(pad, second.callback());
    ToolsUI::registerTouch({}, second.callback());
    f.tap({150, 150});
    EXPECT_EQ(second.events.size(), 3u);
}

// The points are in pixels while the boxes are in units, so every expected edge is doubled.
TEST(RegisterTouch, TheHitTestTakesScreenPixelsOnAScaledRootAndFollowsThePivot) {
    UiFixture f;
    f.engine.setScreen({1152, 2048});  // two pixels a unit
    // The new screen size takes effect on the interface only once the scale is worked out again.
    f.ui.updateScale();
    // Covers 100 to 150 units, which is 200 to 300 pixels: 300 is still inside and 302 is outside.
    auto plain = box(f, {100, 100, 50, 50});
    auto centred = box(f, {300, 300, 50, 50});
    // With the pivot in the middle the box covers 275 to 325 units, or 550 to 650 pixels, so 552
    // is inside while 548 and 651 are not. Measured from its corner it would start at 600.
    centred->setPivot({0.5f, 0.5f}, true);  // placed by its centre
    struct Case {
        Ref<ui::Graph> node;
        glm::vec2 pixel;
        bool inside;
    };
    for (auto c : {Case{plain, {200, 200}, true}, Case{plain, {300, 300}, true}, Case{plain, {302, 250}, false},
                   Case{plain, {150, 250}, false}, Case{centred, {600, 600}, true}, Case{centred, {552, 552}, true},
                   Case{centred, {548, 600}, false}, Case{centred, {651, 600}, false}})
        EXPECT_EQ(ToolsUI::isContainGPosPane(c.node, c.pixel), c.inside) << c.pixel.x << "," << c.pixel.y;
    plain->dispose();
    EXPECT_FALSE(ToolsUI::isContainGPosPane(plain, {200, 200}));
}

TEST(BezierFlights, TheFirstStepLandsOnTheFirstSampleAndTheLastOnTheEnd) {
    UiFixture f;
    glm::vec3 start{0, 0, 0}, ctrl{100, 200, 0}, end{200, 0, 0};
    // The same points and sample count as the flight below, so its first sample is where the
    // flight should first land.
    auto path = BezierUtil::GetBezier2Path(start, ctrl, end, 10);
    std::vector<glm::vec3> seen;
    ToolsUI::createBezier(
        1, start, ctrl, end, [&](glm::vec3 p) { seen.push_back(p); }, 10)
        .ease(tween::Ease::Linear);
    f.frames(1);
    ASSERT_FALSE(seen.empty());
    // Compares distances, not equality: the first reported point must be nearer to the first
    // sample than to the start.
    EXPECT_LT(glm::distance(seen.front(), path.front()), glm::distance(seen.front(), start));
    // Runs past the flight's one second, so its last report has to be the end point exactly.
    f.seconds(1.1);
    EXPECT_EQ(seen.back(), end);
}

TEST(BezierFlights, TheRandomArcBendsToEitherSideByTheDistanceTimesTheRate) {
    UiFixture f;
    glm::vec3 from{0, 0, 10}, to{300, 400, 20};
    bool left = false, right = false;
    // The side is random. If both are equally likely, forty tries all falling on one side has a
    // chance of 2 in 2^40.
    for (int i = 0; i < 40; ++i) {
        glm::vec3 c = ToolsUI::randomControlPoint(from, to, 0.3f);
        // The distance includes z: the square root of 300² + 400² + 10² is about 500.1, and times
        // 0.3 that is 150.03. Leaving z out would give 150, which the tolerance of 0.01 rejects.
        EXPECT_NEAR(glm::distance(glm::vec2(c), glm::vec2(150, 200)), glm::distance(from, to) * 0.3f, 0.01f);
        // The height follows the rate as well: 10 + (20 - 10) * 0.3 = 13.
        EXPECT_FLOAT_EQ(c.z, 13);
        // The sign of the cross product tells the side of the line. A control point at 30, 290
        // gives 300 * 290 - 400 * 30 = 75000, and its mirror image at 270, 110 gives -75000.
        float side = (to.x - from.x) * (c.y - from.y) - (to.y - from.y) * (c.x - from.x);
        (side > 0 ? left : right) = true;
    }
    EXPECT_TRUE(left && right);
}

TEST(DrawToTexture, WithoutTheStartUpObjectAnswersNothingAtOnce) {
    UiFixture f;
    // Without this flag a callback that is not called at all would pass unnoticed.
    bool answered = false;
    ToolsUI::drawToTexture(box(f, {0, 0, 10, 10}), 1, [&](std::optional<ui::PictureInfo> picture) {
        answered = true;
        EXPECT_FALSE(picture);
    });
    EXPECT_TRUE(answered);
}

TEST(DrawToTexture, DrawsTheNodeAsItStandsOnTheNextFrameAtTheGivenScale) {
    // The whole game is started here, unlike in the test above, because drawing a node into a
    // picture needs the start-up object.
    harness::Game game;
    game.step(2);
    auto& system = ui::UiSystem::current();
    auto layer = system.root();
    // A 40 x 20 card: red on its left half, blue on its right; the card itself is placed anywhere.
    auto card = ui::make<ui::Component>();
    card->setSize({40, 20});
    card->setPosition({300, 300});
    // Two halves of different colours show a mirrored or shifted picture, which a plain card would
    // hide.
    for (auto [x, colour] : {std::pair{0.0f, glm::vec4(1, 0, 0, 1)}, std::pair{20.0f, glm::vec4(0, 0, 1, 1)}}) {
        auto half = ui::make<ui::Graph>();
        half->setShape(ui::Graph::Shape::Rect);
        half->setFillColor(colour);
        half->setPosition({x, 0});
        half->setSize({20, 20});
        card->addChild(half);
    }
    layer->addChild(card);

    std::optional<ui::PictureInfo> drawn;
    int answers = 0;
    // Counting the answers also catches a callback that is called twice.
    ToolsUI::drawToTexture(card, 2, [&](std::optional<ui::PictureInfo> picture) {
        ++answers;
        drawn = std::move(picture);
    });
    EXPECT_EQ(answers, 0) << "the picture is taken on the next frame";
    game.step(1);
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(drawn);
    // The size stays in units, 40 x 20, although the picture was drawn at scale 2.
    EXPECT_EQ(drawn->size, glm::vec2(40, 20));
    // With the card gone, the pixels read below can only come from the picture, which must not
    // depend on the node any more.
    card->dispose();

    // Shown in a loader at the top left, the picture looks like the card.
    auto shown = ui::make<ui::Loader>();
    shown->showPicture(*drawn);
    layer->addChild(shown);
    game.step(1);
    auto& renderer = game.engine().system<render::Renderer>();
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer.capture(rgba, w, h)) << renderer.error();
    float px = system.contentScale();
    auto pixel = [&](glm::vec2 at) {
        // Row times width plus column, four bytes a pixel. Each coordinate is cut to a whole pixel
        // before the multiplication, since a fraction left in the row would shift the column. At
        // two pixels a unit and a width of 1152, the point 10, 10 gives (20 * 1152 + 20) * 4 =
        // 92240.
        auto i = (std::size_t(at.y * px) * std::size_t(w) + std::size_t(at.x * px)) * 4;
        return glm::ivec3(rgba[i], rgba[i + 1], rgba[i + 2]);
    };
    // Both points are the centres of their halves, away from the edges where colours may blend.
    EXPECT_EQ(pixel({10, 10}), glm::ivec3(255, 0, 0));
    EXPECT_EQ(pixel({30, 10}), glm::ivec3(0, 0, 255));

    // A node gone by the next frame gives nothing.
    auto gone = ui::make<ui::Component>();
    gone->setSize({10, 10});
    ToolsUI::drawToTexture(gone, 1, [&](std::optional<ui::PictureInfo> picture) {
        ++answers;
        EXPECT_FALSE(picture);
    });
    // Disposed between the request and the frame that would draw it; the callback must still be
    // answered, once and with nothing.
    gone->dispose();
    game.step(1);
    EXPECT_EQ(answers, 2);
}
