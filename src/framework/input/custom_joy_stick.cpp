/*
 * Turns touch events into calls on the shared JoyStick state and sends an event as a drag begins
 * and ends. A press that passes the checks records its touch id, moves and ends of other touches
 * are ignored, and endDrag is the common way out for touch end, focus loss and a drag found stale.
 * onCreate needs the nodes bound first, which onConstructed in the base sees to.
 */
#include "framework/input/custom_joy_stick.h"

#include <algorithm>

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/input/joy_stick.h"
#include "framework/ui/widget_classes.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/ui/ui_system.h"
#include "stage/game/mgr_game.h"

REGISTER_WIDGET(CustomJoyStick::kAddress, CustomJoyStick)

namespace ui = platform::ui;

// Asked before the UI, which consumes no focus event. By then the host has cancelled the touches that
// were down, which ends a drag it still knew of; the stick resets on the focus loss whatever became of its
// own touch, so a drag whose end was lost cannot outlive it.
constexpr int kFocusPriority = ui::kUiInputPriority + 1;

void CustomJoyStick::getExportNodeNames() {
    touchArea = bindNode<ui::Graph>("cc_touchArea");
    spriteBg = bindNode<ui::Image>("cc_spriteBg");
    spriteCenter = bindNode<ui::Image>("cc_spriteCenter");
}

void CustomJoyStick::onCreate() {
    platform::Ref<CustomJoyStick> self(this);
    onTouchBegin().add(self, [self](ui::EventContext& ctx) { self->pressBegan(ctx); });
    onTouchMove().add(self, [self](ui::EventContext& ctx) { self->pressMoved(ctx); });
    onTouchEnd().add(self, [self](ui::EventContext& ctx) { self->pressEnded(ctx); });
    onClick().add(self, [](ui::EventContext& ctx) { platform::logInfo("_onClick=========== {}", ctx.touchId); });
    for (auto* image : {spriteBg.tryGet(), spriteCenter.tryGet()}) {
        if (!image) continue;
        image->setAlpha(0);
        image->setPivot({0.5f, 0.5f}, true);
    }
    placeImages(center());
    if (auto* area = touchArea.tryGet()) area->setVisible(false);
    // JoyStick::updateByTouch returns at once while this is set, so the mouse and key fallback
    // does not drive the same state as the widget.
    JoyStick::isUiMode() = true;
    platform::Engine::current().input().addHandler(
        kFocusPriority,
        [self](const platform::InputEvent& e) {
            if (e.kind == platform::InputEvent::Kind::Focus && !e.down && self) self->onFocusLost();
            return false;
        },
        self);
}

void CustomJoyStick::pressBegan(ui::EventContext& ctx) {
    // A new press of the drag's own finger means its end was lost on the way.
    if (JoyStick::activeDir() && (ctx.touchId == touchId || dragIsStale())) endDrag();
    if (JoyStick::activeDir() || !mgrGame::isFirstGuidePlayer()) return;
    touchId = ctx.touchId;
    touchStart = globalToLocal(ctx.position);
    JoyStick::startDir(touchStart);
    placeImages(touchStart);
    ctx.captureTouch();
    // Sent after startDir, so a listener finds activeDir already true; angle and offset still hold
    // the previous drag's values until the first move.
    QZEventDispatcher::DispatchEventImm(BASE_MSG::MSG_JOY_STICKER_BEGIN);
}

void CustomJoyStick::pressMoved(ui::EventContext& ctx) {
    if (!JoyStick::activeDir() || ctx.touchId != touchId) return;
    JoyStick::moveDir(globalToLocal(ctx.position));
    // With the default cap of 60, a start at (200, 300) and a finger 100 to the right put the
    // centre picture at (260, 300).
    if (auto* c = spriteCenter.tryGet()) c->setPosition(touchStart + JoyStick::uiDirection() * JoyStick::offset());
}

void CustomJoyStick::pressEnded(ui::EventContext& ctx) {
    if (ctx.touchId != touchId || !JoyStick::activeDir()) return;
    endDrag();
}

void CustomJoyStick::onFocusLost() {
    if (touchId >= 0 || JoyStick::activeDir()) endDrag();
}

void CustomJoyStick::endDrag() {
    touchId = -1;
    placeImages(center());
    // Read before endDir clears it, so the end event goes out only for a drag that was active.
    bool wasActive = JoyStick::activeDir();
    JoyStick::endDir();
    if (wasActive) QZEventDispatcher::DispatchEventImm(BASE_MSG::MSG_JOY_STICKER_END);
}

bool CustomJoyStick::dragIsStale() const {
    if (touchId < 0) return true;
    auto& touches = platform::Engine::current().input().activeTouches();
    return std::none_of(touches.begin(), touches.end(), [&](const platform::TouchEvent& t) { return t.id == touchId; });
}

void CustomJoyStick::placeImages(glm::vec2 at) {
    for (auto* image : {spriteBg.tryGet(), spriteCenter.tryGet()})
        if (image) image->setPosition(at);
}

void CustomJoyStick::onDispose() {
    CustomComponent::onDispose();
    // The JoyStick state is static and outlives the widget; a flag left set would show a drag with
    // no widget to end it.
    JoyStick::activeDir() = false;
}
