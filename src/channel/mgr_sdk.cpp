/*
 * Sends the game's requests to the phone side and turns the replies into bus messages, item
 * grants, alerts and remote switches. awake ties each reply command to a static handler; a
 * requester's userData usually travels out and back, so listeners can tell whose answer arrived.
 * Replies and screens share one run-local state: the channel info, the purchases held until
 * startAllLaterMsg, and the exit-dialog flag. The channel reply must have come before exitGame
 * will open its own dialog. Debug builds answer some requests themselves through the same
 * handlers.
 */
#include "channel/mgr_sdk.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "channel/ads/ad_points.h"
#include "channel/recording/video_recorder.h"
#include "channel/sdk_bridge.h"
#include "framework/app/build_config.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "framework/loading/res_loader.h"
#include "framework/ui/director.h"
#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/ui/package.h"
#include "platform/ui/ui_system.h"
#include "stage/items/item_store.h"
#include "stage/notices/mgr_alert.h"

using namespace SdkStruct;

namespace {

constexpr double kShortestSharedVideoSeconds = 5;
constexpr const char* kPayWaitRouter = "WAIT_PAY_GOODS_RESULT";
constexpr const char* kMainPackage = "Assets/Game/pane/main/main";

struct SdkState {
    bool isChnResult = false;
    std::optional<R_getBaseChannelInfoResult> baseChannelInfo;
    std::string h5_channel;
    std::string uuid;
    std::vector<JumpInfoData> testJumpInfo;
    // Starts true, so purchases reported early by onBeforePayResult wait in laterMsgList.
    // startAllLaterMsg clears it, and nothing here sets it again.
    bool holdingLaterMsgs = true;
    std::vector<mgrSdk::LaterMsg> laterMsgList;
    bool bExitPanelPoped = false;
};
platform::RunLocal<SdkState> state;

// The flags of the channel-info reply that the remote switches take under the same names.
constexpr const char* kChannelFlags[] = {
    "isAbout",
    "isThirdExit",
    "isShareEnabled",
    "isPayEnabled",
    "isQZMoreGame",
    "isUseSdkRank",
    "isWebView",
    "isShowUrlAdIcon",
    "isSupportRecordShare",
    "isSupportInstallShortcut",
    "isSupportFindMinigames",
    "isSupportRecommendationBtn",
    "is4399Watermark",
    "isJumpLeisureEnabled",
    "isSupportFollowOfficialAccount",
    "isSupportFavoriteGuide",
    "isSupportVibrate",
    "isSupportHeadlineImRank",
    "isShowAgeLevelInfo",
    "ageLevelInfo",
};

void event(const char* id, EventData data = {}) { QZEventDispatcher::DispatchEventImm(id, std::move(data)); }

// Without the phone side (the debug build) some requests are answered here, after a while.
template <class F>
void answerLocally(double seconds, F answer) {
    // In other builds the body is empty: the answer is dropped and the real reply has to come
    // through the handlers registered in awake.
    if constexpr (build_config::DEBUG_MODE) platform::Engine::current().timers().once(seconds, std::move(answer));
}

std::string text(const Text& t) { return t.value_or(""); }

/// A JSON value's text: a string as it stands, anything else as written.
std::string textForm(const platform::Json& j) { return j.is_string() ? j.get<std::string>() : j.dump(); }

/// A positive 32-bit integer given as a JSON integer.
std::optional<int32_t> positiveCount(const platform::Json& j) {
    if (!j.is_number_integer()) return std::nullopt;
    // The JSON library keeps unsigned integers apart from signed ones. Reading a huge unsigned
    // value as int64_t could wrap, so each kind is compared in its own type. For example, 5
    // passes, while 0, -3, 3000000000 and 2.0 give nothing.
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u == 0 || u > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
        return static_cast<int32_t>(u);
    }
    auto s = j.get<int64_t>();
    if (s <= 0 || s > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(s);
}

/// An item id given as a decimal text or a JSON integer, that the item table has.
std::optional<std::string> knownItem(const platform::Json& j) {
    // The number 1001 and the text "1001" both become the key "1001". The table lookup then
    // decides, so malformed text fails simply by having no row.
    std::string id;
    if (j.is_string())
        id = j.get<std::string>();
    else if (j.is_number_integer())
        id = j.dump();
    else
        return std::nullopt;
    if (!db::get_item_db(id)) return std::nullopt;
    return id;
}

}  // namespace

