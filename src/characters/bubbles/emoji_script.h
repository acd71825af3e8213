#pragma once
// emojiScript: the animated emoji bubble in a customer's tip object. A play pops the bubble up, cycles the
// frames of one of three sprite sets every 30 ms, and after 3 s shrinks it away and calls back.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace platform {
namespace render {
class SpriteRenderer;
}
namespace tween {
class Tween;
}
}  // namespace platform

class emojiScript : public platform::Component {
public:
    COMPONENT(emojiScript)

    static constexpr int64_t kFrameMs = 30;
    static constexpr float kPopSeconds = 0.5f;
    static constexpr float kHoldSeconds = 2.0f;

    // Authored: the renderer that shows the frames and the three sets of pictures.
    platform::Ref<platform::render::SpriteRenderer> ViewRenderer;
    std::vector<std::string> idleSpriteArr1;
    std::vector<std::string> idleSpriteArr2;
    std::vector<std::string> idleSpriteArr3;
    // Run-time state.
    std::vector<std::vector<std::string>> idleArrList;
    int emojiTypeIndex = 0;
    int spriteIndex = 0;
    bool bInited = false;
    std::string currTimerUid;
    platform::Ref<platform::tween::Tween> emojiSeq;
    std::vector<std::string> tmpObjectList;

    void start() override;
    /// Shows the set emojiType for 3 s, then calls back. A play asked for before the bubble's first frame
    /// waits for it; a set that does not exist or has no pictures shows nothing but still calls back.
    void play(int emojiType, std::function<void()> callback);
    /// Picks a set at random without showing it.
    void resetPassenger();

private:
    void showNextFrame();
    void stopFrames();

    bool bPending_ = false;
    int pendingType_ = 0;
    std::function<void()> pendingCallback_;
};
