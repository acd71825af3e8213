#include "platform/ui/image.h"

#include <algorithm>

#include "platform/ui/draw_context.h"

namespace platform::ui {

Image::Image() = default;

void Image::setPicture(PictureInfo picture) {
    picture_ = std::move(picture);
    if (size() == glm::vec2(0)) setSize(picture_.size);
}

void Image::setFill(Fill method, float amount, bool clockwise, float originDegrees) {
    fill_ = method;
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
    clockwise_ = clockwise;
    fillOrigin_ = originDegrees;
}

void Image::setFillAmount(float a) { fillAmount_ = std::clamp(a, 0.0f, 1.0f); }

void Image::draw(DrawContext& ctx) const {
    if (picture_.name.empty()) return;
    if (fill_ != Fill::None && fillAmount_ <= 0) return;
    auto& c = ctx.add(render::DrawCommand::Kind::Image, {0, 0, width(), height()});
    c.image.name = picture_.name;
    c.color = color_;
    c.nineSlice = picture_.nineSlice;
    c.flipX = flipX_;
    c.flipY = flipY_;
    c.fill = fill_;
    c.fillAmount = fillAmount_;
    c.fillClockwise = clockwise_;
    c.fillOriginDegrees = fillOrigin_;
}

}  // namespace platform::ui