void mgrSdk::awake() {
    SdkBridge::registerCmdByField<R_channelInfoResult>("/c/channelInfoResult", onChannelInfoResult_V6);
    SdkBridge::registerCmdByField<R_getBaseChannelInfoResult>("/c/getBaseChannelInfoResult",
                                                              onBaseChannelInfoResult_V6);
    SdkBridge::registerCmdByField<R_rcfInfoResult>("/c/rcfInfoResult", onRcfInfoResult);
    SdkBridge::registerCmd<R_recorderGameVideoResult>("/c/recorderGameVideoResult", onRecorderGameVideoResult);
    SdkBridge::registerCmd<R_shareGameVideoResult>("/c/shareGameVideoResult", onShareGameVideoResult);
    SdkBridge::registerCmd<R_installShortcutResult>("/c/installShortcutResult", onInstallShortcutResult);
    SdkBridge::registerCmd<R_getShortcutStateResult>("/c/getShortcutStateResult", onGetShortcutStateResult);
    SdkBridge::registerCmd<R_shareResult>("/c/shareResult", onShareResult);
    SdkBridge::registerCmd<R_openJumpGame>("/c/openJumpResult", onOpenJumpResult);
    SdkBridge::registerCmd<R_jumpOtherGameNormal>("/c/jumpOtherGameResult", onJumpOtherGameResult);
    SdkBridge::registerCmd<R_jumpOtherGameReward>("/c/jumpOtherGameRewardResult", onJumpOtherGameRewardResult);
    // Registered as raw JSON because the reply has no fixed shape: `code` may be text or a number,
    // and `data` is a reward list on success but a message when the code is -1.
    SdkBridge::registerJsonCmd("/c/useCdkey", onUseCDKResult);
    SdkBridge::registerCmd<R_openPay>("/c/payResult", onPayGoodsResult);
    SdkBridge::registerCmd<R_PrePayResult>("/c/prePayResult", onBeforePayResult);
    SdkBridge::registerCmd<R_SetHeadlineIMRankDataResult>("/c/setHeadlineIMRankDataResult",
                                                          onSetHeadlineIMRankDataResult);
    SdkBridge::registerCmd<R_GetHeadlineIMRankDataResult>("/c/getHeadlineIMRankDataResult",
                                                          onGetHeadlineIMRankDataResult);
    SdkBridge::registerCmd<R_AddGameToMyFavoriteResult>("/c/addGameToMyFavorite", onAddGameToMyFavoriteResult);
}

// ---- Channel info and start ----

bool mgrSdk::isChnResult() { return state->isChnResult; }

const R_getBaseChannelInfoResult* mgrSdk::baseChannelInfo() {
    // Null until the first reply. The pointer leads into the shared state, so a later reply
    // changes the record a caller still holds; copy what must stay the same.
    auto& info = state->baseChannelInfo;
    return info ? &*info : nullptr;
}

const std::string& mgrSdk::h5_channel() { return state->h5_channel; }

const std::string& mgrSdk::uuid() { return state->uuid; }

const std::vector<JumpInfoData>& mgrSdk::testJumpInfo() { return state->testJumpInfo; }

bool mgrSdk::bExitPanelPoped() { return state->bExitPanelPoped; }

void mgrSdk::getBaseChannelInfo() { SdkBridge::sendToSdk("/c/getBaseChannelInfo"); }

void mgrSdk::onBaseChannelInfoResult_V6(const R_getBaseChannelInfoResult& data) {
    platform::logInfo("---> onBaseChannelInfoResult");
    state->baseChannelInfo = data;
}

void mgrSdk::setVersion() {
    SdkBridge::sendToSdk("/c/setVersion");
    // The debug build does not wait for the channel reply: it builds the ad points from the
    // current switches and marks the channel as answered, which exitGame requires. Unlike
    // hotfixRcf_V6, this sends no SDK_RCF_CHANGED.
    if constexpr (build_config::DEBUG_MODE) {
        platform::logInfo("---> debug模式");
        mgrAdv::hotfixRcf();
        state->isChnResult = true;
    }
}

