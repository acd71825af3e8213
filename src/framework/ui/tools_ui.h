#pragma once
// ToolsUI: the interface helpers of the game. The screen's centre, a world point on the screen, one
// callback for all of a node's touches, the hit test of a touch against a node, the curved flights built
// on Bezier paths, and a node drawn into a picture.
//
// Two spaces meet here. Touch positions (the context's points, the hit test's point) are screen pixels
// from the top left, as the touches arrive. Everything else is in UI root units from the top left (y
// down), the space of the screen layers in which icons fly; the root is 576 wide and taller on long
// screens, or 1024 high and wider on wide ones.

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/node.h"

namespace platform::render {
class Camera;
}

/// What a touch registration tells its callback. Each flag is true only during the callback of its
/// event, except bTouch, which holds from a touch's beginning until the callback of its end.
struct QZTouchEventContext {
    bool bBegin = false;
    bool bMove = false;
    bool bCancel = false;  // the touch ended outside the node
    bool bEnd = false;     // the touch ended inside the node
    bool bClick = false;
    glm::vec2 curPos{0};
    glm::vec2 startPos{0};
    bool bTouch = false;
};

using QZTouchCallback = std::function<void(QZTouchEventContext&)>;
using QZCheckFunFunction = std::function<bool()>;

/// Points on quadratic and cubic Bezier curves, and sampled paths of them.
class BezierUtil {
public:
    static glm::vec3 Bezier2(glm::vec3 startPos, glm::vec3 controlPos, glm::vec3 endPos, float t);
    static glm::vec3 Bezier3(glm::vec3 startPos, glm::vec3 controlPos1, glm::vec3 controlPos2, glm::vec3 endPos,
                             float t);
    /// pointCount points at t = 1/n .. 1: the start itself is not in the path, the last point is the end.
    static std::vector<glm::vec3> GetBezier2Path(glm::vec3 startPos, glm::vec3 controlPos, glm::vec3 endPos,
                                                 int pointCount);
};

class ToolsUI {
public:
    using PointSetter = std::function<void(glm::vec3)>;
    /// Gets the drawn picture, or nothing when it could not be drawn.
    using TextureCallback = std::function<void(std::optional<platform::ui::PictureInfo>)>;

    /// The centre of the UI root.
    static glm::vec2 stageCenter();
    static glm::vec2 getOffsetCenter(float offsetX, float offsetY);

    /// Routes the node's click, touch begin, move and end to one callback with a shared context; the
    /// node's earlier listeners of those events are dropped. A disposed node is ignored.
    static void registerTouch(platform::Ref<platform::ui::Node> node, QZTouchCallback callback);
    /// Whether a touch position (screen pixels) lies in the node's rectangle, edges included.
    static bool isContainGPosPane(const platform::Ref<platform::ui::Node>& node, glm::vec2 gPos);
    /// The camera's screen point of a world point, top-left origin; zero without a camera.
    static glm::vec3 worldToUIScreenPoint(glm::vec3 worldPos, const platform::render::Camera* camera);

    /// The point at fraction t of a sampled path, clamped to its ends.
    static glm::vec3 lerpPath(const std::vector<glm::vec3>& path, float t);
    /// A flight over a quadratic curve through ctrl, sampled once; the setter gets each point.
    static platform::tween::Tweener& createBezier(float time, glm::vec3 start, glm::vec3 ctrl, glm::vec3 end,
                                                  PointSetter setter, int pathCount);
    /// The same through a random control point: an arc that bends to a random side by an amount that
    /// grows with the distance times radiusRate.
    static platform::tween::Tweener& createBezier(float time, glm::vec3 from, glm::vec3 to, PointSetter setter,
                                                  float radiusRate, int pathCount);
    /// The random control point of that arc.
    static glm::vec3 randomControlPoint(glm::vec3 from, glm::vec3 to, float radiusRate);

    /// Draws the node and its children, as they stand on the next frame, into a new picture of `scale`
    /// pixels per UI unit (shown in a loader it keeps the node's size). The start-up object runs the
    /// wait; without it, or when the node is gone or the picture cannot be drawn, the callback gets
    /// nothing (at once when there is no start-up object). Each drawing is a new picture, kept for the run.
    static void drawToTexture(platform::Ref<platform::ui::Node> obj, float scale, TextureCallback callback);
};
