// Effects hosted in graphs: drawn by the real renderer in the UI's order at their graph, read back pixel by
// pixel.

#include <gtest/gtest.h>

#include "platform/fx/particle_emitter.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/graph.h"
#include "platform/ui/ui_rendering.h"
#include "ui_fixture.h"

using namespace platform;

namespace {

// Joins the test base with the UI fixture, so each test has its own engine, renderer and node
// tree. Tests add nodes to the layer, call draw() and then read colours with at().
struct EffectsInUi : ::testing::Test, UiFixture {
    render::Renderer& renderer = engine.system<render::Renderer>();
    Ref<ui::Component> layer;
    std::vector<uint8_t> px;
    int w = 0, h = 0;

    void SetUp() override {
        renderer.lighting().background = {0, 0, 0, 1};
        ui::connectToRenderer(ui, renderer);
        layer = add<ui::Component>({0, 0, 576, 1024});
        // The blue backdrop is the layer's first child. Effects are judged against it, and the
        // ordering test counts on it holding index 0.
        rect({0, 0, 576, 1024}, {0, 0, 1, 1});
    }
    Ref<ui::Graph> rect(glm::vec4 at, glm::vec4 color) {
        auto g = add<ui::Graph>(at, layer);
        g->setShape(ui::Graph::Shape::Rect);
        g->setFillColor(color);
        return g;
    }
    /// A graph at the point showing one still square of colour, `size` world units wide, that never fades.
    Ref<ui::Graph> square(glm::vec2 at, const char* color, bool additive = false, float size = 0.4f,
                          glm::vec2 inGraph = {0, 0}) {
        auto object = engine.scene().create("square");
        auto e = object->addComponent<fx::ParticleEmitter>();
        e->loop = false;
        // No steady rate and a burst of one give a single particle. Equal minimum and maximum
        // values, zero speed and a 100 s life keep it the same in every picture a test takes.
        e->rate = 0;
        e->burst = 1;
        e->lifetimeMin = e->lifetimeMax = 100;
        e->speedMin = e->speedMax = 0;
        e->startSize = e->endSize = size;
        e->startColor = e->endColor = color;
        e->additive = additive;
        // The graph has no size, so its position is the very point where the effect stands,
        // shifted by inGraph if given.
        auto g = add<ui::Graph>({at.x, at.y, 0, 0}, layer);
        g->hostObject(object, inGraph);
        return g;
    }
    void draw() {
        // A frame runs before the capture so that the picture follows what the test has just
        // changed.
        frames(1);
        ASSERT_TRUE(renderer.capture(px, w, h)) << renderer.error();
    }
    glm::ivec3 at(const Ref<ui::Node>& parentOf, glm::vec2 local) const {
        glm::vec2 s = parentOf->localToGlobal(local);
        // Four bytes per pixel, rows from the top: in a picture 576 wide, point (100, 200) starts
        // at byte (200 * 576 + 100) * 4 = 461200. Call draw() first, as px is empty until then,
        // and keep the point inside the picture.
        const uint8_t* p = px.data() + (size_t(s.y) * size_t(w) + size_t(s.x)) * 4;
        return {p[0], p[1], p[2]};
    }
    glm::ivec3 at(glm::vec2 local) const { return at(layer, local); }
    static bool is(glm::ivec3 c, glm::ivec3 want) {
        // Each channel must be less than 40 away, so (220, 30, 0) passes for red while (215, 0, 0)
        // does not.
        return glm::all(glm::lessThan(glm::abs(c - want), glm::ivec3(40)));
    }
    // The particle is a soft dot: red wins over the blue under it inside its radius only.
    static bool reddish(glm::ivec3 c) { return c.r > c.b; }
};

// Magenta is what additive red gives over the blue backdrop.
const glm::ivec3 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kMagenta{255, 0, 255};

}  // namespace

