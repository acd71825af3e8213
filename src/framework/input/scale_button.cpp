/*
 * Gives a UI node press feedback: touch begin tweens its scale to the pressed size, and touch end
 * or roll-out brings it back to 1. The node's listeners call pressed and released, which pair up
 * through bTouchBegin.
 */
#include "framework/input/scale_button.h"

#include "platform/ui/ui_tween.h"

namespace ui = platform::ui;

std::shared_ptr<ScaleButton> ScaleButton::attach(platform::Ref<ui::Node> node) {
    auto button = std::make_shared<ScaleButton>();
    button->setGuiNode(std::move(node));
    return button;
}

ScaleButton& ScaleButton::setGuiNode(platform::Ref<ui::Node> node) {
    _guiNode = std::move(node);
    auto* n = _guiNode.tryGet();
    if (!n) return *this;
    // The listeners share ownership, so they keep the button alive after the caller drops it.
    // shared_from_this needs an owning shared_ptr, which attach provides.
    auto self = shared_from_this();
    n->onTouchBegin().add(_guiNode, [self](ui::EventContext&) { self->pressed(); });
    n->onTouchEnd().add(_guiNode, [self](ui::EventContext&) { self->released(); });
    n->onRollOut().add(_guiNode, [self](ui::EventContext&) { self->released(); });
    return *this;
}

void ScaleButton::pressed() {
    bTouchBegin = true;
    if (bTween && _guiNode) ui::tweenScale(_guiNode, {kPressedScale, kPressedScale}, kFeedbackSeconds);
}

void ScaleButton::released() {
    // Roll-out and touch end can both follow one press; the second finds the flag cleared and does
    // not restart the tween.
    if (!bTouchBegin) return;
    bTouchBegin = false;
    if (bTween && _guiNode) ui::tweenScale(_guiNode, {1, 1}, kFeedbackSeconds).ease(platform::tween::Ease::OutBack);
}

bool ScaleButton::visible() const { return _guiNode && _guiNode->visible(); }
void ScaleButton::setVisible(bool v) {
    if (auto* n = _guiNode.tryGet()) n->setVisible(v);
}
float ScaleButton::x() const { return _guiNode ? _guiNode->x() : 0; }
void ScaleButton::setX(float v) {
    if (auto* n = _guiNode.tryGet()) n->setX(v);
}
float ScaleButton::y() const { return _guiNode ? _guiNode->y() : 0; }
void ScaleButton::setY(float v) {
    if (auto* n = _guiNode.tryGet()) n->setY(v);
}
float ScaleButton::alpha() const { return _guiNode ? _guiNode->alpha() : 0; }
void ScaleButton::setAlpha(float v) {
    if (auto* n = _guiNode.tryGet()) n->setAlpha(v);
}
