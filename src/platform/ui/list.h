#pragma once
// A scrolling list of cells built from one package item and filled by an item renderer.
//
// Setting the count renders every cell at once: the list keeps its existing cells in order, builds only the
// ones it lacks, and calls the renderer for each index. A virtual list holds cells only for the rows in view
// (all of one size) and renders again, reusing its cells in order, as it scrolls.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/component.h"

namespace platform::ui {

class List : public Component {
public:
    enum class Layout { Column, Row, Grid };
    using ItemRenderer = std::function<void(int index, Ref<Node> cell)>;

    List();
    ~List() override;
    const char* kind() const override { return "list"; }

    void setLayout(Layout l) { layout_ = l; }
    Layout layout() const { return layout_; }
    void setGaps(float line, float column) {
        lineGap_ = line;
        columnGap_ = column;
    }
    /// The package item of each cell ("ui://package/Cell").
    void setDefaultItem(std::string address) { defaultItem_ = std::move(address); }
    const std::string& defaultItem() const { return defaultItem_; }
    void setItemRenderer(ItemRenderer fn) { renderer_ = std::move(fn); }
    void setVirtual(bool on);
    bool isVirtual() const { return virtual_; }

    int numItems() const { return count_; }
    void setNumItems(int count);
    /// Renders the cells in view again without changing the count.
    void refresh();
    /// The list index a cell shows, or -1.
    int indexOf(const Ref<Node>& cell) const;
    /// The cell showing this index, when it is in view.
    Ref<Node> cellAt(int index) const;

    // Scrolling (along the layout's axis).
    float scrollPos() const { return scroll_; }
    void setScrollPos(float pos);
    float maxScroll() const;
    /// Scrolls so that the row of this index is in view.
    void scrollToView(int index);
    bool dragging() const { return dragging_; }

    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int i) { selected_ = i; }
    /// A cell was clicked; ctx.data holds the cell (Ref<Node>).
    EventListeners& onClickItem() { return onClickItem_; }
    EventListeners& onScroll() { return onScroll_; }

    /// Inertia after a drag; called each frame by the UI. False once it has come to rest.
    bool advance(float dt);

protected:
    void handle(EventContext& ctx) override;
    void onSizeChanged(glm::vec2 old) override;
    void onDispose() override;

private:
    glm::vec2 cellSize() const;
    int perLine() const;
    glm::vec2 cellPosition(int index) const;
    float contentLength() const;
    float viewLength() const;
    float along(glm::vec2 v) const { return layout_ == Layout::Row ? v.x : v.y; }
    Ref<Node> takeCell();
    void fill(bool renderAll);

    Layout layout_ = Layout::Column;
    float lineGap_ = 0, columnGap_ = 0;
    std::string defaultItem_;
    ItemRenderer renderer_;
    bool virtual_ = false;
    int count_ = 0;
    std::vector<int> shown_;       // the index each child cell shows, by child position
    std::vector<Ref<Node>> pool_;  // cells out of view, kept for reuse
    mutable glm::vec2 cellSize_{0};
    float scroll_ = 0, velocity_ = 0;
    bool dragging_ = false, touching_ = false;
    int touchId_ = -1;
    float touchStart_ = 0, lastTouch_ = 0, scrollAtTouch_ = 0;
    double lastMoveTime_ = 0;
    int selected_ = -1;
    EventListeners onClickItem_, onScroll_;
};

}  // namespace platform::ui
