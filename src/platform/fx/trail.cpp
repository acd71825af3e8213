#include "platform/fx/trail.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/record_impl.h"
#include "platform/fx/color_text.h"
#include "platform/fx/fx_system.h"

namespace platform::fx {

COMPONENT_FIELDS(Trail, time, minDistance, startWidth, endWidth, startColor, endColor, emitting, additive)

namespace {
// Enough dots for a smooth ribbon on screen, few enough that a long fast trail stays cheap.
constexpr std::size_t kMostDots = 96;
}  // namespace

void Trail::awake() { engine().system<FxSystem>().add(*this); }

void Trail::clear() {
    points_.clear();
    items_.clear();
}

void Trail::simulate(double dt) {
    for (auto& p : points_) p.age += static_cast<float>(dt);
    while (!points_.empty() && points_.back().age >= time) points_.pop_back();
    const glm::vec3 here = gameObject().position();
    if (emitting && (points_.empty() || glm::distance(points_.front().position, here) >= minDistance))
        points_.push_front({here, 0.0f});

    items_.clear();
    if (points_.size() < 2 || time <= 0) return;
    const glm::vec4 head = parseColor(startColor).value_or(glm::vec4(1));
    const glm::vec4 tail = parseColor(endColor).value_or(glm::vec4(1, 1, 1, 0));
    // Dots half a width apart along the way read as one ribbon.
    const float spacing = std::max(0.01f, std::max(startWidth, endWidth) * 0.5f);
    float length = 0;
    for (std::size_t i = 1; i < points_.size(); ++i)
        length += glm::distance(points_[i - 1].position, points_[i].position);
    const float step = std::max(spacing, length / static_cast<float>(kMostDots));
    float next = 0;    // distance from the head of the next dot
    float walked = 0;  // distance from the head to the start of this segment
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Point& a = points_[i - 1];
        const Point& b = points_[i];
        const float seg = glm::distance(a.position, b.position);
        for (; next <= walked + seg && seg > 0; next += step) {
            const float f = (next - walked) / seg;
            const float t = std::clamp((a.age + (b.age - a.age) * f) / time, 0.0f, 1.0f);
            Billboard dot;
            dot.position = a.position + (b.position - a.position) * f;
            dot.size = startWidth + (endWidth - startWidth) * t;
            dot.color = head + (tail - head) * t;
            items_.push_back(dot);
        }
        walked += seg;
    }
}

}  // namespace platform::fx
