/*
 * Drives a list widget through its public calls and through simulated touches, and checks which
 * cells it renders, reuses and reports as clicked. The fixture's item renderer logs every call, so
 * a test clears the log, changes the list and reads back which rows were asked for and in which
 * cell objects. Cells stack downwards 50 units apart unless a test sets a gap, and the expected
 * positions and scroll ranges follow from that.
 */
#include <gtest/gtest.h>

#include "platform/ui/list.h"
#include "platform/ui/text_field.h"
#include "ui_fixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

/// A list of 100 x 50 cells that records what it was asked to render.
struct ListFixture : UiFixture {
    Ref<List> list = add<List>({0, 0, 300, 200});
    std::vector<std::pair<int, const void*>> rendered;  // index, cell identity

    // The renderer captures this, so the fixture must stay where it was built for as long as the
    // list renders.
    ListFixture() {
        list->setItemRenderer([this](int index, Ref<Node> cell) {
            cell->setSize({100, 50});
            cell->setName("cell" + std::to_string(index));
            // The key is stored only to compare identities: equal keys in two passes mean the same
            // cell object was used again.
            rendered.push_back({index, cell.key()});
        });
    }
    std::vector<int> indices() const {
        std::vector<int> out;
        for (auto& r : rendered) out.push_back(r.first);
        return out;
    }
};

}  // namespace

TEST(UiList, SettingTheCountRendersEveryCellAtOnceAndReusesCellsInOrder) {
    ListFixture f;
    f.list->setNumItems(3);
    EXPECT_EQ(f.indices(), (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(f.list->numChildren(), 3u);
    std::vector<const void*> first;
    for (auto& c : f.list->children()) first.push_back(c.key());

    f.rendered.clear();
    f.list->setNumItems(5);
    EXPECT_EQ(f.indices(), (std::vector<int>{0, 1, 2, 3, 4})) << "every cell again, not only the new ones";
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(f.rendered[i].second, first[i]) << "cell " << i << " reused in place";

    f.rendered.clear();
    f.list->setNumItems(2);
    EXPECT_EQ(f.list->numChildren(), 2u);
    EXPECT_EQ(f.rendered[0].second, first[0]);
    EXPECT_EQ(f.rendered[1].second, first[1]);
    EXPECT_EQ(f.list->childAt(1)->position(), glm::vec2(0, 50));
}

TEST(UiList, AVirtualListHoldsOnlyTheRowsInViewAndRecyclesThemWhileScrolling) {
    ListFixture f;
    f.list->setVirtual(true);
    f.list->setGaps(10, 0);
    f.list->setNumItems(1000);
    // The row pitch depends on the cell height, which the renderer sets, so the list is filled and
    // refreshed once before the pass that is measured.
    f.list->refresh();  // the cells now have their size
    f.rendered.clear();
    f.list->setNumItems(1000);
    // 200 high, rows every 60: rows 0..3 touch the view.
    EXPECT_EQ(f.indices(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(f.list->numChildren(), 4u);
    // 1000 rows of 60 make 60000; the last row has no gap after it and one view height stays
    // visible, which leaves 59790.
    EXPECT_FLOAT_EQ(f.list->maxScroll(), 1000 * 60 - 10 - 200);

    f.rendered.clear();
    // Row 9 ends at 590, above the view, and row 13 starts at 780, inside the 600 to 800 window.
    f.list->setScrollPos(600);  // rows 10..13
    EXPECT_EQ(f.indices(), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(f.list->numChildren(), 4u) << "no cell is built while scrolling";
    // The answer is the item index, not the child slot: the first child now shows item 10.
    EXPECT_EQ(f.list->indexOf(f.list->childAt(0)), 10);
    // Positions are in content space, 12 * 60 = 720, and are not shifted by the scroll position.
    EXPECT_EQ(f.list->cellAt(12)->position(), glm::vec2(0, 720));

    f.list->scrollToView(999);
    EXPECT_FLOAT_EQ(f.list->scrollPos(), f.list->maxScroll());
    EXPECT_TRUE(f.list->cellAt(999));
}

TEST(UiList, DraggingScrollsAndCancelsTheClickOnTheCellThatWasPressed) {
    ListFixture f;
    f.list->setNumItems(20);
    int clicked = -1;
    f.list->onClickItem().add(
        [&](EventContext& ctx) { clicked = f.list->indexOf(std::any_cast<Ref<Node>>(ctx.data)); });

    // With cells 50 high, y = 120 falls in 100 to 150, which is index 2.
    f.tap({50, 120});
    EXPECT_EQ(clicked, 2) << "a tap on the third cell";
    EXPECT_EQ(f.list->selectedIndex(), 2);

    // Reset to a value no item has, so a click sent by the drag would show up.
    clicked = -1;
    f.touch(TouchPhase::Down, {50, 180});
    f.touch(TouchPhase::Move, {50, 120});
    // The finger has gone from 180 up to 80, so the content has moved by 100.
    f.touch(TouchPhase::Move, {50, 80});
    EXPECT_FLOAT_EQ(f.list->scrollPos(), 100) << "follows the finger";
    f.touch(TouchPhase::Up, {50, 80});
    EXPECT_EQ(clicked, -1);
    f.seconds(2);
    EXPECT_GT(f.list->scrollPos(), 100) << "keeps gliding after the finger lifts";
    EXPECT_LE(f.list->scrollPos(), f.list->maxScroll());
}
