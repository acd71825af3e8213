#pragma once
// Tweens of UI nodes, on the engine's tween library: scale, fade, move and rotate. Each names its node as
// the target, so `tween::isTweening(node)` and `tween::killTweensOf(node)` see it, and disposing the node
// kills it without its completion. Ease, delay, loops and completion are the library's own:
//
//     ui::tweenScale(button, {1.1f, 1.1f}, 0.05).ease(tween::Ease::OutBack).onComplete([] { ... });

#include <glm/glm.hpp>

#include "platform/tween/tween.h"

namespace platform::ui {

class Node;

tween::Tweener& tweenScale(Ref<Node> node, glm::vec2 to, tween::Duration duration);
tween::Tweener& tweenFade(Ref<Node> node, float alpha, tween::Duration duration);
tween::Tweener& tweenMove(Ref<Node> node, glm::vec2 to, tween::Duration duration);
tween::Tweener& tweenRotate(Ref<Node> node, float degrees, tween::Duration duration);

}  // namespace platform::ui
