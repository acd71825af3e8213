/*
 * Holds the helpers that turn touches, curves and nodes into something a screen can use. A flight
 * samples its curve once into a path, and a tween then walks that path through lerpPath and hands
 * each point to the setter. Touch handlers of one node share a context, whose flags are raised
 * just around the callback. Drawing a node waits one frame in a routine and then paints it into a
 * picture with a new name.
 */
#include "framework/ui/tools_ui.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "framework/app/main_root.h"
#include "framework/core/tools.h"
#include "platform/core/routine.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/tween/value_tweens.h"
#include "platform/ui/draw_context.h"
#include "platform/ui/ui_system.h"

namespace ui = platform::ui;
namespace render = platform::render;

namespace {

// The draw of the arc's side: an angle over a whole turn, in hundredths of a radian.
constexpr float kFullTurnHundredths = 628.31854f;

// Drawn pictures are named apart from the packages' pictures, one new name a drawing.
constexpr const char* kDrawnPicturePrefix = "drawn://";
platform::RunLocal<int> drawnPictures;

std::optional<ui::PictureInfo> paint(const platform::Ref<ui::Node>& node, float scale) {
    // Looked up here and not by the caller, since the node may have been disposed during the
    // frame's wait. The negated test also turns away a scale that is not a number.
    auto* n = node.tryGet();
    if (!n || !(scale > 0)) return std::nullopt;
    // Rounded up so that a part pixel at the right or bottom edge is not cut off: 101 x 41 units
    // at scale 1.5 make 151.5 x 61.5, so 152 x 62 pixels.
    glm::ivec2 pixels(glm::ceil(n->size() * scale));
    render::DrawList list;
    ui::DrawContext ctx(list);
    ctx.matrix = glm::mat3(1);
    ctx.matrix[0][0] = ctx.matrix[1][1] = scale;  // the node's own units, its top left at the picture's
    ctx.alpha = n->alpha();
    n->draw(ctx);
    auto& renderer = platform::Engine::current().system<render::Renderer>();
    std::vector<uint8_t> rgba;
    if (!renderer.drawUiToPixels(list, pixels, rgba)) return std::nullopt;
    ui::PictureInfo picture;
    // The counter moves before the picture is stored, so a failed store uses up its number and no
    // name comes twice in a run.
    picture.name = kDrawnPicturePrefix + std::to_string(++*drawnPictures);
    // Taken back from the rounded pixels, so it can exceed the node's size by less than one pixel:
    // 152 / 1.5 gives 101.33 units for a node 101 wide.
    picture.size = glm::vec2(pixels) / scale;
    if (!renderer.pictures().addPixels(picture.name, pixels.x, pixels.y, rgba.data(), scale)) return std::nullopt;
    return picture;
}

platform::Routine paintOnNextFrame(platform::Ref<ui::Node> node, float scale, ToolsUI::TextureCallback callback) {
    // A node built or changed this frame is laid out and animated by the next.
    co_await platform::nextFrame();
    auto picture = paint(node, scale);
    if (callback) callback(std::move(picture));
}

}  // namespace

glm::vec3 BezierUtil::Bezier2(glm::vec3 startPos, glm::vec3 controlPos, glm::vec3 endPos, float t) {
    float u = 1 - t;
    // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25, so the curve is
    // pulled towards controlPos without reaching it.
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
    // With pointCount 4 the samples lie at t = 0.25, 0.5, 0.75 and 1. A count of 0 or less gives
    // an empty path, for which lerpPath returns the zero point.
    for (int i = 1; i <= pointCount; ++i)
        path.push_back(Bezier2(startPos, controlPos, endPos, float(i) / float(pointCount)));
    return path;
}

glm::vec2 ToolsUI::stageCenter() { return ui::UiSystem::current().rootSize() * 0.5f; }

glm::vec2 ToolsUI::getOffsetCenter(float offsetX, float offsetY) { return stageCenter() + glm::vec2(offsetX, offsetY); }

void ToolsUI::registerTouch(platform::Ref<ui::Node> node, QZTouchCallback callback) {
    auto* n = node.tryGet();
    if (!n) return;
    // Shared by the four handlers, so startPos and bTouch set at the touch's beginning are still
    // there in its moves and its end.
    auto ctx = std::make_shared<QZTouchEventContext>();
    auto cb = std::make_shared<QZTouchCallback>(std::move(callback));
    // Without the clearing, a second registration on the same node would run both callbacks for
    // one touch.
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
        // The capture keeps the moves and the end coming to this node after the finger has left
        // it; the end handler needs that to tell bCancel from bEnd.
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
        // Lowered after the callback, which therefore still sees bTouch true together with bEnd or
        // bCancel.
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
    // The exact comparisons with 0 and 1 below rely on this clamp, and it keeps both indices
    // inside the path.
    t = std::clamp(t, 0.0f, 1.0f);
    if (path.size() == 1 || t == 0) return path.front();
    if (t == 1) return path.back();
    // For 5 points and t = 0.6, f is 2.4, so the result lies 0.4 of the way from point 2 to point
    // 3. Points are spaced evenly in t, not in distance, so speed varies along the curve.
    float f = t * float(path.size() - 1);
    auto a = std::size_t(std::floor(f)), b = std::size_t(std::ceil(f));
    if (a == b) return path[a];
    return glm::mix(path[a], path[b], f - float(a));
}

platform::tween::Tweener& ToolsUI::createBezier(float time, glm::vec3 start, glm::vec3 ctrl, glm::vec3 end,
                                                PointSetter setter, int pathCount) {
    // The path leaves out the start, so progress 0 yields the sample at t = 1 / pathCount; a
    // larger pathCount brings that first point nearer to start.
    auto path = BezierUtil::GetBezier2Path(start, ctrl, end, pathCount);
    // The tween reads and writes its progress through this shared value, which must outlive the
    // call because both lambdas are used later.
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
    // The control point lies on a circle around the midpoint: for points 100 apart and radiusRate
    // 0.5 the radius is 50. Depth takes no part in the angle; it moves from from.z towards to.z by
    // radiusRate.
    glm::vec2 side = d * radiusRate * glm::vec2(std::cos(a), std::sin(a));
    return {mid + side, from.z + (to.z - from.z) * radiusRate};
}

platform::tween::Tweener& ToolsUI::createBezier(float time, glm::vec3 from, glm::vec3 to, PointSetter setter,
                                                float radiusRate, int pathCount) {
    return createBezier(time, from, randomControlPoint(from, to, radiusRate), to, std::move(setter), pathCount);
}

void ToolsUI::drawToTexture(platform::Ref<ui::Node> obj, float scale, TextureCallback callback) {
    auto main = Main::Inst();
    if (!main) {
        if (callback) callback(std::nullopt);
        return;
    }
    // The routine is started with the start-up object, not with the node, so a node disposed
    // during the wait still leads to a callback, with nothing.
    platform::Engine::current().routines().start(paintOnNextFrame(std::move(obj), scale, std::move(callback)), main);
}
