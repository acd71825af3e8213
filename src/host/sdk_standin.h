#pragma once
// The stand-in for the phone-side SDK: it sits beneath the game's native bridge and speaks the same
// command texts, so that the game's own road to the phone side is the one that runs. Each command that has
// a reply is answered once, on a later frame, in the frame's native-replies phase, with `userData` as it
// came. Its settings ship with the content (Assets/Game/channel/standin.json): the base and channel
// info, the remote parameters (sent as text inside the channel info), gift codes, the type of each ad id,
// and the commands to leave unanswered. A rewarded video is a card over the game for a few seconds, during
// which the game hears no touch; then it reports success. The card's close button ends the
// video unfinished, and the game hears the failure answer instead. It contacts no server.

#include <nlohmann/json.hpp>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "channel/native/qz_host_bridge.h"
#include "platform/core/engine.h"
#include "platform/core/record.h"
#include "platform/input/input.h"

#include <glm/glm.hpp>

namespace host {

class SdkStandIn : public QZHostBridge, public std::enable_shared_from_this<SdkStandIn> {
public:
    static inline const std::string kSettingsAddress = "Assets/Game/channel/standin.json";

    /// Settings: the shipped JSON with a merge patch laid over it.
    /// windowed: a window shows the video card; without one the video is only the time without focus.
    explicit SdkStandIn(platform::Json settings, bool windowed = false);

    /// Reads the shipped settings from a built content folder; throws std::runtime_error naming the problem.
    static platform::Json loadSettings(const std::filesystem::path& contentFolder, const std::string& patch);

    /// Joins the running engine's frames and becomes its phone side.
    void attach(platform::Engine& engine);

    void setReceiver(const std::string& objectName, const std::string& methodName) override;
    void receiveFromHost(const std::string& text) override;

    /// The command texts since the last call, exactly as sent.
    std::vector<std::string> takeSent();
    /// A text to hand to the game as if the phone side had sent it.
    void deliver(std::string text);
    /// Whether the video card is over the game now.
    bool showingVideo() const { return videoEndsAt_ >= 0; }
    /// The card's close button, in screen pixels from the top left: {x, y, width, height}.
    static glm::vec4 closeButtonRect(const platform::ScreenInfo& screen);
    /// Ends the video now, unfinished: its success answer is replaced by the failure answer.
    void closeVideo();

private:
    struct Pending {
        double due;  // game seconds
        uint64_t afterFrame;
        std::string text;
    };
    void reply(const std::string& cmd, platform::Json data, double delaySeconds = 0);
    void answer(const std::string& cmd, const platform::Json& data);
    void onFrame();
    void send(const std::string& text);
    void showCard(platform::Engine& engine, bool on);

    platform::Json settings_;
    std::string receiverObject_, receiverMethod_;
    std::vector<std::string> sent_;
    std::deque<Pending> pending_;
    void onTouch(const platform::InputEvent& e);

    double videoEndsAt_ = -1;
    std::string videoAnswer_;  // the success answer queued for the video on the card
    platform::InputHandlerId touchHandler_ = 0;
    bool closePressed_ = false;
    bool windowed_ = false;
    platform::PhaseHookId cardHook_ = 0;
};

}  // namespace host
