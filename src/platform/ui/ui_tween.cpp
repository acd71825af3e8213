#include "platform/ui/ui_tween.h"

#include "platform/tween/value_tweens.h"
#include "platform/ui/node.h"

namespace platform::ui {

tween::Tweener& tweenScale(Ref<Node> node, glm::vec2 to, tween::Duration duration) {
    return tween::to(
        node, [node] { return node->scale(); }, [node](glm::vec2 v) { node->setScale(v); }, to, duration);
}

tween::Tweener& tweenFade(Ref<Node> node, float alpha, tween::Duration duration) {
    return tween::to(
        node, [node] { return node->alpha(); }, [node](float a) { node->setAlpha(a); }, alpha, duration);
}

tween::Tweener& tweenMove(Ref<Node> node, glm::vec2 to, tween::Duration duration) {
    return tween::to(
        node, [node] { return node->position(); }, [node](glm::vec2 p) { node->setPosition(p); }, to, duration);
}

tween::Tweener& tweenRotate(Ref<Node> node, float degrees, tween::Duration duration) {
    return tween::to(
        node, [node] { return node->rotation(); }, [node](float r) { node->setRotation(r); }, degrees, duration);
}

}  // namespace platform::ui
