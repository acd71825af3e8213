/*
 * Keeps item texts, optional values beside them and one selected index, and shows the selected
 * text in the "title" child. A click builds a popup as large as the UI root, adding the shield
 * first, then the panel, then the entries, so that the entries lie on top. The popup goes into the
 * overlay, and popup_ doubles as the open state. Picking an entry stores the index, closes the
 * popup and then raises the change event; setting the index from code raises none.
 */
#include "platform/ui/combo_box.h"

#include <algorithm>

#include "platform/ui/graph.h"
#include "platform/ui/package.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_system.h"

namespace platform::ui {
namespace {

constexpr float kEntryHeight = 64;
constexpr glm::vec4 kPanelColor{1.0f, 0.957f, 0.871f, 1};  // panel cream
constexpr glm::vec4 kInkColor{0.29f, 0.173f, 0.09f, 1};
constexpr glm::vec4 kLineColor{0.725f, 0.471f, 0.247f, 1};  // wood

}  // namespace

ComboBox::ComboBox() { setOpaque(true); }

void ComboBox::onConstructed() { showTitle(); }

void ComboBox::setItems(std::vector<std::string> items, std::vector<std::string> values) {
    items_ = std::move(items);
    values_ = std::move(values);
    // An index that still fits is kept. With index 4 and three new items it becomes -1 and then 0;
    // an empty list leaves it at -1.
    if (selected_ >= static_cast<int>(items_.size())) selected_ = -1;
    if (selected_ < 0 && !items_.empty()) selected_ = 0;
    showTitle();
}

void ComboBox::setSelectedIndex(int i) {
    // -1 is accepted and clears the title; other indexes outside the list change nothing.
    if (i < -1 || i >= static_cast<int>(items_.size())) return;
    selected_ = i;
    showTitle();
}

std::string ComboBox::value() const {
    if (selected_ < 0) return {};
    auto i = static_cast<std::size_t>(selected_);
    // The values may be fewer than the items: with items {A, B, C} and values {x}, index 0 gives x
    // and index 2 gives C.
    if (i < values_.size()) return values_[i];
    return i < items_.size() ? items_[i] : std::string();
}

void ComboBox::showTitle() {
    if (auto t = refCast<TextField>(child("title")))
        t->setText(selected_ >= 0 ? items_[static_cast<std::size_t>(selected_)] : std::string());
}

void ComboBox::openDropdown() {
    if (popup_ || items_.empty()) return;
    auto& ui = UiSystem::current();
    Ref<ComboBox> self(this);
    auto popup = ui.create<Component>();
    popup->setName("dropdown");
    popup->setSize(ui.rootSize());
    // A tap anywhere outside the entries closes the list; the shield is invisible but still blocks.
    auto shield = ui.create<Graph>();
    shield->setName("shield");
    shield->setShape(Graph::Shape::Rect);
    shield->setFillColor({0, 0, 0, 0});
    shield->setSize(ui.rootSize());
    shield->onClick().add(self, [self](EventContext&) { self->closeDropdown(); });
    popup->addChild(shield);

    float scale = ui.contentScale();
    // Dividing by the content scale brings the point into the units of the root size, in which the
    // popup is laid out.
    glm::vec2 at = localToGlobal({0, height()}) / scale;
    float w = std::max(width(), 160.0f);
    float h = kEntryHeight * static_cast<float>(items_.size()) + 8;
    // Five entries make h = 5 * 64 + 8 = 328. With a root height of 720 and the box's bottom at
    // 500, 828 does not fit, so the panel goes above, its bottom edge on the box's top.
    if (at.y + h > ui.rootSize().y) at.y = localToGlobal({0, 0}).y / scale - h;
    auto panel = ui.create<Graph>();
    panel->setShape(Graph::Shape::RoundRect);
    panel->setCornerRadius(14);
    panel->setFillColor(kPanelColor);
    panel->setLine(3, kLineColor);
    panel->setPosition(at);
    panel->setSize({w, h});
    popup->addChild(panel);

    for (std::size_t i = 0; i < items_.size(); ++i) {
        Ref<Component> entry;
        if (!dropdownItem_.empty()) entry = ui.packages().build(dropdownItem_);
        // Also reached when the package build gives nothing, so each item still gets an entry. The
        // plain one must be opaque, or touches beside its label would pass through it.
        if (!entry) {
            entry = ui.create<Component>();
            entry->setOpaque(true);
            auto label = ui.create<TextField>();
            label->setName("title");
            render::TextStyle s;
            s.size = 26;
            s.color = kInkColor;
            label->setStyle(s);
            entry->addChild(label);
        }
        entry->setName("item" + std::to_string(i));
        entry->setSize({w - 8, kEntryHeight});
        entry->setPosition(at + glm::vec2(4, 4 + kEntryHeight * static_cast<float>(i)));
        if (auto t = refCast<TextField>(entry->child("title"))) {
            t->setText(items_[i]);
            // Centres a label that sizes itself, once its text is in: a height of 30 gives y = 17.
            if (t->autoSize() == TextField::AutoSize::Both) t->setPosition({16, (kEntryHeight - t->height()) * 0.5f});
        }
        int index = static_cast<int>(i);
        entry->onClick().add(self, [self, index](EventContext& ctx) {
            ctx.stopPropagation();
            self->setSelectedIndex(index);
            // This disposes the entry whose listener is running, which works because the listener
            // list is called from a copy. Closing before the event means listeners find the new
            // value and a closed list.
            self->closeDropdown();
            EventContext changed;
            changed.kind = EventKind::Changed;
            changed.initiator = self;
            self->onChanged_.call(changed);
        });
        popup->addChild(entry);
    }
    ui.overlay()->addChild(popup);
    popup_ = popup;
}

void ComboBox::closeDropdown() {
    if (auto* p = popup_.tryGet()) p->dispose();
    popup_.reset();
}

void ComboBox::handle(EventContext& ctx) {
    if (ctx.kind != EventKind::Click) return;
    if (popup_)
        closeDropdown();
    else
        openDropdown();
}

void ComboBox::onDispose() {
    // The popup is a child of the overlay, not of this box, so the base class would not dispose
    // it.
    closeDropdown();
    Component::onDispose();
}

}  // namespace platform::ui
