/*
 * Finds nodes by path in the tree below a component and judges whether a tap on one would reach
 * it. The path search filters the full depth-first walk. The tap check takes the centre of the
 * node's screen rectangle, asks the UI system what lies there, and compares the answer with the
 * node; it gives up at the first reason that rules the tap out.
 */
#include "platform/ui/node_query.h"

#include <algorithm>
#include <limits>

#include "platform/ui/ui_system.h"

namespace platform::ui {
namespace {

void collect(const Component& c, std::vector<Ref<Node>>& out) {
    for (auto& child : c.children()) {
        auto* n = child.tryGet();
        if (!n) continue;
        // Pushed before the recursion, so a parent comes ahead of its own children in the result.
        out.push_back(child);
        if (auto* comp = dynamic_cast<const Component*>(n)) collect(*comp, out);
    }
}

bool isInside(const Node* n, const Node* ancestor) {
    // The walk starts at the node itself, so a node counts as inside itself.
    for (; n; n = n->parent().tryGet())
        if (n == ancestor) return true;
    return false;
}

}  // namespace

std::vector<Ref<Node>> descendants(const Component& top) {
    std::vector<Ref<Node>> out;
    collect(top, out);
    return out;
}

std::vector<Ref<Node>> findByPath(const Component& top, const std::string& path) {
    std::vector<Ref<Node>> out;
    if (path.empty()) return out;
    // The leading slash keeps matches to whole names: "ok" finds "main/ok" but not "main/book".
    std::string tail = "/" + path;
    for (auto& n : descendants(top)) {
        auto p = n->path();
        if (p == path || (p.size() > tail.size() && p.compare(p.size() - tail.size(), tail.size(), tail) == 0))
            out.push_back(n);
    }
    return out;
}

glm::vec4 screenRect(const Node& node) {
    glm::mat3 m = node.globalMatrix();
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    // All four corners are needed because of rotation: a 100 by 50 node turned by 90 degrees at
    // scale 1 covers 50 by 100.
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(node.width(), 0), glm::vec2(0, node.height()), node.size()}) {
        glm::vec3 p = m * glm::vec3(corner, 1);
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return {lo, hi - lo};
}

TapCheck checkTap(const UiSystem& ui, const Node& node) {
    TapCheck check;
    if (!node.shown()) {
        check.why = "hidden";
        return check;
    }
    glm::vec4 r = screenRect(node);
    check.point = glm::vec2(r.x, r.y) + glm::vec2(r.z, r.w) * 0.5f;
    if (r.z <= 0 || r.w <= 0) {
        check.why = "has no size on the screen";
        return check;
    }
    glm::vec2 screen = ui.rootSize() * ui.contentScale();
    if (check.point.x < 0 || check.point.y < 0 || check.point.x > screen.x || check.point.y > screen.y) {
        check.why = "off the screen";
        return check;
    }
    check.hit = ui.hitTest(check.point);
    const Node* hit = check.hit.tryGet();
    if (!hit) {
        check.why = "takes no touches";
        return check;
    }
    // A node inside the target, or a parent that takes the target's touches (a button around its title).
    if (isInside(hit, &node) || isInside(&node, hit)) {
        check.ok = true;
        return check;
    }
    check.why = "covered by " + hit->path();
    return check;
}

}  // namespace platform::ui