void mgrSdk::onChannelInfoResult_V6(const R_channelInfoResult& data) {
    const auto& from = R_channelInfoResult::recordInfo();
    const auto& to = RemoteSwitches::recordInfo();
    auto& rcf = db::rcf_db();
    // Each flag is copied by name through the record descriptions of both structs, so a name in
    // kChannelFlags has to exist in the reply and in RemoteSwitches alike.
    for (const char* name : kChannelFlags) {
        platform::Json value;
        platform::record::getField(from, &data, name, value);
        if (value.is_null()) value = "";  // a text the reply left out
        platform::ReadContext ctx;
        platform::record::setField(to, &rcf, name, value, ctx);
    }
    auto& s = *state;
    s.testJumpInfo = data.jumpInfo;
    // An absent or empty appName leaves the earlier h5_channel in place, whereas uuid below is
    // overwritten with an empty text.
    if (auto app = text(data.appName); !app.empty()) {
        // The lambda takes unsigned char because std::tolower is undefined for negative values,
        // which a plain char can hold for non-ASCII bytes.
        std::transform(app.begin(), app.end(), app.begin(), [](unsigned char c) { return std::tolower(c); });
        s.h5_channel = app;
    }
    s.uuid = text(data.uuid);
    // Runs after the flag copy, so a remote parameter of the same name has the last word. It also
    // runs before isChnResult is set, so listeners of SDK_RCF_CHANGED still see the old value
    // during the first reply.
    hotfixRcf_V6(data.rcfInfo);
    s.isChnResult = true;
}

void mgrSdk::onRcfInfoResult(const R_rcfInfoResult& data) { hotfixRcf_V6(data.rcfInfo); }

void mgrSdk::hotfixRcf_V6(const std::optional<std::string>& jsonStr) {
    platform::logInfo("---> hotfixRcf_V6");
    // Absent, empty or non-object input changes no switch, yet the ad points are rebuilt and
    // SDK_RCF_CHANGED goes out in every case. Listeners can therefore rely on the message even
    // when the remote side had nothing to say.
    if (jsonStr && !jsonStr->empty()) {
        platform::Json remote = platform::parseJson(*jsonStr);
        if (!remote.is_object()) {
            platform::logError("hot fix rcf [{}] error:{}", *jsonStr, "no JSON object");
        } else {
            std::vector<std::string> failed;
            db::rcf_db().applyRemote(remote, failed);
            // A field that cannot be applied is only reported; it does not stop the update.
            for (auto& name : failed) platform::logWarning("解析rcf字段[{}]失败", name);
        }
    }
    mgrAdv::hotfixRcf();
    event(BASE_MSG::SDK_RCF_CHANGED);
}

void mgrSdk::startAllLaterMsg() {
    auto& s = *state;
    // Only the first call releases anything; later calls return here.
    if (!s.holdingLaterMsgs) return;
    // The flag drops before the held messages go out, so a purchase reported from now on is sent
    // at once instead of landing in a list that nobody will empty.
    s.holdingLaterMsgs = false;
    // The list is moved to a local first, so a handler that reaches this class during the loop
    // cannot change the vector being walked. The messages go out in the order they arrived.
    auto held = std::move(s.laterMsgList);
    s.laterMsgList.clear();
    for (auto& msg : held) event(msg.msgId.c_str(), msg.data);
}

// ---- Vibration and recording ----

void mgrSdk::vibrate(const std::string& type, const std::optional<std::string>& intensity, const AnyValue& userData) {
    C_vibrate data;
    data.type = type;
    // Only a missing intensity becomes "light"; an empty text that was given is sent as it is.
    data.intensity = intensity.value_or("light");
    data.userData = userData;
    SdkBridge::sendToSdk("/c/phoneVibrate", data);
}

void mgrSdk::recordGameVideo(const std::string& action, double durationTime) {
    // Any other action is dropped without a log or a message.
    if (action != "start" && action != "stop") return;
    C_recorderGameVideo data;
    data.action = action;
    data.durationTime = durationTime;
    SdkBridge::sendToSdk("/c/recorderGameVideo", data);
}

