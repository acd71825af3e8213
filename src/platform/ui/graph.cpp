#include "platform/ui/graph.h"

#include <algorithm>

#include "platform/ui/draw_context.h"

namespace platform::ui {

Graph::Graph() = default;

void Graph::draw(DrawContext& ctx) const {
    using Kind = render::DrawCommand::Kind;
    if (custom_) {
        auto& c = ctx.add(Kind::Custom, {0, 0, width(), height()});
        c.custom = custom_;
    }
    if (shape_ == Shape::Empty) return;
    float radius = 0;
    if (shape_ == Shape::RoundRect) radius = corner_;
    if (shape_ == Shape::Ellipse) radius = std::min(width(), height()) * 0.5f;
    // An outline is the line colour under a fill inset by the line width.
    float line = std::min(lineWidth_, std::min(width(), height()) * 0.5f);
    if (line > 0 && lineColor_.a > 0) {
        auto& o = ctx.add(Kind::Rect, {0, 0, width(), height()});
        o.color = lineColor_;
        o.cornerRadius = radius;
    }
    if (fill_.a > 0) {
        auto& f = ctx.add(Kind::Rect, {line, line, width() - 2 * line, height() - 2 * line});
        f.color = fill_;
        f.cornerRadius = std::max(0.0f, radius - line);
    }
}

}  // namespace platform::ui