TEST_F(EffectsInUi, AnEffectIsDrawnAtItsGraphOverTheNodesBeforeItUnderThoseAfterAndMovesWithIt) {
    auto red = square({100, 200}, "#FF0000");
    auto hidden = square({300, 600}, "#FF0000");
    auto glow = square({100, 800}, "#FF0000", true);
    // Added after the squares and covering (300, 600), so it must hide the one there.
    rect({250, 550, 100, 100}, {0, 1, 0, 1});
    draw();
    EXPECT_TRUE(is(at({100, 200}), kRed)) << "over the blue before it";
    // A width of 40 means a radius of 20: 6 units out is still inside the dot, 25 units out is
    // backdrop.
    EXPECT_TRUE(reddish(at({100 + 6, 200}))) << "40 units wide for 0.4 of the world";
    EXPECT_TRUE(is(at({100 + 25, 200}), kBlue));
    EXPECT_TRUE(is(at({100, 200 + 25}), kBlue));
    EXPECT_TRUE(is(at({300, 600}), kGreen)) << "under the green after it";
    EXPECT_TRUE(is(at({100, 800}), kMagenta)) << "additive light adds to what is under it";

    // The offset puts the dot at (150 + 50, 400 + 30) = (200, 430), which leaves the graph's own
    // point blue.
    auto inside = square({150, 400}, "#FF0000", false, 0.4f, {50, 30});
    // At double scale the radius grows from 20 to 40, so the probes move out as well: 12 is inside
    // and 45 is outside.
    red->setPosition({400, 300});
    red->setScale({2, 2});
    draw();
    EXPECT_TRUE(is(at({200, 430}), kRed)) << "where the graph says it stands";
    EXPECT_TRUE(is(at({150, 400}), kBlue));
    EXPECT_TRUE(is(at({400, 300}), kRed));
    EXPECT_TRUE(reddish(at({400 + 12, 300}))) << "scaled with its graph";
    EXPECT_TRUE(is(at({400 + 45, 300}), kBlue));
    EXPECT_TRUE(is(at({100, 200}), kBlue)) << "nothing left behind";
    (void)hidden;
    (void)glow;
    (void)inside;
}

TEST_F(EffectsInUi, OrdersSortTheEffectsInTheirPlacesAndEachEndsWithTheOther) {
    // Both effects share one point, so the colour there tells which is on top. The yellow node
    // lies far from it and is there for its place in the child list.
    auto red = square({200, 300}, "#FF0000");
    auto between = rect({0, 900, 10, 10}, {1, 1, 0, 1});
    auto green = square({200, 300}, "#00FF00");
    draw();
    EXPECT_TRUE(is(at({200, 300}), kGreen)) << "the later one on top while their orders are equal";

    // The children were backdrop, red, yellow, green. Raising red's order swaps the two effects
    // between the places they already held, 1 and 3, and leaves yellow at 2.
    red->setHostOrder(3000);
    draw();
    EXPECT_TRUE(is(at({200, 300}), kRed)) << "the higher order on top";
    ASSERT_EQ(layer->numChildren(), 4u);
    EXPECT_EQ(layer->childAt(1), Ref<ui::Node>(green));
    EXPECT_EQ(layer->childAt(2), Ref<ui::Node>(between)) << "the other nodes keep their places";
    EXPECT_EQ(layer->childAt(3), Ref<ui::Node>(red));
    EXPECT_EQ(ui::Graph::hostOf(*red->hostedObject()), red);

    auto redObject = red->hostedObject();
    // The lifetime link is tested both ways: here the object is destroyed and the graph must
    // follow, further down the graph is disposed and the object must follow.
    engine.scene().destroy(redObject);
    EXPECT_FALSE(red) << "the graph goes with its object";
    draw();
    EXPECT_TRUE(is(at({200, 300}), kGreen));

    // Taken before the disposal, since the graph can no longer be asked for its object afterwards.
    auto greenObject = green->hostedObject();
    green->dispose();
    EXPECT_FALSE(greenObject) << "the object goes with its graph";
    draw();
    EXPECT_TRUE(is(at({200, 300}), kBlue));
}