void mgrSdk::onRecorderGameVideoResult(const R_recorderGameVideoResult&) {}

void mgrSdk::shareVideo(const std::string& userData, const std::string& videoTag) {
    // A running recording ends the call silently, while a recording that is too short tells the
    // player. With the limit at 5, a clip of 4.9 seconds is refused and one of exactly 5 is
    // shared.
    if (mgrVideoRecorder::isStartRecording()) return;
    if (mgrVideoRecorder::lastRecordVideoTime() < kShortestSharedVideoSeconds) {
        mgrAlert::alertText("视频分享失败");
        platform::logInfo("录屏时长不够!");
        return;
    }
    C_shareGameVideo data;
    data.userData = userData;
    data.videoTag = videoTag;
    SdkBridge::sendToSdk("/c/shareGameVideo", data);
    // The recorder goes back to PRE_RECORD as soon as the request is sent, not when the result
    // comes, so a failed share does not restore the earlier status.
    mgrVideoRecorder::setRecordStatus(mgrVideoRecorder::RECORD_STATUS::PRE_RECORD);
    answerLocally(1.0, [userData] {
        onShareGameVideoResult({1, {}, userData});
        mgrAlert::alertText("[debug]:视频分享成功");
    });
}

void mgrSdk::onShareGameVideoResult(const R_shareGameVideoResult& data) {
    // Only code 1 is a success. Both outcomes send a message with the requester's userData, or an
    // empty text when the reply has none.
    if (data.code == 1) {
        platform::logInfo("分享视频成功");
        event(BASE_MSG::SDK_VIDEO_SHARE_SUC, text(data.userData));
    } else {
        platform::logInfo("分享视频失败");
        event(BASE_MSG::SDK_VIDEO_SHARE_FAIL, text(data.userData));
    }
}

// ---- Sharing the game ----

void mgrSdk::share(const std::string& userData) {
    C_openShare data;
    data.userData = userData;
    SdkBridge::sendToSdk("/c/openShare", data);
    answerLocally(0.5, [userData] { onShareResult({0, {}, userData}); });
}

void mgrSdk::onShareResult(const R_shareResult& data) {
    event(data.code == 1 ? BASE_MSG::SDK_SHARE_SUC : BASE_MSG::SDK_SHARE_FAIL, text(data.userData));
}

bool mgrSdk::canShare() {
    const auto& rcf = db::rcf_db();
    // The emptiness test must stay ahead of the index. The first entry of some_function has to be
    // exactly 1, and isShareEnabled has to be on as well.
    return rcf.isShareEnabled && !rcf.some_function.empty() && rcf.some_function[0] == 1;
}

// ---- Desktop shortcut ----

void mgrSdk::installShortcut(const std::string& userData) {
    C_installShortcut data;
    data.userData = userData;
    SdkBridge::sendToSdk("/c/installShortcut", data);
}

void mgrSdk::onInstallShortcutResult(const R_installShortcutResult& data) {
    // Codes 1 and 2 both count as installed. The record is written before the message goes out, so
    // a listener that asks isInstallShortcut already gets true. A failure only logs and alerts; it
    // sends no message.
    if (data.code == 1 || data.code == 2) {
        FileRecord::setData(RECORD_INSTALL_SHORTCUT, "1");
        event(BASE_MSG::SDK_INSTALL_SHORTCUT_SUC, text(data.userData));
        mgrAlert::alertText("添加桌面成功~");
    } else {
        platform::logWarning("添加到桌面失败:{}", text(data.msg));
        mgrAlert::alertText("添加桌面失败~");
    }
}

void mgrSdk::getShortcutState(const std::string& userData) {
    C_installShortcut data;
    data.userData = userData;
    SdkBridge::sendToSdk("/c/getShortcutState", data);
}

void mgrSdk::onGetShortcutStateResult(const R_getShortcutStateResult& data) {
    // This overwrites the flag that the channel reply set: any state other than 1 turns shortcut
    // support off. The message follows either way, so listeners should read the switch and not
    // take the message as support.
    db::rcf_db().isSupportInstallShortcut = data.state == 1;
    ShortcutState payload;
    payload.bHasPrompt = data.bHasPrompt;
    event(BASE_MSG::SDK_GET_SHORTCUT_STATE_SUC, payload);
}

