/*
 * Sends a burst of reusable icons across the top UI layer to a target node. Each icon is taken,
 * reset, flown and given back on landing, when the caller's callback runs. Both ends of the flight
 * are converted to layer coordinates once, at the start, so a target that moves meanwhile is not
 * followed. Without a layer or target the call ends before any icon flies, and the callback never
 * runs.
 */
#include "screens/widgets/hud/hud_fly_in.h"

#include "framework/core/tools.h"
#include "framework/fx/icon_anim.h"
#include "framework/ui/director.h"
#include "framework/ui/panel_layer.h"
#include "platform/core/engine.h"
#include "platform/tween/sequence.h"
#include "platform/ui/ui_tween.h"

namespace tween = platform::tween;
namespace ui = platform::ui;

namespace hud {

namespace {
constexpr float kPerIconDelay = 0.05f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kRingSeconds = 0.4f;
constexpr int kRingRadiusMin = 80, kRingRadiusMax = 100;
constexpr int kRingJitterDegrees = 10;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.1f;
}  // namespace

glm::vec2 screenCentre() {
    auto screen = platform::Engine::current().screen();
    return {screen.width * 0.5f, screen.height * 0.5f};
}

void pulse(const platform::Ref<ui::Node>& node) {
    if (!node) return;
    auto& seq = tween::sequence();
    seq.setTarget(node);
    seq.append(ui::tweenScale(node, {kPulseScale, kPulseScale}, kPulseSeconds));
    // Returns to a fixed 1, not to the scale found at the start, so a pulse begun during another
    // does not leave the node enlarged.
    seq.append(ui::tweenScale(node, {1, 1}, kPulseSeconds));
}

void flyIcons(FlyIn flight) {
    auto layer = Director::getLayer(PANEL_LAYER::UI_TOP);
    auto* target = flight.to.tryGet();
    if (!layer || !target) return;
    glm::vec2 from = layer->globalToLocal(flight.from);
    glm::vec2 to = layer->globalToLocal(target->localToGlobal(target->size() * 0.5f));
    // Shared because every landing calls the same function after flyIcons has returned: 6 icons
    // make 6 calls.
    auto onArrive = std::make_shared<std::function<void()>>(std::move(flight.onArrive));
    for (int i = 0; i < flight.count; ++i) {
        auto icon = IconAnim::take();
        icon->setUrl(flight.iconUrl);
        icon->setScale({flight.iconScale, flight.iconScale});
        icon->setAlpha(1);
        icon->setPosition(from);
        layer->addChild(icon);
        auto land = [icon, onArrive] {
            IconAnim::giveBack(icon);
            if (*onArrive) (*onArrive)();
        };
        if (flight.path == FlyPath::Straight) {
            // Starts are staggered by 0.05 s: with 5 icons the last one waits 0.2 s.
            icon->burstOutAndJumpTo2(kPerIconDelay * i, kFlightSeconds, from, to, flight.arrivalScale, land);
            continue;
        }
        float radius = static_cast<float>(Tools::random(kRingRadiusMin, kRingRadiusMax));
        // Even spacing plus jitter: 6 icons stand about 60 degrees apart. A count of 0 never
        // enters the loop, so the division is not reached.
        float angle = 360.0f / flight.count * i + static_cast<float>(Tools::random(kRingJitterDegrees));
        glm::vec2 ring = Tools::getCircleBorderPosPoint(from, radius, angle);
        float arrivalScale = flight.arrivalScale;
        ui::tweenMove(icon, ring, kRingSeconds)
            .ease(tween::Ease::OutSine)
            .onComplete([icon, ring, to, arrivalScale, land] {
                // Every icon spends the same 0.4 s reaching the ring, so they leave it together,
                // with no stagger.
                if (icon) icon->burstOutAndJumpTo2(0, kFlightSeconds, ring, to, arrivalScale, land);
            });
    }
}

}  // namespace hud
