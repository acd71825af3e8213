/*
 * Opens the complete sample screen and works its widgets by touch, as a player would. The fixture
 * builds the screen and runs it until the pop-in is over; a helper then turns a node's path into
 * the point to tap. The touch test is one long sequence on the same screen, so each step starts
 * from the state the previous one left, such as the drop-down being closed again before the text
 * input is tapped.
 */
#include <gtest/gtest.h>

#include "platform/core/missing.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controller.h"
#include "platform/ui/list.h"
#include "platform/ui/node_query.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "sample_screen.h"
#include "ui_fixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

struct SampleFixture : UiFixture {
    Ref<Component> screen;
    SampleFixture() {
        // The lambda runs only when the expectation fails, since the message is not evaluated
        // otherwise.
        EXPECT_TRUE(samplePackages().ok) << [] {
            std::string all;
            for (auto& e : samplePackages().errors) all += e + "\n";
            return all;
        }();
        screen = openSampleScreen();
        // Lets the pop-in reach its final scale; before that the nodes' screen rectangles are
        // still changing.
        frames(30);
    }
    // Looks under the root first and then in the overlay, where the open drop-down is found.
    // Exactly one match is wanted, so that a tap cannot silently go to a namesake.
    glm::vec2 centre(const std::string& path) {
        auto found = findByPath(*ui.root(), path);
        if (found.empty()) found = findByPath(*ui.overlay(), path);
        EXPECT_EQ(found.size(), 1u) << path;
        // The rectangle is x, y, width, height: {100, 200, 40, 20} gives the point 120, 210. With
        // no match, at(0) throws and ends the test instead of reading past the end.
        auto r = screenRect(*found.at(0));
        return glm::vec2(r.x, r.y) + glm::vec2(r.z, r.w) * 0.5f;
    }
};

}  // namespace

TEST(UiSampleScreen, BuildsEveryWidgetWithNothingMissing) {
    SampleFixture f;
    ASSERT_TRUE(f.screen);
    // Calling front() is fine here, because the message is evaluated only when the list is not
    // empty.
    EXPECT_TRUE(missingList().empty()) << missingList().front();
    auto list = f.screen->findChildAs<List>("goods");
    ASSERT_TRUE(list);
    // Three of the six goods fit the view.
    EXPECT_EQ(list->numChildren(), 3u) << "a virtual list holds only the rows in view";
    EXPECT_EQ(f.screen->findChild("panel")->scale(), glm::vec2(1, 1)) << "the pop-in has finished";
}

TEST(UiSampleScreen, TabsComboInputAndSliderWorkByTouch) {
    SampleFixture f;
    auto tab = f.screen->controller("tab");
    f.tap(f.centre("tabStaff"));
    EXPECT_EQ(tab->selectedPage(), "staff");
    EXPECT_FALSE(f.screen->findChild("goods")->shown());
    EXPECT_TRUE(f.screen->findChild("comingSoon")->shown());

    // Checked first with the drop-down closed, so that the refusal further down can only come from
    // opening it.
    auto check = checkTap(f.ui, *f.screen->findChild("watch"));
    EXPECT_TRUE(check.ok) << check.why;
    auto combo = f.screen->findChildAs<ComboBox>("language");
    f.tap(f.centre("language"));
    ASSERT_TRUE(combo->open());
    auto covered = checkTap(f.ui, *f.screen->findChild("watch"));
    EXPECT_FALSE(covered.ok) << "the drop-down's shield covers the screen";
    EXPECT_NE(covered.why.find("covered by dropdown"), std::string::npos) << covered.why;
    // The items live in the overlay, so this path is found by the second search in centre().
    f.tap(f.centre("dropdown/item1"));
    EXPECT_EQ(combo->value(), "English");
    EXPECT_FALSE(combo->open());

    // The tap gives the input focus, which has to happen before text is sent.
    f.tap(f.centre("code/input"));
    EXPECT_TRUE(f.engine.input().textInputActive());
    f.engine.input().text("BBQ2026");
    f.frames(1);
    EXPECT_EQ(f.screen->findChildAs<TextInput>("input")->text(), "BBQ2026");

    auto volume = f.screen->findChildAs<Slider>("volume");
    auto r = screenRect(*volume);
    // The press alone must take focus from the text input, before any move or release.
    f.touch(TouchPhase::Down, {r.x + r.z * 0.5f, r.y + r.w * 0.5f});
    EXPECT_FALSE(f.engine.input().textInputActive()) << "touching elsewhere lets go of focus";
    // A quarter of the way along the slider stands for 25; the tolerance of 1 leaves room for
    // rounding and for the ends of the track.
    f.touch(TouchPhase::Move, {r.x + r.z * 0.25f, r.y + r.w * 0.5f});
    f.touch(TouchPhase::Up, {r.x + r.z * 0.25f, r.y + r.w * 0.5f});
    EXPECT_NEAR(volume->value(), 25, 1);

    f.screen->findChild("watch")->setVisible(false);
    EXPECT_EQ(checkTap(f.ui, *f.screen->findChild("watch")).why, "hidden");
}