// Any non-empty record counts as installed; a missing one counts as not installed.
bool mgrSdk::isInstallShortcut() { return !FileRecord::getData(RECORD_INSTALL_SHORTCUT).value_or("").empty(); }

// ---- Cross-promotion and jumps ----

void mgrSdk::openJump(const std::string& type, int32_t count) {
    C_openJumpGame data;
    data.gameIndex = kGameIndex;
    data.type = type;
    data.count = count;
    SdkBridge::sendToSdk("/c/openJump", data);
}

void mgrSdk::onOpenJumpResult(const R_openJumpGame& data) {
    // Listeners hear only of success; a failed request for the list ends in the log.
    if (data.code == 1)
        event(BASE_MSG::SDK_OPEN_JUMP_RESULT, data);
    else
        platform::logError("互推列表获取失败：{}{}", text(data.type), text(data.msg));
}

bool mgrSdk::canRewardJumpOtherGame() {
    const auto& list = db::rcf_db().some_function;
    // The switch is the tenth entry, so a list of nine or fewer means off and is never indexed.
    return list.size() >= 10 && list[9] == 1;
}

void mgrSdk::jumpOtherGame(const std::string& gameIndex, const std::string& type, const std::string& userData) {
    platform::logInfo("jumpOtherGame:{}", gameIndex);
    // The protocol has a record for the request but no command to carry it, so the jump goes nowhere.
    C_jumpOtherGame data;
    data.gameIndex = gameIndex;
    data.type = type;
    data.userData = userData;
}

void mgrSdk::onJumpOtherGameResult(const R_jumpOtherGameNormal& data) {
    // The userData goes on as its raw JSON text, so a listener has to parse it.
    if (data.code == 1)
        event(BASE_MSG::SDK_JUMP_GAME_SUC, data.userData.json);
    else
        platform::logInfo("{}", text(data.msg));
}

void mgrSdk::onJumpOtherGameRewardResult(const R_jumpOtherGameReward& data) {
    if (data.code != 1) {
        platform::logWarning("onJumpOtherGameRewardResult no reward:{}", text(data.msg));
        return;
    }
    platform::Json rewards = platform::parseJson(data.rewards.json);
    // A JSON null means no rewards: it passes the checks as an empty list, and the message still
    // goes out.
    if (rewards.is_null()) rewards = platform::Json::array();
    // Every pair is checked before the first is granted: two numbers, an item that exists, a count above 0.
    bool wellFormed = rewards.is_array();
    if (wellFormed) {
        for (auto& pair : rewards) {
            // The id must be a JSON integer here, although knownItem alone would also take text.
            // One bad pair refuses the whole answer: [[1001,5],[1002,0]] grants nothing and sends
            // no message, because 0 is not a positive count.
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !knownItem(pair[0]) ||
                !positiveCount(pair[1])) {
                wellFormed = false;
                break;
            }
        }
    }
    if (!wellFormed) {
        platform::logWarning("onJumpOtherGameRewardResult malformed rewards:{}", data.rewards.json);
        return;
    }
    if (auto store = mItem::Inst(); store && !rewards.empty())
        store->addItem(*knownItem(rewards[0][0]), *positiveCount(rewards[0][1]), kReasonJumpReward);
    event(BASE_MSG::SDK_JUMP_GAME_REWARD, data.userData.json);
}

void mgrSdk::openMoreWonderful() { SdkBridge::sendJsonToSdk("/c/jumpLeisureSubject", "{}"); }

// ---- Gift codes ----

std::string mgrSdk::maskedCode(const std::string& cdkStr) {
    // Builds the form of a gift code that may be logged: the first two characters stay and each
    // further one becomes a star, so "abcdef" gives "ab****".
    constexpr std::size_t kShown = 2;
    std::string out;
    std::size_t codePoints = 0;
    for (std::size_t i = 0; i < cdkStr.size();) {
        std::size_t len = 1;
        unsigned char c = static_cast<unsigned char>(cdkStr[i]);
        // The lead byte tells how long a UTF-8 character is, so a Chinese character of three bytes
        // is kept whole or replaced by a single star. If the text breaks off inside a character,
        // substr stops at its end and the loop finishes.
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        out += codePoints < kShown ? cdkStr.substr(i, len) : std::string("*");
        ++codePoints;
        i += len;
    }
    // With four characters or fewer, showing two would reveal half the code or more, so all are
    // hidden: "abcd" gives "****".
    if (codePoints <= kShown * 2) return std::string(codePoints, '*');
    return out;
}

