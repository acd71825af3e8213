/*
 * Flies a small picture from one point to another and reports the landing through a callback. An
 * icon is taken from the pool or built, given a picture, sent off by one of the flights, and
 * handed back by its user, since no flight returns it by itself. The two arced bursts share one
 * routine and differ only in the delay; the straight flight builds its own sequence. The flights
 * draw random values, so icons sent together spread out.
 */
#include "framework/fx/icon_anim.h"

#include <cmath>

#include "framework/core/obj_extentions.h"
#include "framework/core/pool.h"
#include "framework/core/tools.h"
#include "framework/ui/tools_ui.h"
#include "platform/tween/sequence.h"
#include "platform/tween/value_tweens.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tween.h"

namespace ui = platform::ui;
namespace tween = platform::tween;

namespace {

constexpr float kHalfTurnHundredths = 314.15927f;  // the burst's side, over half a turn
constexpr float kBurstMin = 50, kBurstMax = 150;
constexpr float kJitterMin = -10, kJitterMax = 10;
constexpr float kArcRate = 0.5f, kBurstArcRate = 0.3f;
constexpr int kPathPoints = 10;

float drawBetween(float lo, float hi) { return lo + Tools::random() * (hi - lo); }

}  // namespace

platform::Ref<IconAnim> IconAnim::create() {
    auto icon = ui::make<IconAnim>();
    icon->setSize({1, 1});
    icon->setTouchable(false);
    auto loader = ui::make<ui::Loader>();
    loader->setName("loader");
    loader->setPivot({0.5f, 0.5f}, true);
    loader->setAutoSize(true);
    icon->addChild(loader);
    icon->loader = loader;
    return icon;
}

platform::Ref<IconAnim> IconAnim::take() {
    // Neither take nor giveBack resets an icon, so a reused one may carry the scale and picture of
    // its last use. The bursts set scale and position themselves; bezierTo leaves the scale alone.
    auto icon = Pool::Inst().get<platform::Ref<IconAnim>>();
    return icon ? icon : create();
}

void IconAnim::giveBack(platform::Ref<IconAnim> icon) {
    if (!icon) return;
    icon->removeFromParent();
    Pool::Inst().put(icon);
}

void IconAnim::setUrl(const std::string& url) {
    if (auto* l = loader.tryGet()) l->setUrl(url);
}

void IconAnim::loadFromAA(const std::string& res) { ObjExtentions::loadFromAA(loader, res); }

void IconAnim::bezierTo(float time, glm::vec3 from, glm::vec3 to, std::function<void()> callback) {
    platform::Ref<IconAnim> self(this);
    auto& flight = ToolsUI::createBezier(
        time, from, to,
        [self](glm::vec3 p) {
            // The reference is checked at every step, so a flight that outlives its icon moves
            // nothing.
            if (auto* icon = self.tryGet()) icon->setPosition({p.x, p.y});
        },
        kArcRate, kPathPoints);
    if (callback) flight.onComplete(std::move(callback));
}

void IconAnim::burstOutAndJumpTo(float time, glm::vec2 fromPos, glm::vec2 toPos, float scale,
                                 std::function<void()> onFinish) {
    burst(0, time, fromPos, toPos, scale, std::move(onFinish));
}

void IconAnim::burstOutAndJumpTo1(float delayTime, float time, glm::vec2 fromPos, glm::vec2 toPos, float scale,
                                  std::function<void()> onFinish) {
    burst(delayTime, time, fromPos, toPos, scale, std::move(onFinish));
}

void IconAnim::burst(float delayTime, float time, glm::vec2 fromPos, glm::vec2 toPos, float scale,
                     std::function<void()> onFinish) {
    platform::Ref<IconAnim> self(this);
    setScale({kBurstScale * scale, kBurstScale * scale});
    setPosition(fromPos);
    // The angle in radians, from 0 to half a turn: a draw of 0.5 gives 1.57, which is straight
    // down.
    float a = Tools::random() * kHalfTurnHundredths / 100;
    float r = drawBetween(kBurstMin, kBurstMax);
    float j = drawBetween(kJitterMin, kJitterMax);
    // With y pointing down, a half turn from the right through down to the left: sideways or downwards.
    glm::vec2 burstAt = fromPos + r * glm::vec2(std::cos(a), std::sin(a));
    // Jitter of -10 to 10 shifts the flight by up to 0.2 s either way, so icons sent together land
    // apart: a time of 0.8 gives 0.6 to 1.0. A time above 0.2 keeps the result positive.
    float flight = time + j * kJitterStep;

    auto& seq = tween::sequence();
    seq.setTarget(self);
    if (delayTime > 0) seq.appendInterval(delayTime);
    seq.append(ui::tweenMove(self, burstAt, kBurstSeconds).ease(tween::Ease::OutSine));
    // The arc begins where the burst move ends, not at fromPos; otherwise the icon would jump back
    // between the two steps.
    auto& arc = ToolsUI::createBezier(
        flight, {burstAt, 0}, {toPos, 0},
        [self](glm::vec3 p) {
            if (auto* icon = self.tryGet()) icon->setPosition({p.x, p.y});
        },
        kBurstArcRate, kPathPoints);
    arc.ease(tween::Ease::Linear);
    seq.append(arc);
    // Joined to the arc with the same length, so the icon reaches its final scale just as it
    // lands.
    seq.join(ui::tweenScale(self, {scale, scale}, flight));
    seq.appendCallback([onFinish = std::move(onFinish)] {
        if (onFinish) onFinish();
    });
}

void IconAnim::burstOutAndJumpTo2(float delayTime, float time, glm::vec2 fromPos, glm::vec2 toPos, float scale,
                                  std::function<void()> onFinish) {
    platform::Ref<IconAnim> self(this);
    setScale({kBurstScale * scale, kBurstScale * scale});
    setPosition(fromPos);
    float j = drawBetween(kJitterMin, kJitterMax);
    auto& seq = tween::sequence();
    seq.setTarget(self);
    seq.appendInterval(delayTime);
    // The move lasts a fixed 0.5 s, and `time` sets only the length of the shrinking. With a time
    // of 0.8 and no jitter the icon arrives at 0.5 s, goes on shrinking in place, and onFinish
    // follows at 0.8 s after the delay.
    seq.append(ui::tweenMove(self, toPos, kStraightSeconds).ease(tween::Ease::OutSine));
    seq.join(ui::tweenScale(self, {scale, scale}, time + j * kJitterStep));
    seq.appendCallback([onFinish = std::move(onFinish)] {
        if (onFinish) onFinish();
    });
}
