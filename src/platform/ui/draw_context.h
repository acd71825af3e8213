#pragma once
// What a node needs while it adds its drawing: the transform to screen pixels and the opacity inherited
// from its parents, and the list it appends to.

#include <glm/glm.hpp>

#include "platform/render/draw_list.h"

namespace platform::ui {

class DrawContext {
public:
    explicit DrawContext(render::DrawList& out) : out_(out) {}

    glm::mat3 matrix{1};  // the node's units to screen pixels
    float alpha = 1;

    /// A command placed over the local rectangle (x, y, w, h) of the current node.
    render::DrawCommand& add(render::DrawCommand::Kind kind, glm::vec4 localRect);
    render::DrawList& out() { return out_; }

private:
    render::DrawList& out_;
};

}  // namespace platform::ui
