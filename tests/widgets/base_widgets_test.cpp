// The base widgets: a registered item becomes the game's class wherever a package holds it, and the
// press feedback swells a button only while a press is on it.

#include <gtest/gtest.h>

#include "framework/input/custom_mask_loader.h"
#include "framework/input/scale_button.h"
#include "widget_fixture.h"

using platform::TouchPhase;
namespace ui = platform::ui;

struct BaseWidgets : WidgetScreens {
    platform::Ref<ui::Component> button() {
        auto b = ui.packages().build("ui://kit/Button");
        b->setPosition({100, 100});
        ui.root()->addChild(b);
        return b;
    }
    glm::vec2 outside{500, 900};
};

TEST_F(BaseWidgets, ARegisteredItemIsBuiltAsTheGameClassWithItsNodesBound) {
    auto built = platform::refCast<CustomMaskLoader>(ui.packages().build(CustomMaskLoader::kAddress));
    ASSERT_TRUE(built);
    ASSERT_TRUE(built->canvas);
    built->setTexture({"ui://main/stick_knob", {40, 40}, {}});
    ASSERT_TRUE(built->canvas->picture());
    EXPECT_EQ(built->canvas->picture()->name, "ui://main/stick_knob");
}

TEST_F(BaseWidgets, APressSwellsTheButtonOnceAndARollOutOrReleaseBringsItBack) {
    auto node = button();
    auto feedback = ScaleButton::attach(node);
    EXPECT_EQ(feedback->guiNode(), platform::Ref<ui::Node>(node));

    // A finger that only passes over the button leaves it as it is.
    node->setScale({2, 2});
    touch(TouchPhase::Down, outside);
    touch(TouchPhase::Move, centreOf(node));
    touch(TouchPhase::Move, outside);
    touch(TouchPhase::Up, outside);
    game.seconds(0.2);
    EXPECT_EQ(node->scale(), glm::vec2(2, 2));
    EXPECT_FALSE(feedback->bTouchBegin);
    node->setScale({1, 1});

    // Press, roll out, release: up once, back once.
    touch(TouchPhase::Down, centreOf(node));
    game.seconds(0.2);
    EXPECT_TRUE(feedback->bTouchBegin);
    EXPECT_NEAR(node->scale().x, ScaleButton::kPressedScale, 1e-4);
    touch(TouchPhase::Move, outside);
    EXPECT_FALSE(feedback->bTouchBegin);
    game.seconds(0.2);
    EXPECT_NEAR(node->scale().x, 1, 1e-4);
    touch(TouchPhase::Up, outside);
    game.seconds(0.2);
    EXPECT_NEAR(node->scale().x, 1, 1e-4);

    // Without the tween the node keeps its size, but presses are still followed.
    feedback->bTween = false;
    touch(TouchPhase::Down, centreOf(node));
    EXPECT_TRUE(feedback->bTouchBegin);
    game.seconds(0.2);
    EXPECT_EQ(node->scale(), glm::vec2(1, 1));
    touch(TouchPhase::Up, centreOf(node));
    EXPECT_FALSE(feedback->bTouchBegin);

    // One without a node reads zero and ignores writes.
    auto bare = ScaleButton::attach({});
    bare->setAlpha(0.5f);
    bare->setVisible(true);
    EXPECT_EQ(bare->alpha(), 0);
    EXPECT_FALSE(bare->visible());
}
