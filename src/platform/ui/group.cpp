#include "platform/ui/group.h"

#include <limits>

#include "platform/ui/component.h"

namespace platform::ui {

void Group::setPosition(glm::vec2 p) {
    glm::vec2 d = p - position();
    Node::setPosition(p);
    if (d == glm::vec2(0)) return;
    for (auto& m : members())
        if (auto* n = m.tryGet()) n->setPosition(n->position() + d);
}

std::vector<Ref<Node>> Group::members() const {
    std::vector<Ref<Node>> out;
    auto* p = parent().tryGet();
    if (!p) return out;
    for (auto& c : p->children()) {
        auto* n = c.tryGet();
        if (!n) continue;
        // Direct members only: a nested group moves its own members when it is moved.
        if (n->group().tryGet() == this) out.push_back(c);
    }
    return out;
}

glm::vec4 Group::bounds() const {
    auto all = members();
    if (all.empty()) return {position(), size()};
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (auto& m : all) {
        auto* nested = dynamic_cast<const Group*>(m.get());
        glm::vec4 r = nested ? nested->bounds() : glm::vec4(m->position(), m->size());
        lo = glm::min(lo, glm::vec2(r.x, r.y));
        hi = glm::max(hi, glm::vec2(r.x + r.z, r.y + r.w));
    }
    return {lo, hi - lo};
}

}  // namespace platform::ui
