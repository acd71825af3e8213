/*
 * Answers the game's phone-side commands inside the process. A text from the game enters
 * receiveFromHost, is recorded for takeSent and passes to answer, which queues replies in
 * pending_; onFrame later picks the due ones and send hands them to the receiver object. A video
 * adds state shared by answer, onTouch, closeVideo and onFrame: videoEndsAt_ at zero or above
 * means one is running, and videoAnswer_ keeps the queued success text so that it can be found and
 * swapped for a failure. The object must already be owned by a shared_ptr when attach is called.
 */
#include "host/sdk_standin.h"

#include <GLES3/gl3.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "channel/native/qz_android_bridge.h"
#include "host/sdk_link.h"
#include "platform/assets/content_folder.h"
#include "platform/core/json_text.h"
#include "platform/core/merge_patch.h"
#include "platform/scene/scene.h"

namespace host {

using platform::Json;

namespace {
/// Above the UI's own input handlers.
constexpr int kCardInputPriority = 100000;
}  // namespace

namespace {

/// The text of a request's userData, or null when it had none.
Json userDataOf(const Json& data) {
    // The key is checked first because operator[] on a const object must not be given a missing
    // key.
    if (data.is_object() && data.contains("userData")) return data["userData"];
    return nullptr;
}

// Yields an empty string when the data is no object, the key is absent or the value is not a
// string, so callers need no type checks and no exception arises from a badly typed field.
std::string textOf(const Json& data, const char* key) {
    if (data.is_object() && data.contains(key) && data[key].is_string()) return data[key].get<std::string>();
    return {};
}

}  // namespace

SdkStandIn::SdkStandIn(Json settings, bool windowed) : settings_(std::move(settings)), windowed_(windowed) {}

// Opening and reading share one error text; if opening fails, the read is skipped and the
// exception carries the opening error.
Json SdkStandIn::loadSettings(const std::filesystem::path& contentFolder, const std::string& patch) {
    platform::assets::ContentFolder folder;
    std::string error;
    Json settings;
    if (!folder.open(contentFolder, error) || !folder.json(kSettingsAddress, settings, error))
        throw std::runtime_error("the stand-in's settings cannot be read: " + error);
    // Under merge patch rules objects merge member by member, a null removes a member and an array
    // is replaced whole, so a patch that changes "silent" must list every command to be left
    // unanswered.
    platform::mergePatchText(settings, patch, "--channel");
    return settings;
}

void SdkStandIn::attach(platform::Engine& engine) {
    std::weak_ptr<SdkStandIn> self = weak_from_this();
    engine.onPhase(platform::Phase::NativeReplies, [self] {
        if (auto standIn = self.lock()) standIn->onFrame();
    });
    QZHostBridge::install(shared_from_this());
}

// Only the names are kept; send looks the object up anew for each text, so it may be created or
// replaced after this call.
void SdkStandIn::setReceiver(const std::string& objectName, const std::string& methodName) {
    receiverObject_ = objectName;
    receiverMethod_ = methodName;
}

std::vector<std::string> SdkStandIn::takeSent() {
    auto out = std::move(sent_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before new
    // commands are recorded.
    sent_.clear();
    return out;
}

// Stamped with the current frame, so onFrame holds the text back until a later one. With no engine
// running both stamps are zero.
void SdkStandIn::deliver(std::string text) {
    double now = platform::Engine::running() ? platform::Engine::current().time() : 0;
    uint64_t frame = platform::Engine::running() ? platform::Engine::current().frameCount() : 0;
    pending_.push_back({now, frame, std::move(text)});
}

// The envelope is turned into text at once, so later changes to the settings do not alter a queued
// reply. The delay counts in engine time: asked at 10.0 with a delay of 2, it falls due at 12.0.
void SdkStandIn::reply(const std::string& cmd, Json data, double delaySeconds) {
    Json envelope = Json::object();
    envelope["cmd"] = cmd;
    envelope["data"] = std::move(data);
    auto& engine = platform::Engine::current();
    pending_.push_back({engine.time() + delaySeconds, engine.frameCount(), envelope.dump()});
}

void SdkStandIn::receiveFromHost(const std::string& text) {
    // Recorded before any check, so takeSent also shows malformed texts and commands that get no
    // answer.
    sent_.push_back(text);
    Json message = platform::parseJson(text);
    if (!message.is_object() || !message.contains("cmd") || !message["cmd"].is_string()) return;
    std::string cmd = message["cmd"].get<std::string>();
    const auto& silent = settings_["silent"];
    // A silenced command stops here, which also skips its side effects: no video starts and no
    // quit is requested.
    if (silent.is_array() && std::find(silent.begin(), silent.end(), Json(cmd)) != silent.end()) return;
    answer(cmd, message.contains("data") ? message["data"] : Json());
}

void SdkStandIn::answer(const std::string& cmd, const Json& data) {
    Json userData = userDataOf(data);
    // Builds the usual success body; members of extra are written last and so override the
    // defaults of the same name.
    auto ok = [&](Json extra = Json::object()) {
        Json out = {{"code", 1}, {"msg", ""}, {"userData", userData}};
        for (auto& [k, v] : extra.items()) out[k] = v;
        return out;
    };
    if (cmd == "/c/getBaseChannelInfo") {
        reply("/c/getBaseChannelInfoResult", settings_.value("baseInfo", Json::object()));
    } else if (cmd == "/c/setVersion") {
        Json info = settings_.value("channelInfo", Json::object());
        // The remote parameters are dumped to text here and the envelope is dumped again in reply,
        // so the game receives a JSON string that it has to parse a second time.
        info["rcfInfo"] = settings_.value("remote", Json::object()).dump();
        reply("/c/channelInfoResult", std::move(info));
    } else if (cmd == "/c/openAdv") {
        std::string advId = textOf(data, "advId");
        Json result = ok({{"advId", advId}, {"actualShowCount", 1}});
        const auto& types = settings_["adTypes"];
        // An ad id that is missing from the table, or whose type is not a string, gets an empty
        // type and takes the branch that answers without a video.
        std::string type = types.is_object() && types.contains(advId) && types[advId].is_string()
                               ? types[advId].get<std::string>()
                               : std::string();
        if (type == "video") {
            double seconds = settings_.value("videoSeconds", 2.0);
            auto& engine = platform::Engine::current();
            // The same number of seconds sets both the end of the video and the delay of its
            // answer, so the two fall due together.
            videoEndsAt_ = engine.time() + seconds;
            showCard(engine, true);
            reply("/c/openAdvResult", std::move(result), seconds);
            // Must directly follow the reply: the back of the queue is then this video's envelope,
            // and closeVideo finds it by comparing this text.
            videoAnswer_ = pending_.back().text;
            // Above the game's own handlers: the card hears every touch while it is up.
            if (!touchHandler_) {
                std::weak_ptr<SdkStandIn> self = weak_from_this();
                // Registered once, at the first video, and kept. While no video is showing it
                // returns false, so touches go on to the game.
                touchHandler_ = engine.input().addHandler(kCardInputPriority, [self](const platform::InputEvent& e) {
                    auto standIn = self.lock();
                    if (!standIn || !standIn->showingVideo() || e.kind != platform::InputEvent::Kind::Touch)
                        return false;
                    standIn->onTouch(e);
                    return true;
                });
            }
        } else {
            reply("/c/openAdvResult", std::move(result));
        }
    } else if (cmd == "/c/useCdkey") {
        const auto& codes = settings_["giftCodes"];
        std::string code = textOf(data, "cdkStr");
        if (codes.is_object() && codes.contains(code))
            reply("/c/useCdkey", {{"code", 1}, {"data", codes[code]}});
        else
            reply("/c/useCdkey", {{"code", -1}, {"data", "兑换码无效"}});
    } else if (cmd == "/c/exitGame") {
        platform::Engine::current().requestQuit();
    } else if (cmd == "/c/recorderGameVideo") {
        reply("/c/recorderGameVideoResult", {{"code", 1}});
    } else if (cmd == "/c/shareGameVideo") {
        reply("/c/shareGameVideoResult", ok());
    } else if (cmd == "/c/installShortcut") {
        reply("/c/installShortcutResult", ok());
    } else if (cmd == "/c/getShortcutState") {
        reply("/c/getShortcutStateResult", ok({{"state", settings_.value("shortcutState", 0)}, {"bHasPrompt", false}}));
    } else if (cmd == "/c/openShare") {
        reply("/c/shareResult", ok());
    } else if (cmd == "/c/openJump") {
        reply("/c/openJumpResult",
              {{"code", 1}, {"jumpInfo", Json::array()}, {"type", textOf(data, "type")}, {"msg", ""}});
    } else if (cmd == "/c/openPay") {
        // Payment is always refused with code 0, while userData and payId are echoed so the game
        // can match the answer to its request.
        reply("/c/payResult",
              {{"code", 0}, {"msg", "暂不支持支付"}, {"userData", userData}, {"payId", textOf(data, "payId")}});
    } else if (cmd == "/c/setHeadlineIMRankData") {
        reply("/c/setHeadlineIMRankDataResult", ok());
    } else if (cmd == "/c/getHeadlineIMRankData") {
        reply("/c/getHeadlineIMRankDataResult", ok());
    } else if (cmd == "/c/addGameToMyFavorite") {
        reply("/c/addGameToMyFavorite", ok());
    } else if (cmd == "/c/clickNativeAdv") {
        reply("/c/clickNativeAdvResult", Json::object());
    }
    // The rest ("/c/phoneVibrate", "/c/openAdvancedSetting", "/c/postVornadex", "/c/closeAdv", ...) have no
    // reply the game listens for.
}

// Shared by the drawing and the touch test, so both must keep using it. On a 1000 by 2000 screen
// the side is 120, the card's right edge 900 and its top 500, giving {768, 512, 120, 120}. Narrow
// screens keep a side of at least 56.
glm::vec4 SdkStandIn::closeButtonRect(const platform::ScreenInfo& screen) {
    float side = std::max(56.0f, screen.width * 0.12f);
    float cardRight = screen.width * 0.9f, cardTop = screen.height * 0.25f;
    return {cardRight - side - 12, cardTop + 12, side, side};
}

void SdkStandIn::onTouch(const platform::InputEvent& e) {
    auto rect = closeButtonRect(platform::Engine::current().screen());
    auto p = e.touch.position;
    bool inside = p.x >= rect.x && p.x < rect.x + rect.z && p.y >= rect.y && p.y < rect.y + rect.w;
    // A close needs both the press and the release inside the button; a finger that goes down
    // elsewhere and slides onto it, or slides off before lifting, closes nothing.
    if (e.touch.phase == platform::TouchPhase::Down) closePressed_ = inside;
    if (e.touch.phase == platform::TouchPhase::Up && closePressed_ && inside) closeVideo();
    if (e.touch.phase == platform::TouchPhase::Up || e.touch.phase == platform::TouchPhase::Cancel)
        closePressed_ = false;
}

void SdkStandIn::closeVideo() {
    // Makes a repeated call, or one after the video has run out, harmless.
    if (!showingVideo()) return;
    auto& engine = platform::Engine::current();
    auto queued =
        std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.text == videoAnswer_; });
    if (queued != pending_.end()) {
        // The queued envelope is edited rather than built anew, so advId and userData stay as the
        // game sent them.
        Json envelope = Json::parse(queued->text);
        envelope["data"]["code"] = 0;
        envelope["data"]["msg"] = "视频未看完";
        envelope["data"]["actualShowCount"] = 0;
        pending_.erase(queued);
        // Due at once but stamped with this frame, so the failure answer goes out on a later frame
        // instead of waiting for the video's original end.
        pending_.push_back({engine.time(), engine.frameCount(), envelope.dump()});
    }
    videoAnswer_.clear();
    videoEndsAt_ = -1;
    showCard(engine, false);
}

