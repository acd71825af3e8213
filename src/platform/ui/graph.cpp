#include "platform/ui/graph.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/fx/billboards.h"
#include "platform/render/ui_effects.h"
#include "platform/scene/scene.h"
#include "platform/ui/component.h"
#include "platform/ui/draw_context.h"

namespace platform::ui {

/// Kept on a hosted object: ends its graph with it.
class HostLink : public platform::Component {
public:
    Ref<Graph> graph;

    void onDestroy() override {
        auto* g = graph.tryGet();
        // A graph being disposed has already let go of the object.
        if (!g || g->hosted_ != object()) return;
        g->hosted_.reset();
        g->dispose();
    }
};

Graph::Graph() = default;

void Graph::hostObject(Ref<GameObject> object, glm::vec2 at) {
    if (object == hosted_) return;
    // A graph shows one object: the one it showed before is let go, as it is.
    auto old = std::move(hosted_);
    hosted_ = object;
    custom_ = {};
    if (auto* o = old.tryGet())
        if (auto link = o->getComponent<HostLink>()) Engine::current().scene().destroy(*link);
    auto* o = object.tryGet();
    if (!o) return;
    if (auto other = hostOf(*o)) other->hostObject({});
    o->setLayerRecursive(fx::kUiLayer);
    o->addComponent<HostLink>()->graph = Ref<Graph>(this);
    custom_ = render::effectsInUi(std::move(object), at);
}

Ref<Graph> Graph::hostOf(const GameObject& object) {
    auto link = object.getComponent<HostLink>();
    return link ? link->graph : Ref<Graph>();
}

void Graph::setHostOrder(int order) {
    hostOrder_ = order;
    auto* parent = this->parent().tryGet();
    if (!parent) return;
    // The hosting graphs leave their places and come back to the same places, sorted.
    std::vector<std::size_t> places;
    std::vector<Ref<Graph>> hosts;
    const auto children = parent->children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (auto g = refCast<Graph>(children[i]); g && g->hosted_) {
            places.push_back(i);
            hosts.push_back(g);
        }
    std::stable_sort(hosts.begin(), hosts.end(),
                     [](const Ref<Graph>& a, const Ref<Graph>& b) { return a->hostOrder_ < b->hostOrder_; });
    for (auto& g : hosts) parent->removeChild(g);
    for (std::size_t k = 0; k < hosts.size(); ++k) parent->addChildAt(hosts[k], places[k]);
}

void Graph::onDispose() {
    if (!hosted_) return;
    auto object = std::move(hosted_);
    hosted_.reset();
    custom_ = {};
    if (Engine::running()) Engine::current().scene().destroy(object);
}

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
