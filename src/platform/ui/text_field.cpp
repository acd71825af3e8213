/*
 * Measures text and draws it in its box. Setters that can change the measured size go through
 * relayout(), which stores textSize_ and shrink_ for draw() to read. Depending on the auto size
 * mode the box follows the text or the text is fitted to the box, so a size change from outside
 * lays out again.
 */
#include "platform/ui/text_field.h"

#include <algorithm>

#include "platform/ui/draw_context.h"

namespace platform::ui {

TextField::TextField() { setTouchable(false); }

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    relayout();
}

void TextField::setStyle(const render::TextStyle& style) {
    style_ = style;
    relayout();
}

void TextField::setColor(glm::vec4 color) { style_.color = color; }

void TextField::setFontSize(float size) {
    style_.size = size;
    relayout();
}

void TextField::setOutline(float width, glm::vec4 color) {
    style_.outline = width;
    style_.outlineColor = color;
    relayout();
}

void TextField::setAutoSize(AutoSize a) {
    autoSize_ = a;
    relayout();
}

void TextField::onSizeChanged(glm::vec2) {
    if (!laying_) relayout();
}

void TextField::relayout() {
    render::TextStyle s = style_;
    s.wrapWidth = (autoSize_ == AutoSize::Height) ? width() : 0;
    auto m = render::measureText(shownText(), s);
    // The outline reaches out on both sides, so a width of 2 adds 4 to each dimension.
    textSize_ = {m.width + 2 * s.outline, m.height + 2 * s.outline};
    shrink_ = 1;
    // setSize() below can come back through onSizeChanged(); the flag stops that from laying out
    // again without end.
    laying_ = true;
    switch (autoSize_) {
        case AutoSize::Both:
            setSize(textSize_);
            break;
        case AutoSize::Height:
            setSize({width(), textSize_.y});
            break;
        case AutoSize::None:
            break;
        case AutoSize::Shrink:
            // Only the width counts: a text 125 wide in a box of 100 is drawn at 0.8 of its size.
            if (textSize_.x > width() && textSize_.x > 0) shrink_ = width() / textSize_.x;
            break;
    }
    laying_ = false;
}

void TextField::draw(DrawContext& ctx) const {
    const std::string& t = shownText();
    if (t.empty()) return;
    float textHeight = textSize_.y * shrink_;
    // A text higher than its box gets a negative top in the middle: 30 in 20 starts at -5 and
    // spills over evenly.
    float top = valign_ == VerticalAlign::Middle   ? (height() - textHeight) * 0.5f
                : valign_ == VerticalAlign::Bottom ? height() - textHeight
                                                   : 0.0f;
    auto& c = ctx.add(render::DrawCommand::Kind::Text, {0, top, width(), std::max(textHeight, height() - top)});
    c.text = t;
    c.textStyle = style_;
    c.textStyle.color = shownColor();
    if (autoSize_ == AutoSize::Height) c.textStyle.wrapWidth = width();
    if (shrink_ < 1) {
        c.textStyle.size *= shrink_;
        c.textStyle.outline *= shrink_;
    }
    c.color = c.textStyle.color;
}

}  // namespace platform::ui