void SdkStandIn::onFrame() {
    auto& engine = platform::Engine::current();
    // Ending the video comes before the sending below, so the card's state is cleared by the time
    // the success answer is handed over in this frame.
    if (videoEndsAt_ >= 0 && engine.time() >= videoEndsAt_) {
        videoEndsAt_ = -1;
        videoAnswer_.clear();
        showCard(engine, false);
    }
    // Only what was queued before this frame, in order; a reply never arrives inside the frame that asked.
    std::vector<std::string> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // The small tolerance keeps floating-point rounding from holding a reply back one more
        // frame.
        if (it->afterFrame < engine.frameCount() && it->due <= engine.time() + 1e-9) {
            due.push_back(std::move(it->text));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Sent only after the loop: the game may issue new commands while it handles a text, and the
    // resulting push into pending_ would invalidate the iterator.
    for (auto& text : due) send(text);
}

void SdkStandIn::showCard(platform::Engine& engine, bool on) {
    if (!windowed_) return;
    // The old hook is removed even when turning the card on, so two videos in a row cannot leave
    // two hooks drawing.
    if (cardHook_) engine.removePhaseHook(cardHook_);
    cardHook_ = 0;
    if (!on) return;
    // Added while the video starts, so it draws after the game's own drawing: a plain card in video blue.
    cardHook_ = engine.onPhase(platform::Phase::Draw, [] {
        const auto& screen = platform::Engine::current().screen();
        GLfloat previous[4];
        // The clear colour is global GL state, so it is saved here and put back after the two
        // clears.
        glGetFloatv(GL_COLOR_CLEAR_VALUE, previous);
        glEnable(GL_SCISSOR_TEST);
        // With the scissor test on, glClear fills only this rectangle, which draws the card
        // without a shader or mesh: on a 1000 by 2000 screen, 800 by 1000 pixels starting at 100,
        // 500.
        glScissor(screen.width / 10, screen.height / 4, screen.width * 8 / 10, screen.height / 2);
        glClearColor(0x2E / 255.0f, 0x9B / 255.0f, 0xE6 / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // The close button, awning red, in the card's top-right corner (the scissor counts from the bottom).
        auto close = SdkStandIn::closeButtonRect(screen);
        // Flips the button's top-left origin to GL's bottom-left one: 2000 - 512 - 120 = 1368 on
        // that screen, which leaves its upper edge 12 pixels below the card's.
        glScissor(static_cast<GLint>(close.x), static_cast<GLint>(screen.height - close.y - close.w),
                  static_cast<GLsizei>(close.z), static_cast<GLsizei>(close.w));
        glClearColor(0xE4 / 255.0f, 0x57 / 255.0f, 0x2E / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(previous[0], previous[1], previous[2], previous[3]);
    });
}

// The text has already left pending_, so it is dropped, not retried, when the object or its bridge
// component is absent or the method name differs.
void SdkStandIn::send(const std::string& text) {
    auto object = platform::Engine::current().scene().find(receiverObject_);
    if (!object || receiverMethod_ != QZAndroidBridge::kReceiverMethod) return;
    if (auto receiver = object->getComponent<QZAndroidBridge>()) receiver->android2host(text);
}

namespace {

class StandInLink : public SdkLink {
public:
    explicit StandInLink(std::shared_ptr<SdkStandIn> standIn) : standIn_(std::move(standIn)) {}
    std::vector<std::string> takeSent() override { return standIn_->takeSent(); }
    void deliver(std::string text) override { standIn_->deliver(std::move(text)); }

private:
    std::shared_ptr<SdkStandIn> standIn_;
};

std::unique_ptr<SdkLink> makeStandIn(platform::Engine& engine, const SdkLinkSettings& settings) {
    auto standIn =
        std::make_shared<SdkStandIn>(SdkStandIn::loadSettings(settings.contentFolder, settings.channelPatch));
    // Must follow make_shared, because attach calls shared_from_this, which throws on an object no
    // shared_ptr owns.
    standIn->attach(engine);
    return std::make_unique<StandInLink>(std::move(standIn));
}

// Constructed during static initialisation, which makes the factory available to findSdkLink
// before the host asks for it.
const SdkLinkRegistration registration{Bridge::Android, makeStandIn};

}  // namespace
}  // namespace host
