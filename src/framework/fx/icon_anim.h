#pragma once
// IconAnim: a flying icon. A 1 x 1 component whose one child, a centred loader, shows the picture, so the
// icon is drawn centred on the component's position whatever the picture's size. Users take icons from
// the pool by type and put them back when their flight ends.
//
// Positions are points of the parent's (the layer's) space.

#include <functional>
#include <string>

#include "platform/ui/component.h"
#include "platform/ui/loader.h"

class IconAnim : public platform::ui::Component {
public:
    /// A new icon with its loader.
    static platform::Ref<IconAnim> create();
    /// One from the pool, or a new one when the pool is empty.
    static platform::Ref<IconAnim> take();
    /// Back to the pool, out of its parent.
    static void giveBack(platform::Ref<IconAnim> icon);

    /// Shows a UI resource ("ui://package/picture").
    void setUrl(const std::string& url);
    /// Shows a picture loaded by content address.
    void loadFromAA(const std::string& res);

    /// Along a random arc (radius rate 0.5, 10 points) from `from` to `to`.
    void bezierTo(float time, glm::vec3 from, glm::vec3 to, std::function<void()> callback = {});
    /// Bursts to a random point beside or below fromPos, then arcs to toPos, shrinking to scale.
    void burstOutAndJumpTo(float time, glm::vec2 fromPos, glm::vec2 toPos, float scale,
                           std::function<void()> onFinish = {});
    void burstOutAndJumpTo1(float delayTime, float time, glm::vec2 fromPos, glm::vec2 toPos, float scale,
                            std::function<void()> onFinish = {});
    /// After the delay, straight to toPos in 0.5 s while shrinking to scale.
    void burstOutAndJumpTo2(float delayTime, float time, glm::vec2 fromPos, glm::vec2 toPos, float scale,
                            std::function<void()> onFinish = {});

    platform::Ref<platform::ui::Loader> loader;

    static constexpr float kBurstScale = 1.5f;
    static constexpr float kBurstSeconds = 0.2f;
    static constexpr float kStraightSeconds = 0.5f;
    static constexpr float kJitterStep = 0.02f;  // seconds of flight per unit of jitter

private:
    void burst(float delayTime, float time, glm::vec2 fromPos, glm::vec2 toPos, float scale,
               std::function<void()> onFinish);
};
