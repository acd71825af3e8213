#pragma once
// baseRoleTalkScript: the speech bubble over a customer's or staff member's head. It shows a line of the
// talk table for the speaker's kind and what just happened, by chance, for a second, turned to the camera.

#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace platform {
namespace render {
class TextMesh;
}
namespace tween {
class Tween;
}
}  // namespace platform

class baseRoleTalkScript : public platform::Component {
public:
    COMPONENT(baseRoleTalkScript)

    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kLineSeconds = 1.0f;
    static constexpr int64_t kFacingMs = 16;

    // Authored: the bubble and its text.
    platform::Ref<platform::GameObject> roleWordTipContent;
    platform::Ref<platform::render::TextMesh> wordTextMesh;
    // Run-time state.
    std::string currWordTipTimerUid;
    platform::Ref<platform::tween::Tween> seqTalk;

    /// Maybe shows one of the lines of that speaker kind and status, by its chance in percent.
    void showTalk(int roleType, int status);
    /// Shows the text for dur seconds, replacing a line that shows.
    void showWordTip(const std::string& text, float dur);
    /// Hides the bubble at once.
    void hideWordTip();

    /// The first speech bubble in a body.
    static platform::Ref<baseRoleTalkScript> of(const platform::GameObject& body);

private:
    void stopFacing();
};
