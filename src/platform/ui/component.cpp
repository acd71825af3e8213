/*
 * Keeps the ordered child list and owns the controllers and transitions, and passes page changes,
 * resizing, disposal and drawing down to the children. Adding a child sets its parent link and
 * removing it clears the link, so the list and the link have to change together. Children are held
 * as handles that may have gone dead, so the loops test each one before use. Page changes and
 * disposal walk a copy of the list, as the calls they make could edit it.
 */
#include "platform/ui/component.h"

#include <glm/gtx/matrix_transform_2d.hpp>

#include <algorithm>

#include "platform/ui/controller.h"
#include "platform/ui/draw_context.h"
#include "platform/ui/transition.h"

namespace platform::ui {

Component::Component() = default;
Component::~Component() = default;

void Component::addChild(Ref<Node> child) { addChildAt(std::move(child), children_.size()); }

void Component::addChildAt(Ref<Node> child, std::size_t index) {
    Node* raw = child.get();
    if (raw == this) return;
    if (auto* old = raw->parent_.tryGet()) {
        // A node has one parent: adding it again to the same one only reorders it, while another
        // parent has to give it up first.
        if (old == this) {
            setChildIndex(child, index);
            return;
        }
        old->removeChild(child);
    }
    raw->parent_ = Ref<Component>(this);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void Component::removeChild(const Ref<Node>& child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    if (auto* raw = it->tryGet()) raw->parent_.reset();
    children_.erase(it);
}

void Component::setChildIndex(const Ref<Node>& child, std::size_t index) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // The copy is needed because erasing ends the iterator, and the argument itself may refer to
    // an element of this list. The index counts without the moved child: in [a, b, c], moving a to
    // 1 gives [b, a, c].
    Ref<Node> keep = *it;
    children_.erase(it);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
}

Ref<Node> Component::childAt(std::size_t index) const {
    return index < children_.size() ? children_[index] : Ref<Node>();
}

Ref<Node> Component::child(const std::string& name) const {
    for (auto& c : children_)
        if (c && c->name() == name) return c;
    return {};
}

Ref<Node> Component::findChild(const std::string& name) const {
    for (auto& c : children_) {
        auto* raw = c.tryGet();
        if (!raw) continue;
        if (raw->name() == name) return c;
        // An earlier child's whole subtree is searched before the next sibling, so a nested match
        // there wins over a direct child further on.
        if (auto* comp = dynamic_cast<const Component*>(raw))
            if (auto found = comp->findChild(name)) return found;
    }
    return {};
}

Ref<Controller> Component::addController(std::string name, std::vector<std::string> pages) {
    controllers_.push_back(std::make_unique<Controller>(Ref<Component>(this), std::move(name), std::move(pages)));
    // The component stays the owner. Growth of the vector moves the pointers and not the
    // controllers, so references given out earlier still hold.
    return Ref<Controller>(controllers_.back().get());
}

Ref<Controller> Component::controller(const std::string& name) const {
    for (auto& c : controllers_)
        if (c->name() == name) return Ref<Controller>(c.get());
    return {};
}

Ref<Transition> Component::addTransition(std::string name) {
    transitions_.push_back(std::make_unique<Transition>(Ref<Component>(this), std::move(name)));
    return Ref<Transition>(transitions_.back().get());
}

Ref<Transition> Component::transition(const std::string& name) const {
    for (auto& t : transitions_)
        if (t->name() == name) return Ref<Transition>(t.get());
    return {};
}

void Component::controllerChanged(const Controller& controller) {
    auto snapshot = children_;
    for (auto& c : snapshot)
        if (auto* raw = c.tryGet()) raw->applyController(controller);
}

void Component::onSizeChanged(glm::vec2 old) {
    // Each relation adds the parent's change, not a share of its size. When the width goes from
    // 100 to 140, RelateWidth widens the child by 40, RelateRight moves it by 40 and RelateCenter
    // by 20.
    glm::vec2 d = size() - old;
    for (auto& c : children_) {
        auto* n = c.tryGet();
        if (!n || n->relations() == RelateNone) continue;
        unsigned r = n->relations();
        glm::vec2 p = n->position(), s = n->size();
        if (r & RelateWidth) s.x += d.x;
        if (r & RelateHeight) s.y += d.y;
        if (r & RelateRight) p.x += d.x;
        if (r & RelateBottom) p.y += d.y;
        if (r & RelateCenter) p.x += d.x * 0.5f;
        if (r & RelateMiddle) p.y += d.y * 0.5f;
        n->position_ = p;  // members of a group move on their own, not through the group
        // Shrinking the parent far enough would make the size negative, so it stops at zero.
        n->setSize(glm::max(s, glm::vec2(0)));
    }
}

void Component::onDispose() {
    // Transitions and controllers end while the children still exist.
    for (auto& t : transitions_) t->dispose();
    for (auto& c : controllers_) c->dispose();
    auto snapshot = children_;
    for (auto& c : snapshot)
        if (auto* raw = c.tryGet()) raw->dispose();
    children_.clear();
}

void Component::draw(DrawContext& ctx) const {
    // The clip is placed before the child offset is applied, so it stays still while the content
    // scrolls. Each push needs its pop at the end, so nothing may return in between.
    if (clipping_) ctx.add(render::DrawCommand::Kind::PushClip, {0, 0, width(), height()});
    glm::mat3 base = ctx.matrix * glm::translate(glm::mat3(1), childOffset_);
    float alpha = ctx.alpha;
    for (auto& c : children_) {
        auto* n = c.tryGet();
        if (!n || !n->shownHere()) continue;
        // Opacity multiplies down the tree: 0.5 inside 0.5 draws at 0.25, and zero skips the child
        // with its whole subtree.
        float a = alpha * n->alpha();
        if (a <= 0) continue;
        ctx.matrix = base * n->localMatrix();
        ctx.alpha = a;
        n->draw(ctx);
    }
    // The children overwrote the shared context; shifting back by the offset restores the matrix
    // the caller passed in, which the closing clip command also uses.
    ctx.matrix = base * glm::translate(glm::mat3(1), -childOffset_);
    ctx.alpha = alpha;
    if (clipping_) ctx.add(render::DrawCommand::Kind::PopClip, {0, 0, width(), height()});
}

}  // namespace platform::ui
