#include "framework/fx/sprite_sheet_player.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/record_impl.h"

COMPONENT_FIELDS(SpriteSheetPlayer, loop, fps, render, anims, _animSpeed)

namespace {
// Frame times that add up to a picture's time exactly (six sixtieths for a tenth) leave a rounding crumb
// in a float; a crumb this small counts as due, so the clip keeps the rate it was made for.
constexpr float kDueSlack = 1e-5f;
}  // namespace

void SpriteSheetPlayer::awake() {
    if (!render) render = gameObject().getComponent<platform::render::SpriteRenderer>();
    // Without a renderer the clips still run their clock, so whoever waits for a clip's end hears of it.
    if (!render) platform::logError("找不到SpriteRenderer:{}", gameObject().name());
}

void SpriteSheetPlayer::play(const std::string& name, bool loop_) {
    for (std::size_t i = 0; i < anims.size(); ++i)
        if (anims[i].name == name) return play(static_cast<int>(i), loop_);
}

void SpriteSheetPlayer::play(int animIdx, bool loop_) {
    if (animIdx < 0 || animIdx >= static_cast<int>(anims.size()) || animIdx == currentAnimIndex) return;
    currentAnimIndex = animIdx;
    loop = loop_;
    startClip(anims[static_cast<std::size_t>(animIdx)]);
}

void SpriteSheetPlayer::stop() { currentSprites.reset(); }

void SpriteSheetPlayer::startClip(const SpriteSheetData& clip) {
    currentAnimName = clip.name;
    currentSprites = clip.sprites;
    currentSpriteIdx = 0;
    leftTime = frameTime();
    if (!currentSprites->empty()) show(currentSprites->front());
}

void SpriteSheetPlayer::update() {
    if (!currentSprites) return;
    leftTime -= static_cast<float>(engine().deltaTime()) * _animSpeed;
    if (leftTime > kDueSlack) return;
    ++currentSpriteIdx;
    if (currentSpriteIdx >= static_cast<int>(currentSprites->size())) {
        if (!loop) {
            currentSprites.reset();
            if (onComplateCallback) {
                auto callback = onComplateCallback;
                callback(currentAnimName);
            }
            return;
        }
        currentSpriteIdx = 0;
    }
    // A looping clip without frames has nothing to show, and goes on ticking.
    if (!currentSprites->empty()) show((*currentSprites)[static_cast<std::size_t>(currentSpriteIdx)]);
    // The overshoot is dropped: a slow frame delays the clip rather than skipping a picture.
    leftTime = frameTime();
}

void SpriteSheetPlayer::show(const SpriteFrame& frame) {
    if (auto* r = render.tryGet()) frame.showOn(*r);
}
