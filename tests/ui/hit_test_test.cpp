/*
 * Checks which node a touch finds and which handlers then hear of it. Some tests ask hitTest
 * directly after changing scale, flags, groups or screen size; others send touches through the
 * fixture and count the events that arrive. The boxes are rectangles placed so that each probed
 * point has one expected answer.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/graph.h"
#include "platform/ui/group.h"
#include "ui_fixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

// The rectangle is x, y, width, height, relative to the parent if one is given.
Ref<Graph> box(UiFixture& f, glm::vec4 rect, Ref<Component> parent = {}, std::string name = {}) {
    auto g = f.add<Graph>(rect, parent, std::move(name));
    g->setShape(Graph::Shape::Rect);
    return g;
}

}  // namespace

TEST(UiHitTest, AnEmptyContainerLetsTouchesThroughButAMaskAtOpacityZeroBlocks) {
    UiFixture f;
    auto panel = f.add<Component>({0, 0, 576, 1024});
    EXPECT_FALSE(f.ui.hitTest({100, 100})) << "nothing in the container: the touch goes to the scene";

    auto mask = box(f, {0, 0, 576, 1024}, panel, "mask");
    mask->setAlpha(0);
    EXPECT_EQ(f.ui.hitTest({100, 100}), Ref<Node>(mask));

    // Opacity plays no part in hit testing; the touchable flag is what lets the touch through.
    mask->setTouchable(false);
    EXPECT_FALSE(f.ui.hitTest({100, 100}));
}

TEST(UiHitTest, ScaleZeroIsUntappableAndSoAreItsChildren) {
    UiFixture f;
    auto holder = f.add<Component>({100, 100, 200, 200});
    auto inner = box(f, {0, 0, 200, 200}, holder);
    EXPECT_EQ(f.ui.hitTest({150, 150}), Ref<Node>(inner));

    holder->setScale({0, 0});
    // Probes the corner the holder collapses onto, the one point where a holder of no size might
    // still be found.
    EXPECT_FALSE(f.ui.hitTest({100, 100}));
    // One flat axis is enough: the point lies on the line that the holder shrinks to.
    holder->setScale({1, 0});
    EXPECT_FALSE(f.ui.hitTest({150, 100}));
    // The holder now covers 100 to 500, and 450 maps back to (450 - 100) / 2 = 175, inside the
    // inner box of 200.
    holder->setScale({2, 2});
    EXPECT_EQ(f.ui.hitTest({450, 450}), Ref<Node>(inner)) << "scaled about its top-left corner";
}

TEST(UiHitTest, AGroupHidesAndMovesItsMembersWhoKeepTheirOwnFlags) {
    UiFixture f;
    auto group = f.add<Group>({0, 0, 0, 0});
    auto a = box(f, {10, 10, 50, 50}, {}, "a");
    auto b = box(f, {100, 10, 50, 50}, {}, "b");
    a->setGroup(group);
    b->setGroup(group);
    b->setVisible(false);

    group->setVisible(false);
    EXPECT_FALSE(a->shown());
    EXPECT_FALSE(f.ui.hitTest({20, 20}));
    EXPECT_TRUE(a->visible()) << "the member's own flag is untouched";

    group->setVisible(true);
    EXPECT_TRUE(a->shown());
    EXPECT_FALSE(b->shown()) << "showing the group does not override a hidden member";

    // Members are not children of the group and keep their own coordinates, so a move of the group
    // is added to each: y 10 becomes 210.
    group->setPosition({0, 200});
    EXPECT_EQ(a->position(), glm::vec2(10, 210));
    EXPECT_EQ(f.ui.hitTest({20, 220}), Ref<Node>(a));
    EXPECT_FALSE(f.ui.hitTest({20, 20}));
}

TEST(UiHitTest, ClicksBubbleUntilStoppedAndNeedTheReleaseOverThePressedNode) {
    UiFixture f;
    auto outer = f.add<Component>({0, 0, 576, 1024});
    auto button = f.add<Button>({100, 100, 200, 100}, outer);
    auto other = box(f, {100, 400, 200, 100}, outer);
    Counter outerClicks, buttonClicks;
    outer->onClick().add(outerClicks.fn());
    button->onClick().add(buttonClicks.fn());

    f.tap({150, 150});
    EXPECT_EQ(buttonClicks.count, 1);
    EXPECT_EQ(outerClicks.count, 1) << "bubbles to the parent";

    // Added after the counting handler on the same button, which therefore still counts this tap;
    // what stops is the way up to the parent.
    button->onClick().add([](EventContext& ctx) { ctx.stopPropagation(); });
    f.tap({150, 150});
    EXPECT_EQ(buttonClicks.count, 2);
    EXPECT_EQ(outerClicks.count, 1) << "stopped at the button";

    f.touch(TouchPhase::Down, {150, 150});
    EXPECT_TRUE(button->pressed());
    // This point is over the other box, so the release finds a different node from the one
    // pressed.
    f.touch(TouchPhase::Move, {150, 450});
    EXPECT_FALSE(button->pressed()) << "rolled off the button";
    f.touch(TouchPhase::Up, {150, 450});
    EXPECT_EQ(buttonClicks.count, 2) << "released over another node: no click";
    (void)other;
}

TEST(UiHitTest, ACapturedTouchKeepsReportingOutsideTheNodeAndTouchesKeepTheirIds) {
    UiFixture f;
    auto pad = box(f, {0, 0, 200, 200});
    std::vector<std::pair<int, glm::vec2>> moves;
    int ends = 0;
    // Capturing at the start is what brings later moves to the pad, although (500, 800) is far
    // outside its 200 by 200.
    pad->onTouchBegin().add([](EventContext& ctx) { ctx.captureTouch(); });
    pad->onTouchMove().add([&](EventContext& ctx) { moves.push_back({ctx.touchId, ctx.position}); });
    pad->onTouchEnd().add([&](EventContext&) { ++ends; });

    f.touch(TouchPhase::Down, {50, 50}, 3);
    f.touch(TouchPhase::Down, {400, 400}, 4);  // a second finger on nothing
    f.touch(TouchPhase::Move, {500, 800}, 3);
    f.touch(TouchPhase::Move, {450, 450}, 4);
    f.touch(TouchPhase::Up, {500, 800}, 3);
    // One move, from touch 3. Touch 4 began off the pad and was never captured, so its move is not
    // reported there.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].first, 3);
    EXPECT_EQ(moves[0].second, glm::vec2(500, 800));
    EXPECT_EQ(ends, 1) << "the end reaches the captor far outside it";

    f.touch(TouchPhase::Down, {50, 50}, 5);
    // No Up is sent for touch 5; losing focus alone must end it by the next frame.
    f.engine.input().focus(false);
    f.frames(1);
    EXPECT_EQ(ends, 2) << "focus loss ends the touch";
}

TEST(UiHitTest, ContentIsScaledFromTheDesignSizeToTheScreen) {
    UiFixture f;
    f.engine.setScreen({1152, 2496});  // a long phone at twice the density
    f.ui.updateScale();
    // The scale is the smaller of the two ratios: 1152 / 576 = 2 against 2496 / 1024 = 2.44. The
    // root keeps the design width and grows in height to 2496 / 2 = 1248.
    EXPECT_FLOAT_EQ(f.ui.contentScale(), 2);
    EXPECT_EQ(f.ui.rootSize(), glm::vec2(576, 1248));
    auto b = box(f, {100, 1200, 50, 40});
    // Hit points are screen pixels: (220, 2420) is (110, 1210) in the root, below the design
    // height of 1024 yet still reachable.
    EXPECT_EQ(f.ui.hitTest({220, 2420}), Ref<Node>(b));
    EXPECT_EQ(b->localToGlobal(), glm::vec2(200, 2400));

    // On a wider screen the height decides: 1024 / 1024 = 1 is less than 768 / 576 = 1.33, so the
    // root grows in width.
    f.engine.setScreen({768, 1024});
    f.ui.updateScale();
    EXPECT_EQ(f.ui.rootSize(), glm::vec2(768, 1024));
}