void mgrSdk::sendCDK(const std::string& cdkStr) {
    // Only the masked form reaches the log; the full code goes to the phone side alone.
    platform::logInfo("请求验证码:{}", maskedCode(cdkStr));
    if (cdkStr.empty()) {
        mgrAlert::alertText("请输入兑换码!");
        return;
    }
    C_useCdkey data;
    data.userId = state->uuid;
    data.cdkStr = cdkStr;
    data.channelId = "0";
    SdkBridge::sendToSdk("/c/useCdkey", data);
}

std::optional<std::vector<ItemInfo>> mgrSdk::readGiftItems(const platform::Json& data) {
    std::vector<ItemInfo> items;
    // No data is a valid gift without items, and so an empty list. An empty optional instead means
    // the data could not be read, and the caller reports a failure.
    if (data.is_null()) return items;
    if (!data.is_array()) return std::nullopt;
    for (auto& element : data) {
        // Both keys are tested first because reading a missing key from a const JSON object is
        // undefined in this library.
        if (!element.is_object() || !element.contains("goodsid") || !element.contains("count")) return std::nullopt;
        auto id = knownItem(element["goodsid"]);
        auto count = positiveCount(element["count"]);
        // One unknown item or bad count rejects the entire gift, so nothing is granted in part.
        if (!id || !count) return std::nullopt;
        ItemInfo info;
        info.itemId = *id;
        info.count = *count;
        items.push_back(std::move(info));
    }
    return items;
}

void mgrSdk::onUseCDKResult(const platform::Json& tree) {
    // textForm makes the number 1 and the text "1" compare equal below. A reply that is no object,
    // or has no code, gives an empty text and ends in the general failure alert.
    std::string code = tree.is_object() && tree.contains("code") ? textForm(tree["code"]) : std::string();
    platform::Json data = tree.is_object() && tree.contains("data") ? tree["data"] : platform::Json();
    if (code == "1") {
        auto items = readGiftItems(data);
        if (!items) {
            platform::logWarning("兑换码的奖励无法识别:{}", data.dump());
            mgrAlert::alertText("兑换码兑换失败");
            return;
        }
        mgrAlert::alertText("兑换码兑换成功！");
        // The items are stored before the message is sent, so listeners find them in the store.
        // The list is moved into the message only after this loop has read it.
        if (auto store = mItem::Inst())
            for (auto& item : *items) store->addItem(item.itemId, item.count, kReasonGiftCode);
        event(BASE_MSG::SDK_USE_CDK_SUC, std::move(*items));
    } else if (code == "-1") {
        // For code -1 the data is the text for the player; textForm shows a JSON string without
        // its quotes.
        mgrAlert::alertText(textForm(data));
    } else {
        mgrAlert::alertText("兑换码兑换失败");
    }
}

// ---- Payments ----

void mgrSdk::openPay(const std::string& payId, const std::string& userData) {
    // The wait screen stays up until onPayGoodsResult hides it under the same key. No local answer
    // exists for payments, so a debug build without the phone side keeps waiting.
    Director::showWait(kPayWaitRouter);
    C_openPay data;
    data.payId = payId;
    data.userData = userData;
    SdkBridge::sendToSdk("/c/openPay", data);
}

void mgrSdk::onPayGoodsResult(const R_openPay& data) {
    if (data.code == 1) {
        event(BASE_MSG::SDK_PAY_GOODS_SUC, text(data.userData));
    } else {
        // A failure without a msg is only logged, so the player sees no alert; a failed purchase
        // sends no message either.
        if (!text(data.msg).empty()) mgrAlert::alertText(text(data.msg));
        platform::logInfo("购买失败！！");
    }
    // Reached on success and on failure, after the message or alert, so the wait screen closes
    // whatever the code was.
    Director::hideWait(kPayWaitRouter);
}

