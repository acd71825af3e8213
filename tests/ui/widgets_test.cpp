/*
 * Checks text fields, loaders, buttons and graphs against a headless engine, one fresh UiFixture
 * per test. Nodes hang under the UI root; the tests then build a draw list and read its commands,
 * or tap through the input path and count what was accepted. Commands come in drawing order, so a
 * list index also tells what lies under what.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/graph.h"
#include "platform/ui/loader.h"
#include "platform/ui/text_field.h"
#include "ui_fixture.h"

using namespace platform;
using namespace platform::ui;

TEST(UiText, KnowsItsSizeAsSoonAsItsTextIsSetAndShowsMarkupAsItStands) {
    UiFixture f;
    auto t = f.ui.create<TextField>();
    render::TextStyle style;
    style.size = 30;
    t->setStyle(style);
    t->setText("今天");
    float two = t->width();
    EXPECT_GT(two, 40);
    EXPECT_GT(t->height(), 25);
    t->setText("今天营业");
    EXPECT_NEAR(t->width(), 2 * two, 4) << "no frame needed to know the new size";

    t->setText("[color=#ff0000]红[/color]");
    render::DrawList list;
    // Until here the field had no parent, so the sizes above were measured on a detached node.
    f.ui.root()->addChild(t);
    f.ui.buildDrawList(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].text, "[color=#ff0000]红[/color]") << "plain text: the tags are shown, not applied";
}

TEST(UiLoader, HandsOutsideAddressesToTheExternalLoaderOnly) {
    UiFixture f;
    std::vector<std::string> asked;
    f.ui.setExternalLoader([&](Ref<Loader> loader, const std::string& url) {
        asked.push_back(url);
        loader->showPicture({"web:" + url, {64, 32}, {}});
    });
    auto l = f.add<Loader>({0, 0, 128, 128});
    l->setUrl("https://cdn.example/icon.png");
    // The callback answers inside setUrl, so no frame is needed before the picture is there.
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_TRUE(l->picture());
    render::DrawList list;
    f.ui.buildDrawList(list);
    ASSERT_EQ(list.size(), 1u);
    // The 64 x 32 picture grows by min(128/64, 128/32) = 2 to 128 x 64, leaving (128 - 64) / 2 =
    // 32 above it.
    EXPECT_EQ(list[0].size, glm::vec2(128, 64)) << "scaled to fit, keeping its shape";
    EXPECT_EQ(list[0].origin, glm::vec2(0, 32)) << "centred";

    l->setUrl("");
    EXPECT_FALSE(l->picture());
    EXPECT_EQ(asked.size(), 1u);
}

TEST(UiButton, ADebouncedNodeAcceptsOneClickAnInterval) {
    UiFixture f;
    auto b = f.add<Button>({0, 0, 100, 100});
    b->clickDeltaTime = 0.5f;
    int accepted = 0;
    b->onClick().add([&](EventContext&) {
        if (b->acceptClick(f.engine.time())) ++accepted;
    });
    f.tap({50, 50});
    f.seconds(0.3);
    f.tap({50, 50});
    EXPECT_EQ(accepted, 1) << "0.3 s after the first";
    // The third tap comes about 0.6 s after the accepted one but 0.3 s after the refused one, so a
    // refused click must not restart the interval.
    f.seconds(0.3);
    f.tap({50, 50});
    EXPECT_EQ(accepted, 2);
}

TEST(UiGraph, ASlotFor3DContentIsDrawnInUiOrderAtItsPlace) {
    UiFixture f;
    auto under = f.add<Graph>({0, 0, 576, 1024});
    under->setShape(Graph::Shape::Rect);
    auto slot = f.add<Graph>({100, 200, 160, 160});
    slot->setScale({0.5f, 0.5f});
    int drawn = 0;
    slot->setCustomDraw([&](const render::DrawCommand&) { ++drawn; });
    auto over = f.add<Graph>({0, 0, 50, 50});
    over->setShape(Graph::Shape::Rect);

    render::DrawList list;
    f.ui.buildDrawList(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].kind, render::DrawCommand::Kind::Custom) << "between the nodes under and over it";
    EXPECT_EQ(list[1].origin, glm::vec2(100, 200));
    EXPECT_FLOAT_EQ(list[1].transform[0][0], 0.5f);
    // Building the list does not run the callback; this call alone brings the count to 1.
    list[1].custom(list[1]);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(f.ui.hitTest({110, 210}), Ref<Node>(slot)) << "the slot takes touches like a shape";
}
