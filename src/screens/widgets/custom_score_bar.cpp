/*
 * Replays one floating score animation per bar from a single sequence that onCreate builds and
 * leaves paused. play() resets position, scale and alpha and restarts it; the last step frees the
 * bar, puts it in the pool and lowers the count that play() raised. isPlaying guards the cycle, so
 * a second play() is refused until that last step has run.
 */
#include "screens/widgets/custom_score_bar.h"

#include "framework/core/pool.h"
#include "framework/ui/widget_classes.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/tween/sequence.h"
#include "platform/tween/value_tweens.h"
#include "platform/ui/ui_tween.h"

REGISTER_WIDGET(CustomScoreBar::kAddress, CustomScoreBar)

namespace tween = platform::tween;

namespace {
platform::RunLocal<int> shownScores;
constexpr float kPopSeconds = 0.2f;
// The pop ends at 0.2 s, the bar holds still until 0.4 s, and the rise ends at 0.7 s, when the end
// callback fires.
constexpr float kRiseAt = 0.4f;
constexpr float kRiseSeconds = 0.3f;
}  // namespace

int& CustomScoreBar::scoreCount() { return *shownScores; }

void CustomScoreBar::getExportNodeNames() { score = bindNode<platform::ui::TextField>("cc_score"); }

void CustomScoreBar::onCreate() {
    platform::Ref<CustomScoreBar> self(this);
    auto& seq = tween::sequence();
    seq.keep().setTarget(self);
    seq.append(platform::ui::tweenScale(self, {1, 1}, kPopSeconds).ease(tween::Ease::OutBack));
    // A kept sequence reads its start values only once, and a pooled bar plays at a new place each
    // time: the rise runs on its own progress from this play's start.
    seq.insert(kRiseAt, tween::to(
                            self, [] { return 0.0f; },
                            [self](float t) {
                                // Takes the bar from startY to 0: a start at y 300 is at 150 when
                                // t is 0.5.
                                if (auto* bar = self.tryGet()) bar->setPosition({bar->startX, bar->startY * (1 - t)});
                            },
                            1.0f, kRiseSeconds));
    seq.appendCallback(self, [](CustomScoreBar& bar) { bar.onTweenComplate(); });
    seq.pause();
    tween = platform::Ref<tween::Tween>(&seq);
}

void CustomScoreBar::play(float x, float y, int value) {
    if (isPlaying) {
        platform::logWarning("number is playing");
        return;
    }
    startX = x;
    startY = y;
    if (tween) tween->pause();
    setPosition({x, y});
    setScale({0, 0});
    setAlpha(1);
    isPlaying = true;
    if (tween) tween->restart();
    if (score) score->setText("+" + std::to_string(value));
    ++scoreCount();
}

void CustomScoreBar::onTweenComplate() {
    // Cleared before the bar enters the pool, so its next user is not refused by play().
    isPlaying = false;
    removeFromParent();
    Pool::Inst().putByKey(kPoolKey, platform::Ref<CustomScoreBar>(this));
    --scoreCount();
}
