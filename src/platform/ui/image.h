#pragma once
// A picture from a package: stretched or nine-sliced to the node's size, tinted, flipped, or partly shown
// by a fill (radial for cooldowns and timers, horizontal or vertical for bars).

#include "platform/render/draw_list.h"
#include "platform/ui/node.h"

namespace platform::ui {

/// What a package says about one picture.
struct PictureInfo {
    std::string name;        // "ui://package/picture", the renderer's key
    glm::vec2 size{0};       // design size
    glm::vec4 nineSlice{0};  // left, top, right, bottom insets in design units; all 0: stretch
};

class Image : public Node {
public:
    using Fill = render::DrawCommand::Fill;

    Image();
    const char* kind() const override { return "image"; }

    const PictureInfo& picture() const { return picture_; }
    /// Shows the picture; the node takes the picture's size when it has none yet.
    void setPicture(PictureInfo picture);
    glm::vec4 color() const { return color_; }
    void setColor(glm::vec4 c) { color_ = c; }
    void setFlip(bool x, bool y) {
        flipX_ = x;
        flipY_ = y;
    }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void setFill(Fill method, float amount = 1, bool clockwise = true, float originDegrees = 90);
    Fill fillMethod() const { return fill_; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float a);

    void draw(DrawContext& ctx) const override;

private:
    PictureInfo picture_;
    glm::vec4 color_{1};
    bool flipX_ = false, flipY_ = false;
    Fill fill_ = Fill::None;
    float fillAmount_ = 1, fillOrigin_ = 90;
    bool clockwise_ = true;
};

}  // namespace platform::ui
