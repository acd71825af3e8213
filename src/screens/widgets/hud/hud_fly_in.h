#pragma once
// What the HUD's counters share when the player gains something: item icons flying on the upper UI layer
// from the screen centre into a counter's icon, taken from and given back to the shared "IconAnim" pool,
// and the little pulse of the icon and the number as each one lands.

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/ui/node.h"

namespace hud {

/// How a burst leaves its start point.
enum class FlyPath {
    Straight,  // each icon goes straight for the target, one after the other
    Ring,      // the icons first spread to a ring around the start, then go for the target
};

struct FlyIn {
    std::string iconUrl;  // the item's icon; empty gives icons without a picture
    int count = 0;
    glm::vec2 from{0};  // screen pixels
    platform::Ref<platform::ui::Node> to;
    float iconScale = 1;     // as the icon leaves
    float arrivalScale = 1;  // as it lands
    FlyPath path = FlyPath::Straight;
    std::function<void()> onArrive;  // once an icon, after it went back to the pool
};

/// The centre of the screen in pixels.
glm::vec2 screenCentre();
/// Sends the icons; nothing when the upper layer or the target is gone.
void flyIcons(FlyIn flight);
/// Scale to 1.1 in 0.1 s and back in 0.1 s.
void pulse(const platform::Ref<platform::ui::Node>& node);

}  // namespace hud
