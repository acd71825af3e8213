#pragma once
// A trail behind a moving object (a coin in flight, a guide arrow): the points it passed fade and narrow
// over `time` seconds. It is drawn as overlapping billboards along the way, so it needs nothing more of
// the renderer than particles do.

#include <glm/glm.hpp>

#include <deque>
#include <vector>

#include "platform/fx/billboards.h"
#include "platform/scene/prefab.h"

namespace platform::fx {

class Trail : public Component {
public:
    COMPONENT(Trail)

    // Authored fields.
    float time = 0.4f;          // seconds a point lasts
    float minDistance = 0.05f;  // a new point once the object has moved this far
    float startWidth = 0.25f;   // at the head and at the tail
    float endWidth = 0;
    std::string startColor = "#FFFFFFCC";  // "#RRGGBB" or "#RRGGBBAA"
    std::string endColor = "#FFFFFF00";
    bool emitting = true;
    bool additive = true;

    void awake() override;
    /// Forgets the way so far (after a teleport).
    void clear();
    const std::vector<Billboard>& billboards() const { return items_; }

    void simulate(double dt);

private:
    struct Point {
        glm::vec3 position;
        float age;
    };
    std::deque<Point> points_;
    std::vector<Billboard> items_;
};

}  // namespace platform::fx