void mgrSdk::onBeforePayResult(const R_PrePayResult& data) {
    // Codes other than 1 are dropped silently.
    if (data.code != 1) return;
    auto& s = *state;
    // Before startAllLaterMsg the purchase waits in the list; afterwards it is sent at once. Both
    // ways use the same message as an ordinary payment, so listeners handle the two alike.
    if (s.holdingLaterMsgs)
        s.laterMsgList.push_back({BASE_MSG::SDK_PAY_GOODS_SUC, text(data.userData)});
    else
        event(BASE_MSG::SDK_PAY_GOODS_SUC, text(data.userData));
}

// ---- Ranking and favourites ----

void mgrSdk::setHeadlineIMRankData(const std::string& value, int32_t dataType, int32_t priority,
                                   const std::string& userData) {
    C_SetHeadlineIMRankData data;
    data.dataType = dataType;
    data.value = value;
    data.priority = priority;
    data.userData = userData;
    SdkBridge::sendToSdk("/c/setHeadlineIMRankData", data);
    // The record is filled by position: userData comes second in the ranking results but third in
    // the share results above.
    answerLocally(0.5, [userData] { onSetHeadlineIMRankDataResult({1, userData, {}}); });
}

void mgrSdk::getHeadlineIMRankData(const std::string& rankType, const std::string& suffix, const std::string& rankTitle,
                                   const std::string& relationType, int32_t dataType, const std::string& userData) {
    C_GetHeadlineIMRankData data;
    data.rankType = rankType;
    data.dataType = dataType;
    data.relationType = relationType;
    data.suffix = suffix;
    data.rankTitle = rankTitle;
    data.userData = userData;
    SdkBridge::sendToSdk("/c/getHeadlineIMRankData", data);
    answerLocally(0.5, [userData] { onGetHeadlineIMRankDataResult({1, userData, {}}); });
}

void mgrSdk::onSetHeadlineIMRankDataResult(const R_SetHeadlineIMRankDataResult&) {}

void mgrSdk::onGetHeadlineIMRankDataResult(const R_GetHeadlineIMRankDataResult&) {}

void mgrSdk::AddGameToMyFavorite(const std::string& content, int32_t typeId, const std::string& userData) {
    C_AddGameToMyFavorite data;
    data.typeId = typeId;
    data.content = content;
    data.userData = userData;
    SdkBridge::sendToSdk("/c/addGameToMyFavorite", data);
}

void mgrSdk::onAddGameToMyFavoriteResult(const R_AddGameToMyFavoriteResult& data) {
    // Codes other than 1 are ignored. This message goes through DispatchEvent, not through the
    // event helper used elsewhere here, and carries no userData.
    if (data.code == 1) QZEventDispatcher::DispatchEvent(BASE_MSG::ADD_FAVORITE_SUCCESS);
}

// ---- Settings page and exit ----

void mgrSdk::openAdvancedSetting() { SdkBridge::sendToSdk("/c/openAdvancedSetting"); }

void mgrSdk::exitGame() {
    // With isThirdExit on, the phone side is asked straight away and the game shows no dialog of
    // its own.
    if (db::rcf_db().isThirdExit) {
        thirdExitGame();
        return;
    }
    auto& s = *state;
    // The call does nothing while the dialog is open, before the channel reply has come, or until
    // the main package is loaded.
    if (s.bExitPanelPoped || !s.isChnResult ||
        !platform::ui::UiSystem::current().packages().isLoaded(ResLoader::getAssetNameByKey(kMainPackage)))
        return;
    // Set before the dialog opens, so pressing exit repeatedly cannot stack a second one. Both
    // buttons clear it.
    s.bExitPanelPoped = true;
    mgrAlert::alertDialog(
        "要离开游戏了吗？",
        [] {
            platform::logInfo("退出游戏");
            thirdExitGame();
            // Cleared after confirming too, so if the game keeps running after the exit request,
            // the player can open the dialog again.
            state->bExitPanelPoped = false;
        },
        [] { state->bExitPanelPoped = false; });
}

void mgrSdk::thirdExitGame() { SdkBridge::sendToSdk("/c/exitGame"); }
