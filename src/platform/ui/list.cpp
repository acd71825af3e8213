#include "platform/ui/list.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/package.h"
#include "platform/ui/ui_system.h"

namespace platform::ui {
namespace {

constexpr float kDragThreshold = 10;             // screen pixels before a touch becomes a scroll
constexpr float kInertiaDecayPerSecond = 0.02f;  // fraction of the speed left after one second
constexpr float kRestSpeed = 20;                 // design units a second

}  // namespace

List::List() {
    setOpaque(true);
    setClipping(true);
}

List::~List() = default;

void List::setVirtual(bool on) {
    virtual_ = on;
    fill(true);
}

glm::vec2 List::cellSize() const {
    // The package item's designed size when there is one, else the size the renderer gave the first cell.
    if (cellSize_ == glm::vec2(0) && !defaultItem_.empty())
        if (auto s = UiSystem::current().packages().componentSize(defaultItem_)) cellSize_ = *s;
    glm::vec2 s = cellSize_;
    if (s == glm::vec2(0) && numChildren() > 0) s = childAt(0)->size();
    return glm::max(s, glm::vec2(1));
}

int List::perLine() const {
    if (layout_ != Layout::Grid) return 1;
    glm::vec2 c = cellSize();
    return std::max(1, static_cast<int>(std::floor((width() + columnGap_) / (c.x + columnGap_))));
}

glm::vec2 List::cellPosition(int index) const {
    glm::vec2 c = cellSize();
    switch (layout_) {
        case Layout::Column:
            return {0, static_cast<float>(index) * (c.y + lineGap_)};
        case Layout::Row:
            return {static_cast<float>(index) * (c.x + columnGap_), 0};
        case Layout::Grid: {
            int n = perLine();
            return {static_cast<float>(index % n) * (c.x + columnGap_),
                    static_cast<float>(index / n) * (c.y + lineGap_)};
        }
    }
    return {0, 0};
}

float List::contentLength() const {
    if (count_ <= 0) return 0;
    int lines = (count_ + perLine() - 1) / perLine();
    float step = layout_ == Layout::Row ? cellSize().x + columnGap_ : cellSize().y + lineGap_;
    float gap = layout_ == Layout::Row ? columnGap_ : lineGap_;
    return static_cast<float>(lines) * step - gap;
}

float List::viewLength() const { return along(size()); }

float List::maxScroll() const { return std::max(0.0f, contentLength() - viewLength()); }

void List::setNumItems(int count) {
    count_ = std::max(0, count);
    setScrollPos(scroll_);  // the content may have shrunk
    fill(true);
}

void List::refresh() { fill(true); }

int List::indexOf(const Ref<Node>& cell) const {
    for (std::size_t i = 0; i < children().size() && i < shown_.size(); ++i)
        if (children()[i] == cell) return shown_[i];
    return -1;
}

Ref<Node> List::cellAt(int index) const {
    for (std::size_t i = 0; i < shown_.size() && i < children().size(); ++i)
        if (shown_[i] == index) return children()[i];
    return {};
}

void List::setScrollPos(float pos) {
    float clamped = std::clamp(pos, 0.0f, maxScroll());
    bool changed = clamped != scroll_;
    scroll_ = clamped;
    setChildOffset(layout_ == Layout::Row ? glm::vec2(-scroll_, 0) : glm::vec2(0, -scroll_));
    if (!changed) return;
    if (virtual_) fill(false);
    EventContext ctx;
    ctx.kind = EventKind::Scroll;
    ctx.initiator = Ref<Node>(this);
    onScroll_.call(ctx);
}

void List::scrollToView(int index) {
    if (index < 0 || index >= count_) return;
    float start = along(cellPosition(index));
    float len = along(cellSize());
    if (start < scroll_)
        setScrollPos(start);
    else if (start + len > scroll_ + viewLength())
        setScrollPos(start + len - viewLength());
}

Ref<Node> List::takeCell() {
    if (!pool_.empty()) {
        auto cell = pool_.back();
        pool_.pop_back();
        if (cell) return cell;
    }
    auto& ui = UiSystem::current();
    Ref<Node> cell;
    if (!defaultItem_.empty()) cell = ui.packages().build(defaultItem_);
    if (!cell) {
        auto plain = ui.create<Component>();
        plain->setOpaque(true);  // a cell is tapped anywhere inside it
        plain->setSize(cellSize());
        cell = plain;
    }
    return cell;
}

void List::fill(bool renderAll) {
    int first = 0, end = count_;
    if (virtual_ && count_ > 0) {
        float step = layout_ == Layout::Row ? cellSize().x + columnGap_ : cellSize().y + lineGap_;
        int firstLine = static_cast<int>(std::floor(scroll_ / step));
        int lastLine = static_cast<int>(std::floor((scroll_ + viewLength()) / step));
        first = std::max(0, firstLine * perLine());
        end = std::min(count_, (lastLine + 1) * perLine());
    }
    std::size_t needed = static_cast<std::size_t>(std::max(0, end - first));
    while (numChildren() > needed) {
        auto cell = childAt(numChildren() - 1);
        removeChild(cell);
        pool_.push_back(cell);
    }
    shown_.resize(numChildren(), -1);
    while (numChildren() < needed) {
        addChild(takeCell());
        shown_.push_back(-1);
    }
    Ref<List> self(this);
    for (std::size_t k = 0; k < needed; ++k) {
        int index = first + static_cast<int>(k);
        auto cell = childAt(k);
        if (!cell || (!renderAll && shown_[k] == index)) continue;
        shown_[k] = index;
        if (renderer_) guarded("ui list item renderer", [&] { renderer_(index, cell); });
        if (!self) return;
    }
    // Placed after rendering, since a renderer may size the cells.
    for (std::size_t k = 0; k < needed; ++k)
        if (auto cell = childAt(k)) cell->setPosition(cellPosition(first + static_cast<int>(k)));
}

void List::onSizeChanged(glm::vec2 old) {
    Component::onSizeChanged(old);
    if (count_ > 0) {
        setScrollPos(scroll_);
        fill(false);
    }
}

void List::onDispose() {
    for (auto& cell : pool_)
        if (auto* c = cell.tryGet()) c->dispose();
    pool_.clear();
    Component::onDispose();
}

bool List::advance(float dt) {
    if (touching_ || velocity_ == 0) return false;
    float before = scroll_;
    setScrollPos(scroll_ + velocity_ * dt);
    velocity_ *= std::pow(kInertiaDecayPerSecond, dt);
    if (std::abs(velocity_) < kRestSpeed || scroll_ == before) velocity_ = 0;
    return velocity_ != 0;
}

void List::handle(EventContext& ctx) {
    auto& ui = UiSystem::current();
    // Screen pixels per list unit along the scrolling axis.
    float scale = std::max(1e-6f, std::abs(along(glm::vec2(globalMatrix() * glm::vec3(1, 1, 0)))));
    switch (ctx.kind) {
        case EventKind::TouchBegin:
            if (touching_) break;
            touching_ = true;
            dragging_ = false;
            touchId_ = ctx.touchId;
            touchStart_ = lastTouch_ = along(ctx.position);
            scrollAtTouch_ = scroll_;
            velocity_ = 0;
            lastMoveTime_ = Engine::current().time();
            ctx.captureTouch();
            break;
        case EventKind::TouchMove: {
            if (!touching_ || ctx.touchId != touchId_) break;
            float p = along(ctx.position);
            if (!dragging_ && std::abs(p - touchStart_) > kDragThreshold && maxScroll() > 0) {
                dragging_ = true;
                ui.cancelClick(ctx.touchId);
            }
            if (dragging_) {
                double now = Engine::current().time();
                float dt = static_cast<float>(now - lastMoveTime_);
                if (dt > 0) velocity_ = -(p - lastTouch_) / scale / dt;
                lastMoveTime_ = now;
                setScrollPos(scrollAtTouch_ - (p - touchStart_) / scale);
            }
            lastTouch_ = p;
            break;
        }
        case EventKind::TouchEnd:
            if (ctx.touchId != touchId_) break;
            touching_ = false;
            if (dragging_ && velocity_ != 0) ui.track(Ref<List>(this));
            dragging_ = false;
            break;
        case EventKind::Click: {
            // The cell is the child of the list on the way up from the node that was hit.
            Ref<Node> cell;
            for (auto n = ctx.initiator; n; n = n->parent())
                if (n->parent().tryGet() == this) {
                    cell = n;
                    break;
                }
            if (!cell) break;
            selected_ = indexOf(cell);
            EventContext item;
            item.kind = EventKind::ClickItem;
            item.initiator = cell;
            item.position = ctx.position;
            item.touchId = ctx.touchId;
            item.data = cell;
            onClickItem_.call(item);
            break;
        }
        default:
            break;
    }
}

}  // namespace platform::ui
