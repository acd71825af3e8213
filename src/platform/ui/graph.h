#pragma once
// A drawn shape (rectangle, rounded rectangle, ellipse) with a fill and an outline, or a slot in which the
// 3D world draws a model or particles in UI order (through a custom draw command), such as a scene
// object's effects hosted in the graph.

#include <functional>

#include "platform/render/draw_list.h"
#include "platform/ui/node.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

class Graph : public Node {
public:
    enum class Shape { Empty, Rect, RoundRect, Ellipse };
    using CustomDraw = std::function<void(const render::DrawCommand&)>;

    Graph();
    const char* kind() const override { return "graph"; }

    Shape shape() const { return shape_; }
    void setShape(Shape s) { shape_ = s; }
    void setFillColor(glm::vec4 c) { fill_ = c; }
    glm::vec4 fillColor() const { return fill_; }
    void setLine(float width, glm::vec4 color) {
        lineWidth_ = width;
        lineColor_ = color;
    }
    void setCornerRadius(float r) { corner_ = r; }

    /// Draws 3D content in the node's rectangle, in UI order; the command carries the node's placement.
    void setCustomDraw(CustomDraw fn) { custom_ = std::move(fn); }
    bool hasCustomDraw() const { return static_cast<bool>(custom_); }

    /// Shows a scene object's particles and trails in the graph's place, in UI order, moving with the graph
    /// (render/ui_effects.h tells how they are placed), and puts the object's tree on the UI layer. The two
    /// go together: destroying the object disposes the graph, and disposing the graph destroys the object.
    /// `at` is where in the graph the object stands, in the graph's units from its top-left.
    void hostObject(Ref<GameObject> object, glm::vec2 at = {0, 0});
    const Ref<GameObject>& hostedObject() const { return hosted_; }
    /// The graph that shows the object, or none.
    static Ref<Graph> hostOf(const GameObject& object);
    /// Among the graphs of one parent that host objects, lower orders draw first; equal orders keep the
    /// order they had. They keep the places they hold among the parent's other children.
    void setHostOrder(int order);
    int hostOrder() const { return hostOrder_; }

    void draw(DrawContext& ctx) const override;
    bool hitsSelf() const override { return shape_ != Shape::Empty || static_cast<bool>(custom_); }

protected:
    void onDispose() override;

private:
    friend class HostLink;
    Shape shape_ = Shape::Empty;
    glm::vec4 fill_{1}, lineColor_{0, 0, 0, 1};
    float lineWidth_ = 0, corner_ = 0;
    CustomDraw custom_;
    Ref<GameObject> hosted_;
    int hostOrder_ = 0;
};

}  // namespace platform::ui
