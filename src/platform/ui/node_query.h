#pragma once
// Finding nodes by path and asking whether a person could tap them: what the driver's `ui` and `tap`
// commands and the whole-game tests use to act as a player would.

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "platform/ui/component.h"

namespace platform::ui {

class UiSystem;

/// Every node under `top` (not `top` itself), depth first in drawing order.
std::vector<Ref<Node>> descendants(const Component& top);
/// The nodes under `top` whose path is `path` or ends in "/" + `path`.
std::vector<Ref<Node>> findByPath(const Component& top, const std::string& path);
/// The node's rectangle on the screen (x, y, w, h in pixels), around its transformed corners.
glm::vec4 screenRect(const Node& node);

struct TapCheck {
    bool ok = false;
    glm::vec2 point{0};  // where to tap, screen pixels
    Ref<Node> hit;       // what the hit test reaches there
    std::string why;     // when not ok: "hidden", "covered by ...", "takes no touches", "off the screen"
};
/// Whether a tap at the node's centre reaches it (or a node inside it, or the parent that takes its touches).
TapCheck checkTap(const UiSystem& ui, const Node& node);

}  // namespace platform::ui
