#include "framework/ui/tools_ui.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "framework/core/tools.h"
#include "platform/render/camera.h"
#include "platform/tween/value_tweens.h"
#include "platform/ui/ui_system.h"

namespace ui = platform::ui;

namespace {

// The draw of the arc's side: an angle over a whole turn, in hundredths of a radian.
constexpr float kFullTurnHundredths = 628.31854f;

}  // namespace

glm::vec3 BezierUtil::Bezier2(glm::vec3 startPos, glm::vec3 controlPos, glm::vec3 endPos, float t) {
    float u = 1 - t;
    return u * u * startPos + 2 * t * u * controlPos + t * t * endPos;
}

glm::vec3 BezierUtil::Bezier3(glm::vec3 startPos, glm::vec3 controlPos1, glm::vec3 controlPos2, glm::vec3 endPos,
                              float t) {
    float u = 1 - t;
    return u * u * u * startPos + 3 * t * u * u * controlPos1 + 3 * t * t * u * controlPos2 + t * t * t * endPos;
}

std::vector<glm::vec3> BezierUtil::GetBezier2Path(glm::vec3 startPos, glm::vec3 controlPos, glm::vec3 endPos,
                                                  int pointCount) {
    std::vector<glm::vec3> path;
    for (int i = 1; i <= pointCount; ++i)
        path.push_back(Bezier2(startPos, controlPos, endPos, float(i) / float(pointCount)));
    return path;
}

glm::vec2 ToolsUI::stageCenter() { return ui::UiSystem::current().rootSize() * 0.5f; }

glm::vec2 ToolsUI::getOffsetCenter(float offsetX, float offsetY) { return stageCenter() + glm::vec2(offsetX, offsetY); }

void ToolsUI::registerTouch(platform::Ref<ui::Node> node, QZTouchCallback callback) {
    auto* n = node.tryGet();
    if (!n) return;
    auto ctx = std::make_shared<QZTouchEventContext>();
    auto cb = std::make_shared<QZTouchCallback>(std::move(callback));
    n->onClick().clear();
    n->onTouchBegin().clear();
    n->onTouchMove().clear();
    n->onTouchEnd().clear();
    // Bound to the node: a disposed node feeds its context no more.
    n->onClick().add(node, [ctx, cb](ui::EventContext& e) {
        ctx->curPos = e.position;
        ctx->bClick = true;
        (*cb)(*ctx);
        ctx->bClick = false;
    });
    n->onTouchBegin().add(node, [ctx, cb](ui::EventContext& e) {
        ctx->curPos = ctx->startPos = e.position;
        ctx->bBegin = true;
        ctx->bTouch = true;
        e.captureTouch();
        (*cb)(*ctx);
        ctx->bBegin = false;
    });
    n->onTouchMove().add(node, [ctx, cb](ui::EventContext& e) {
        ctx->curPos = e.position;
        ctx->bMove = true;
        (*cb)(*ctx);
        ctx->bMove = false;
    });
    n->onTouchEnd().add(node, [ctx, cb, node](ui::EventContext& e) {
        ctx->curPos = e.position;
        if (isContainGPosPane(node, ctx->curPos))
            ctx->bEnd = true;
        else
            ctx->bCancel = true;
        (*cb)(*ctx);
        ctx->bEnd = ctx->bCancel = ctx->bTouch = false;
    });
}

bool ToolsUI::isContainGPosPane(const platform::Ref<ui::Node>& node, glm::vec2 gPos) {
    auto* n = node.tryGet();
    if (!n) return false;
    // In the node's own units its rectangle runs from its top left to its size, whatever its pivot.
    glm::vec2 local = n->globalToLocal(gPos);
    return local.x >= 0 && local.y >= 0 && local.x <= n->width() && local.y <= n->height();
}

glm::vec3 ToolsUI::worldToUIScreenPoint(glm::vec3 worldPos, const platform::render::Camera* camera) {
    if (!camera) return {0, 0, 0};
    // The camera's screen points already count from the top left.
    return camera->worldToScreenPoint(worldPos);
}

glm::vec3 ToolsUI::lerpPath(const std::vector<glm::vec3>& path, float t) {
    if (path.empty()) return {0, 0, 0};
    t = std::clamp(t, 0.0f, 1.0f);
    if (path.size() == 1 || t == 0) return path.front();
    if (t == 1) return path.back();
    float f = t * float(path.size() - 1);
    auto a = std::size_t(std::floor(f)), b = std::size_t(std::ceil(f));
    if (a == b) return path[a];
    return glm::mix(path[a], path[b], f - float(a));
}

platform::tween::Tweener& ToolsUI::createBezier(float time, glm::vec3 start, glm::vec3 ctrl, glm::vec3 end,
                                                PointSetter setter, int pathCount) {
    auto path = BezierUtil::GetBezier2Path(start, ctrl, end, pathCount);
    auto progress = std::make_shared<float>(0.0f);
    return platform::tween::to([progress] { return *progress; },
                               [progress, path = std::move(path), setter = std::move(setter)](float v) {
                                   *progress = v;
                                   if (setter) setter(lerpPath(path, v));
                               },
                               1.0f, time);
}

glm::vec3 ToolsUI::randomControlPoint(glm::vec3 from, glm::vec3 to, float radiusRate) {
    float d = glm::distance(from, to);
    float a = Tools::random() * kFullTurnHundredths / 100;
    glm::vec2 mid = (glm::vec2(from) + glm::vec2(to)) * 0.5f;
    glm::vec2 side = d * radiusRate * glm::vec2(std::cos(a), std::sin(a));
    return {mid + side, from.z + (to.z - from.z) * radiusRate};
}

platform::tween::Tweener& ToolsUI::createBezier(float time, glm::vec3 from, glm::vec3 to, PointSetter setter,
                                                float radiusRate, int pathCount) {
    return createBezier(time, from, randomControlPoint(from, to, radiusRate), to, std::move(setter), pathCount);
}
