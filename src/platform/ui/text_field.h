#pragma once
// Plain text: no markup is interpreted, so text from outside (remote texts, SDK replies) shows as it is.
// The size follows the text as soon as it is set (auto size), or the text wraps and shrinks inside a fixed
// box.

#include <string>

#include "platform/render/draw_list.h"
#include "platform/ui/node.h"

namespace platform::ui {

class TextField : public Node {
public:
    enum class AutoSize { Both, Height, None, Shrink };
    enum class VerticalAlign { Top, Middle, Bottom };

    TextField();
    const char* kind() const override { return "text"; }

    const std::string& text() const { return text_; }
    virtual void setText(std::string text);
    const render::TextStyle& style() const { return style_; }
    void setStyle(const render::TextStyle& style);
    void setColor(glm::vec4 color);
    void setFontSize(float size);
    void setOutline(float width, glm::vec4 color);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a);
    /// Where the text sits in a box taller than it (auto size None or Shrink).
    void setVerticalAlign(VerticalAlign v) { valign_ = v; }
    /// The measured size of the text as last laid out.
    glm::vec2 textSize() const { return textSize_; }

    void draw(DrawContext& ctx) const override;

protected:
    /// The text that is drawn (an input shows its prompt when empty).
    virtual const std::string& shownText() const { return text_; }
    virtual glm::vec4 shownColor() const { return style_.color; }
    void relayout();
    void onSizeChanged(glm::vec2 old) override;

private:
    std::string text_;
    render::TextStyle style_;
    AutoSize autoSize_ = AutoSize::Both;
    VerticalAlign valign_ = VerticalAlign::Top;
    glm::vec2 textSize_{0};
    float shrink_ = 1;
    bool laying_ = false;
};

}  // namespace platform::ui
