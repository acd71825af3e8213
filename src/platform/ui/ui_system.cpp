/*
 * Owns the UI's nodes and drives them from the engine: input comes in through handleInput(), and
 * the Tweens phase runs tick(). A touch is turned into a chain of nodes, from the deepest one hit
 * up to its top, and events travel along it. From press to release a TouchState remembers the
 * chain pressed, the nodes hovered and the nodes that captured the touch. Handlers may dispose
 * nodes or end touches while events go out, so the code works on copies and handles, and retired
 * nodes are destroyed only in the Destroy phase.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/renderer.h"
#include "platform/ui/draw_context.h"
#include "platform/ui/list.h"
#include "platform/ui/package.h"
#include "platform/ui/text_input.h"
#include "platform/ui/transition.h"
#include "platform/ui/ui_rendering.h"

namespace platform::ui {
namespace {

constexpr int kKeyBackspace = 8;  // the host's key codes for these match ASCII
constexpr int kKeyReturn = 13;

/// The point in the node's own units, from a point in its parent's; false when the node is scaled to nothing.
bool toLocal(const Node& n, glm::vec2 parentPoint, glm::vec2& local) {
    glm::vec2 s = n.scale();
    if (s.x == 0 || s.y == 0) return false;
    glm::vec2 pivot = n.pivot() * n.size();
    // The position is the pivot's place when the pivot is the anchor, else the top left corner.
    // The node's transform is undone in reverse: move, turn back, divide by the scale. Size 100 by
    // 40 with a central anchor pivot at (200, 100) and scale 2 takes (250, 100) to (50, 0), (25,
    // 0) and then (75, 20).
    glm::vec2 p = parentPoint - (n.pivotAsAnchor() ? n.position() : n.position() + pivot);
    if (n.rotation() != 0) {
        float a = -glm::radians(n.rotation());
        float c = std::cos(a), sn = std::sin(a);
        p = {p.x * c - p.y * sn, p.x * sn + p.y * c};
    }
    local = p / s + pivot;
    return true;
}

// Children are searched last to first, so the later of two overlapping siblings wins, and the node
// itself counts only when no child was hit. An untouchable or hidden node takes its whole subtree
// out of the search. Without clipping, children outside the node's box can still be hit.
const Node* hit(const Node& n, glm::vec2 parentPoint) {
    if (!n.touchable() || !n.shownHere()) return nullptr;
    glm::vec2 local;
    if (!toLocal(n, parentPoint, local)) return nullptr;
    bool inside = local.x >= 0 && local.y >= 0 && local.x <= n.width() && local.y <= n.height();
    if (auto* c = dynamic_cast<const Component*>(&n)) {
        if (inside || !c->clipping()) {
            glm::vec2 cp = local - c->childOffset();
            auto& kids = c->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                if (auto* child = it->tryGet())
                    if (auto* h = hit(*child, cp)) return h;
        }
    }
    return inside && n.hitsSelf() ? &n : nullptr;
}

bool contains(const std::vector<Ref<Node>>& chain, const Ref<Node>& n) {
    return std::find(chain.begin(), chain.end(), n) != chain.end();
}

}  // namespace

UiSystem::UiSystem(Engine& engine)
    : engine_(engine), packages_(std::make_unique<UiPackages>(engine.host().contentFolder)) {
    root_ = create<Component>();
    root_->setName("root");
    root_->isRoot_ = true;
    overlay_ = create<Component>();
    overlay_->setName("overlay");
    overlay_->isRoot_ = true;
    // Gives both tops their size at once, so rootSize() holds before the first tick.
    updateScale();
    // The engine outlives its systems, so the hooks reach the UI through it rather than holding this.
    Engine* e = &engine;
    inputHandler_ = engine.input().addHandler(kUiInputPriority, [e](const InputEvent& event) {
        auto* ui = e->findSystem<UiSystem>();
        return ui && ui->handleInput(event);
    });
    hooks_.push_back(engine.onPhase(Phase::Tweens, [e] {
        if (auto* ui = e->findSystem<UiSystem>()) ui->tick(static_cast<float>(e->deltaTime()));
    }));
    hooks_.push_back(engine.onPhase(Phase::Destroy, [e] {
        if (auto* ui = e->findSystem<UiSystem>()) ui->collect();
    }));
}

UiSystem::~UiSystem() {
    engine_.input().removeHandler(inputHandler_);
    for (auto id : hooks_) engine_.removePhaseHook(id);
    engine_.input().setTextInputActive(false);
}

UiSystem& UiSystem::current() { return Engine::current().system<UiSystem>(); }

glm::vec2 UiSystem::rootSize() const { return root_->size(); }

void UiSystem::updateScale() {
    auto screen = engine_.screen();
    float w = static_cast<float>(std::max(1, screen.width)), h = static_cast<float>(std::max(1, screen.height));
    // The smaller factor fits the whole design on the screen, and the other axis gets more units:
    // a screen 2 design widths wide and 3 design heights high gives a scale of 2 and a root of 1
    // width by 1.5 heights.
    scale_ = std::min(w / kDesignWidth, h / kDesignHeight);
    glm::vec2 size{w / scale_, h / scale_};
    for (auto* top : {root_.tryGet(), overlay_.tryGet()}) {
        if (!top) continue;
        top->setScale({scale_, scale_});
        top->setSize(size);
    }
    coverScreen();
}

void UiSystem::coverScreen() {
    auto* root = root_.tryGet();
    if (!root) return;
    glm::vec2 topLeft = root->localToGlobal({0, 0});
    glm::vec2 bottomRight = root->localToGlobal(root->size());
    for (auto& node : nodes_) {
        if (!(node->relations() & RelateScreen)) continue;
        auto* parent = node->parent().tryGet();
        if (!parent) continue;
        // In the parent's own units, so that a parent that is moved or scaled (a panel growing in) still
        // leaves no edge of the screen bare.
        glm::vec2 from = parent->globalToLocal(topLeft), to = parent->globalToLocal(bottomRight);
        // A parent with a negative scale swaps the corners; min and abs put them in order again.
        node->setPosition(glm::min(from, to));
        node->setSize(glm::abs(to - from));
    }
}

void UiSystem::keep(std::unique_ptr<Node> node) {
    node->storeIndex_ = nodes_.size();
    nodes_.push_back(std::move(node));
}

// Takes a node out of the store but keeps it alive until collect(), so a handler still running on
// it can finish. storeIndex_ is its slot, which saves a search. The last node fills the gap:
// retiring slot 1 of 4 moves slot 3 to 1 and updates its index. A node already retired no longer
// matches its slot and is ignored.
void UiSystem::retire(Node& node) {
    std::size_t i = node.storeIndex_;
    if (i >= nodes_.size() || nodes_[i].get() != &node) return;
    retired_.push_back(std::move(nodes_[i]));
    if (i + 1 != nodes_.size()) {
        nodes_[i] = std::move(nodes_.back());
        nodes_[i]->storeIndex_ = i;
    }
    nodes_.pop_back();
    if (focus_.tryGet() == &node) setFocus({});
}

void UiSystem::collect() { retired_.clear(); }

// ---- touches ----

std::vector<Ref<Node>> UiSystem::chainAt(glm::vec2 screen) const {
    const Node* found = nullptr;
    // The overlay is asked first because it is drawn last, over the root.
    for (auto* top : {overlay_.tryGet(), root_.tryGet()}) {
        if (top && (found = hit(*top, screen))) break;
    }
    std::vector<Ref<Node>> chain;
    for (const Node* n = found; n; n = n->parent().tryGet()) chain.emplace_back(const_cast<Node*>(n));
    return chain;
}

Ref<Node> UiSystem::hitTest(glm::vec2 screen) const {
    auto chain = chainAt(screen);
    return chain.empty() ? Ref<Node>() : chain.front();
}

// The pointer goes into touches_ and is void once a touch is added or removed, so fetch it again
// after dispatching events.
UiSystem::TouchState* UiSystem::touchState(int id) {
    for (auto& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

// From here on the node gets this touch's moves and its end, wherever the finger goes. An unknown
// id is ignored.
void UiSystem::captureTouch(int touchId, Ref<Node> node) {
    if (auto* s = touchState(touchId))
        if (!contains(s->captured, node)) s->captured.push_back(std::move(node));
}

void UiSystem::cancelClick(int touchId) {
    if (auto* s = touchState(touchId)) s->clickCancelled = true;
}

void UiSystem::bubble(const std::vector<Ref<Node>>& chain, EventKind kind, const TouchEvent& t) {
    if (chain.empty()) return;
    EventContext ctx;
    ctx.kind = kind;
    ctx.initiator = chain.front();
    ctx.position = t.position;
    ctx.touchId = t.id;
    // One context serves the whole chain, so a node that stops it ends the walk; nodes that died
    // on the way are skipped.
    for (auto& n : chain) {
        if (auto* raw = n.tryGet()) raw->dispatch(ctx);
        if (ctx.isStopped()) break;
    }
}

void UiSystem::updateHover(TouchState& state, std::vector<Ref<Node>> now, const TouchEvent& t) {
    // Replaced before any event goes out, since a handler may end the touch and leave `state`
    // dangling.
    auto old = std::exchange(state.hover, now);
    EventContext ctx;
    ctx.position = t.position;
    ctx.touchId = t.id;
    for (auto& n : old)
        if (n && !contains(now, n)) {
            ctx.kind = EventKind::RollOut;
            ctx.initiator = n;
            n->dispatch(ctx);
        }
    for (auto& n : now)
        if (n && !contains(old, n)) {
            ctx.kind = EventKind::RollOver;
            ctx.initiator = n;
            n->dispatch(ctx);
        }
}

bool UiSystem::touchDown(const TouchEvent& t) {
    if (touchState(t.id)) touchUp(t, true);  // a down without its up: end the old one first
    auto chain = chainAt(t.position);
    // A press outside the focused input takes its focus away, even when it hits nothing.
    if (auto* f = focus_.tryGet())
        if (!contains(chain, Ref<Node>(f))) setFocus({});
    if (chain.empty()) return false;
    // Stored before TouchBegin goes out, because captureTouch() ignores an id without a state.
    touches_.push_back({t.id, chain, chain, {}, false});
    bubble(chain, EventKind::TouchBegin, t);
    return true;
}

bool UiSystem::touchMove(const TouchEvent& t) {
    auto* s = touchState(t.id);
    if (!s) return false;
    updateHover(*s, chainAt(t.position), t);
    // A roll handler may have ended the touch or changed the vector.
    s = touchState(t.id);
    if (!s) return true;
    // Copied, since a handler may capture the touch for more nodes.
    auto captured = s->captured;
    EventContext ctx;
    ctx.kind = EventKind::TouchMove;
    ctx.position = t.position;
    ctx.touchId = t.id;
    for (auto& n : captured) {
        if (!n) continue;
        ctx.initiator = n;
        n->dispatch(ctx);
    }
    return true;
}

bool UiSystem::touchUp(const TouchEvent& t, bool cancelled) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const TouchState& s) { return s.id == t.id; });
    if (it == touches_.end()) return false;
    // The state leaves the list before any event, so handlers find the touch already over and the
    // loop in cancelTouches() moves on.
    TouchState state = std::move(*it);
    touches_.erase(it);
    // A cancelled touch has no chain, so only the captured nodes hear its end.
    auto now = cancelled ? std::vector<Ref<Node>>{} : chainAt(t.position);
    bubble(now, EventKind::TouchEnd, t);
    EventContext ctx;
    ctx.kind = EventKind::TouchEnd;
    ctx.position = t.position;
    ctx.touchId = t.id;
    for (auto& n : state.captured) {
        // Nodes under the finger belong to the bubble above; skipping them keeps the end from
        // arriving twice.
        if (!n || contains(now, n)) continue;
        ctx.initiator = n;
        n->dispatch(ctx);
    }
    // The finger has left the screen: what it was over is rolled out of, even when it jumped away
    // without a move in between.
    updateHover(state, {}, t);
    if (cancelled || state.clickCancelled) return true;
    // The click goes to the deepest node under both the press and the release.
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i] && contains(state.downChain, now[i])) {
            // A press on a button's icon and a release on its label share the button, so the click
            // starts there and goes on to its parents.
            bubble(std::vector<Ref<Node>>(now.begin() + static_cast<std::ptrdiff_t>(i), now.end()), EventKind::Click,
                   t);
            break;
        }
    return true;
}

void UiSystem::cancelTouches() {
    while (!touches_.empty()) {
        TouchEvent t;
        t.id = touches_.front().id;
        t.phase = TouchPhase::Cancel;
        touchUp(t, true);
    }
}

bool UiSystem::handleText(const InputEvent& event) {
    auto* f = focus_.tryGet();
    if (!f) return false;
    if (event.kind == InputEvent::Kind::Text) {
        f->insert(event.text);
        return true;
    }
    if (event.kind == InputEvent::Kind::Key && event.down) {
        if (event.key == kKeyBackspace)
            f->backspace();
        else if (event.key == kKeyReturn)
            f->submit();
        else
            return false;
        return true;
    }
    return false;
}

bool UiSystem::handleInput(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Touch:
            // The screen may have changed since the last tick, and hit testing needs the current
            // scale.
            updateScale();
            switch (event.touch.phase) {
                case TouchPhase::Down:
                    return touchDown(event.touch);
                case TouchPhase::Move:
                    return touchMove(event.touch);
                case TouchPhase::Up:
                    return touchUp(event.touch, false);
                case TouchPhase::Cancel:
                    return touchUp(event.touch, true);
            }
            return false;
        case InputEvent::Kind::Text:
        case InputEvent::Kind::Key:
            return handleText(event);
        case InputEvent::Kind::Focus:
            // Once the focus is lost the releases may not arrive, so open touches end as
            // cancelled.
            if (!event.down) cancelTouches();
            return false;
        default:
            return false;
    }
}

void UiSystem::setFocus(Ref<TextInput> input) {
    if (input == focus_) return;
    focus_ = std::move(input);
    engine_.input().setTextInputActive(static_cast<bool>(focus_));
}

// ---- frame ----

void UiSystem::buildDrawList(render::DrawList& out) const {
    DrawContext ctx(out);
    for (auto* top : {root_.tryGet(), overlay_.tryGet()}) {
        if (!top || !top->shownHere()) continue;
        ctx.matrix = top->localMatrix();
        ctx.alpha = top->alpha();
        top->draw(ctx);
    }
}

render::DrawList UiSystem::drawList() const {
    render::DrawList out;
    buildDrawList(out);
    return out;
}

void UiSystem::track(Ref<Transition> transition) {
    if (std::find(transitions_.begin(), transitions_.end(), transition) == transitions_.end())
        transitions_.push_back(std::move(transition));
}

void UiSystem::track(Ref<List> list) {
    if (std::find(lists_.begin(), lists_.end(), list) == lists_.end()) lists_.push_back(std::move(list));
}

void UiSystem::tick(float dt) {
    updateScale();
    // Whoever starts the renderer, the UI is what it draws over the scene.
    if (!renderer_)
        if (auto* r = engine_.findSystem<render::Renderer>()) {
            connectToRenderer(*this, *r);
            renderer_ = true;
        }
    // Copied, because a completion may track new transitions; those first advance in the next
    // tick.
    auto transitions = transitions_;
    for (auto& t : transitions)
        if (auto* raw = t.tryGet()) raw->advance(dt);
    // Tested after the advance, so one that its completion played again stays tracked.
    std::erase_if(transitions_, [](const Ref<Transition>& t) { return !t || !t->playing(); });
    // Lists that start moving during this tick are tracked again by their own touch handling.
    auto lists = std::exchange(lists_, {});
    for (auto& l : lists)
        if (auto* raw = l.tryGet())
            if (raw->advance(dt)) track(l);
}

Ref<Component> UiSystem::findScreen(const std::string& name) const {
    // A finder, when set, replaces the search below, even if it finds nothing.
    if (screenFinder_) return screenFinder_(name);
    for (auto* top : {root_.tryGet(), overlay_.tryGet()}) {
        if (!top) continue;
        // Looks two levels deep: for a layer of that name, then for a child of that name in the
        // layer.
        for (auto& layer : top->children()) {
            auto* l = dynamic_cast<Component*>(layer.tryGet());
            if (l && l->name() == name) return Ref<Component>(l);
            if (!l) continue;
            if (auto screen = refCast<Component>(l->child(name))) return screen;
        }
    }
    return {};
}

void UiSystem::requestExternal(Ref<Loader> loader, const std::string& url) {
    if (!external_) return;
    guarded("ui external loader", [&] { external_(loader, url); });
}

}  // namespace platform::ui
