#pragma once
// SpriteSheetPlayer: plays the clips of a sprite renderer frame by frame at a steady rate, once or in a
// loop, and says when a clip that does not loop has ended. Stopping leaves the last frame shown.
//
//     player->play("burn", true);
//     player->setComplateCallback([](const std::string& clip) { ... });

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/fx/sprite_sheet_data.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/prefab.h"

class SpriteSheetPlayer : public platform::Component {
public:
    COMPONENT(SpriteSheetPlayer)
    using CompleteCallback = std::function<void(const std::string& clipName)>;

    // Fields, in order; the authored ones are loop, fps, render, anims and _animSpeed.
    bool loop = false;
    int fps = 10;
    std::string currentAnimName;
    int currentAnimIndex = -1;
    float leftTime = 0;                                      // seconds until the next frame
    std::optional<std::vector<SpriteFrame>> currentSprites;  // none while stopped
    int currentSpriteIdx = 0;
    platform::Ref<platform::render::SpriteRenderer> render;  // the object's own when not set
    std::vector<SpriteSheetData> anims;
    CompleteCallback onComplateCallback;
    float _animSpeed = 1;

    void awake() override;
    void update() override;

    /// Plays the first clip of that name; nothing when there is none.
    void play(const std::string& name, bool loop);
    /// Plays a clip by index; a bad index or the index already chosen is ignored.
    void play(int animIdx, bool loop);
    /// Forgets the frames, so the renderer keeps the last one shown; the chosen index stays.
    void stop();
    bool playing() const { return currentSprites.has_value(); }

    float animSpeed() const { return _animSpeed; }
    void setAnimSpeed(float speed) { _animSpeed = speed; }
    void setComplateCallback(CompleteCallback callback) { onComplateCallback = std::move(callback); }

private:
    void startClip(const SpriteSheetData& clip);
    void show(const SpriteFrame& frame);
    float frameTime() const { return 1.0f / float(fps); }
};
