#pragma once
// A group is not a parent: its members are siblings that name it. Hiding the group hides them (each keeps
// its own visible flag); moving it moves them by the same amount. It draws nothing and is never hit.

#include <vector>

#include "platform/ui/node.h"

namespace platform::ui {

class Group : public Node {
public:
    const char* kind() const override { return "group"; }

    /// Moves every member by the change of position.
    void setPosition(glm::vec2 p) override;
    /// The siblings that belong to this group, directly or through a nested group.
    std::vector<Ref<Node>> members() const;
    /// The rectangle around the members (x, y, w, h) in the parent's units.
    glm::vec4 bounds() const;

    void draw(DrawContext&) const override {}
    bool hitsSelf() const override { return false; }
};

}  // namespace platform::ui
