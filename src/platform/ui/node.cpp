#include "platform/ui/node.h"

#include <glm/gtx/matrix_transform_2d.hpp>

#include <algorithm>

#include "platform/tween/tween_system.h"
#include "platform/ui/component.h"
#include "platform/ui/controller.h"
#include "platform/ui/draw_context.h"
#include "platform/ui/group.h"
#include "platform/ui/transition.h"
#include "platform/ui/ui_system.h"

namespace platform::ui {

Node::Node() = default;
Node::~Node() = default;

std::string Node::path() const {
    std::vector<const std::string*> names;
    for (const Node* n = this; n && !n->isRoot_; n = n->parent_.tryGet()) names.push_back(&n->name_);
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += **it;
    }
    return out;
}

void Node::setPosition(glm::vec2 p) { position_ = p; }

void Node::setSize(glm::vec2 s) {
    if (s == size_) return;
    auto old = size_;
    size_ = s;
    onSizeChanged(old);
}

void Node::setPivot(glm::vec2 pivot, bool asAnchor) {
    pivot_ = pivot;
    pivotAsAnchor_ = asAnchor;
}

bool Node::shownHere() const {
    if (!visible_) return false;
    for (const Group* g = group_.tryGet(); g; g = g->group_.tryGet())
        if (!g->visible_) return false;
    for (auto& gear : displayGears_) {
        auto* c = gear.controller.tryGet();
        if (!c) continue;
        if (std::find(gear.pages.begin(), gear.pages.end(), c->selectedIndex()) == gear.pages.end()) return false;
    }
    return true;
}

bool Node::shown() const {
    const Node* n = this;
    for (;;) {
        if (!n->shownHere()) return false;
        if (n->isRoot_) return true;
        n = n->parent_.tryGet();
        if (!n) return false;
    }
}

void Node::removeFromParent() {
    if (auto* p = parent_.tryGet()) p->removeChild(Ref<Node>(this));
}

glm::mat3 Node::localMatrix() const {
    glm::vec2 p = pivot_ * size_;
    glm::mat3 m = glm::translate(glm::mat3(1), pivotAsAnchor_ ? position_ : position_ + p);
    if (rotation_ != 0) m = glm::rotate(m, glm::radians(rotation_));
    m = glm::scale(m, scale_);
    return glm::translate(m, -p);
}

glm::mat3 Node::globalMatrix() const {
    glm::mat3 m = localMatrix();
    for (const Component* p = parent_.tryGet(); p; p = p->parent_.tryGet())
        m = p->localMatrix() * glm::translate(glm::mat3(1), p->childOffset()) * m;
    return m;
}

glm::vec2 Node::localToGlobal(glm::vec2 local) const {
    glm::vec3 r = globalMatrix() * glm::vec3(local, 1);
    return {r.x, r.y};
}

glm::vec2 Node::globalToLocal(glm::vec2 screen) const {
    glm::mat3 m = globalMatrix();
    if (glm::determinant(m) == 0) return {0, 0};
    glm::vec3 r = glm::inverse(m) * glm::vec3(screen, 1);
    return {r.x, r.y};
}

void Node::showOnPages(Ref<Controller> controller, std::vector<int> pages) {
    for (auto& g : displayGears_)
        if (g.controller == controller) {
            g.pages = std::move(pages);
            return;
        }
    displayGears_.push_back({std::move(controller), std::move(pages)});
}

void Node::placeOnPage(Ref<Controller> controller, int page, glm::vec2 position) {
    for (auto& g : positionGears_)
        if (g.controller == controller) {
            g.positions[page] = position;
            return;
        }
    positionGears_.push_back({std::move(controller), {{page, position}}});
}

void Node::applyController(const Controller& controller) {
    for (auto& g : positionGears_) {
        if (g.controller.tryGet() != &controller) continue;
        auto it = g.positions.find(controller.selectedIndex());
        if (it != g.positions.end()) setPosition(it->second);
    }
}

EventListeners& Node::listeners(EventKind kind) {
    switch (kind) {
        case EventKind::Click:
            return onClick_;
        case EventKind::TouchBegin:
            return onTouchBegin_;
        case EventKind::TouchMove:
            return onTouchMove_;
        case EventKind::TouchEnd:
            return onTouchEnd_;
        case EventKind::RollOver:
            return onRollOver_;
        case EventKind::RollOut:
            return onRollOut_;
        default:
            return other_;
    }
}

void Node::dispatch(EventContext& ctx) {
    ctx.sender = Ref<Node>(this);
    Ref<Node> self(this);
    guarded("ui event", [&] { handle(ctx); });
    if (self) listeners(ctx.kind).call(ctx);
}

void Node::dispose() {
    if (!isAlive()) return;
    Ref<Node> self(this);
    guarded("ui dispose", [&] { onDispose(); });
    if (Engine::running()) tween::killTweensOf(*this);
    removeFromParent();
    markDead();
    if (Engine::running())
        if (auto* ui = Engine::current().findSystem<UiSystem>()) ui->retire(*this);
}

bool Node::acceptClick(double now) {
    if (clickDeltaTime <= 0) return true;
    if (now < nextClickTime_) return false;
    nextClickTime_ = now + clickDeltaTime;
    return true;
}

void Node::draw(DrawContext&) const {}

}  // namespace platform::ui
