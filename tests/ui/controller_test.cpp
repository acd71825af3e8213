/*
 * Checks how the selected page of a controller decides which nodes show and where they stand, and
 * how buttons tied to pages both drive that selection and mirror it. Each test builds its own
 * fixture and panel, so no page, flag or count carries over between tests.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/controller.h"
#include "platform/ui/graph.h"
#include "ui_fixture.h"

using namespace platform;
using namespace platform::ui;

TEST(UiController, APageCombinesWithTheNodesOwnVisibleFlag) {
    UiFixture f;
    auto panel = f.add<Component>({0, 0, 576, 1024});
    auto tab = panel->addController("tab", {"shop", "bag", "info"});
    auto shopOnly = f.add<Graph>({0, 0, 100, 100}, panel);
    auto shopAndBag = f.add<Graph>({0, 0, 100, 100}, panel);
    shopOnly->showOnPages(tab, {0});
    shopAndBag->showOnPages(tab, {0, 1});
    shopAndBag->placeOnPage(tab, 0, {10, 10});
    shopAndBag->placeOnPage(tab, 1, {300, 10});

    struct Case {
        int page;
        bool ownFlag;
        bool shopOnlyShown, shopAndBagShown;
    };
    // A node shows when its page list holds the selected page and its own flag is true. On page 1
    // with the flag set, the list {0} hides the first node while {0, 1} shows the second; page 2
    // is in neither list.
    for (auto c : {Case{0, true, true, true}, Case{1, true, false, true}, Case{2, true, false, false},
                   Case{0, false, false, false}, Case{1, false, false, false}}) {
        tab->setSelectedIndex(c.page);
        shopOnly->setVisible(c.ownFlag);
        shopAndBag->setVisible(c.ownFlag);
        EXPECT_EQ(shopOnly->shown(), c.shopOnlyShown) << "page " << c.page << " flag " << c.ownFlag;
        EXPECT_EQ(shopAndBag->shown(), c.shopAndBagShown) << "page " << c.page << " flag " << c.ownFlag;
    }
    // The loop ended on this page with both flags false, so these checks also prove that a hidden
    // node is still placed by its page.
    tab->setSelectedIndex(1);
    EXPECT_EQ(shopAndBag->position(), glm::vec2(300, 10));
    tab->setSelectedPage("shop");
    EXPECT_EQ(shopAndBag->position(), glm::vec2(10, 10));
}

TEST(UiController, TabButtonsSelectTheirPageAndFollowIt) {
    UiFixture f;
    auto panel = f.add<Component>({0, 0, 576, 1024});
    auto tab = panel->addController("tab", {"shop", "bag"});
    auto shopTab = f.add<Button>({0, 0, 200, 80}, panel);
    auto bagTab = f.add<Button>({200, 0, 200, 80}, panel);
    shopTab->setRelatedController(tab, "shop");
    bagTab->setRelatedController(tab, "bag");
    int changes = 0;
    // Counted from here on, so setting up the tabs adds nothing.
    tab->onChanged().add([&](EventContext&) { ++changes; });

    EXPECT_TRUE(shopTab->selected());
    // x 300 lies in the second button, which spans 200 to 400.
    f.tap({300, 40});
    EXPECT_EQ(tab->selectedPage(), "bag");
    EXPECT_TRUE(bagTab->selected());
    EXPECT_FALSE(shopTab->selected());
    f.tap({300, 40});
    EXPECT_EQ(changes, 1) << "selecting the page it is on changes nothing";
}
