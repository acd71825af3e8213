/*
 * Maps both ways between the value and a place on the track: update() puts the grip where the
 * value is, and dragTo() turns a touch into a value, stores it and tells the listeners. Both
 * measure the track alike, from the bar's left edge over its full width, so the two agree.
 * handle() feeds dragTo() from touch begin to touch end.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_system.h"

namespace platform::ui {

Slider::Slider() { setOpaque(true); }

void Slider::onConstructed() { ProgressBar::onConstructed(); }

void Slider::update() {
    ProgressBar::update();
    if (auto grip = child("grip")) {
        float track = barFullWidth_ > 0 ? barFullWidth_ : width();
        float left = 0;
        if (auto bar = child("bar")) left = bar->x();
        // Unless its pivot is the anchor, the grip moves back by half its width: bar at 10, track
        // 200, ratio 0.5 and grip 20 give x = 100.
        grip->setX(left + track * static_cast<float>(ratio()) - grip->width() * (grip->pivotAsAnchor() ? 0 : 0.5f));
    }
}

void Slider::dragTo(glm::vec2 screen, int) {
    glm::vec2 local = globalToLocal(screen);
    float track = barFullWidth_ > 0 ? barFullWidth_ : width();
    float left = 0;
    if (auto bar = child("bar")) left = bar->x();
    double r = track > 0 ? std::clamp((local.x - left) / track, 0.0f, 1.0f) : 0.0;
    double v = min() + r * (max() - min());
    if (wholeNumbers_) v = std::round(v);
    // Small moves can round to the same value; listeners hear only real changes.
    if (v == value()) return;
    setValue(v);
    EventContext ctx;
    ctx.kind = EventKind::Changed;
    ctx.initiator = Ref<Node>(this);
    onChanged_.call(ctx);
}

void Slider::handle(EventContext& ctx) {
    switch (ctx.kind) {
        case EventKind::TouchBegin:
            dragging_ = true;
            // Captured, so that moves and the end keep arriving when the finger leaves the slider.
            ctx.captureTouch();
            ctx.stopPropagation();
            dragTo(ctx.position, ctx.touchId);
            break;
        case EventKind::TouchMove:
            if (dragging_) dragTo(ctx.position, ctx.touchId);
            break;
        case EventKind::TouchEnd:
            dragging_ = false;
            break;
        default:
            break;
    }
}

}  // namespace platform::ui
