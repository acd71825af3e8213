#pragma once
// The records of the SDK command protocol: C_ for those the game sends, R_ for those it receives, and the
// shared ones. The JSON key of every field is its name, written in this order; a text that was never set
// goes out as null, and a received record keeps the defaults of the fields its JSON lacks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/record.h"

namespace SdkStruct {

using Text = std::optional<std::string>;
/// A field the protocol leaves open to any JSON value, kept as its JSON text ("null" when unset).
struct AnyValue {
    std::string json = "null";
    bool operator==(const AnyValue&) const = default;
};
/// Item id and count.
using RewardPairs = std::vector<std::vector<int32_t>>;

struct NativeData {
    Text url, desc, title, targetTitle, adSource;
    RECORD(NativeData)
};
struct JumpInfoData {
    Text index, url;
    bool bReceived = false;
    RewardPairs rewards;
    RECORD(JumpInfoData)
};
/// Event payload only, never on the wire.
struct ShortcutState {
    bool bHasPrompt = false;
    RECORD(ShortcutState)
};

// Sent by the game.
struct C_vibrate {
    Text type, intensity;
    AnyValue userData;
    RECORD(C_vibrate)
};
struct C_recorderGameVideo {
    Text action;
    double durationTime = 0;
    RECORD(C_recorderGameVideo)
};
struct C_shareGameVideo {
    Text userData, videoTag;
    RECORD(C_shareGameVideo)
};
struct C_installShortcut {
    Text userData;
    RECORD(C_installShortcut)
};
struct C_openAdv {
    Text advId, userData, tag;
    std::vector<std::string> multitonRewardMsg;
    RECORD(C_openAdv)
};
struct C_closeAdv {
    Text advId, userData;
    RECORD(C_closeAdv)
};
struct C_closeNativeAdv {
    Text advId;
    int32_t closeType = 0;  // 1 closed by the player, 0 by the game
    Text userData;
    RECORD(C_closeNativeAdv)
};
struct C_clickNativeAdv {
    Text advId, userData, tag;
    RECORD(C_clickNativeAdv)
};
struct C_openShare {
    Text title, content, imagePath, url, userData;
    RECORD(C_openShare)
};
struct C_openJumpGame {
    Text gameIndex, type;
    int32_t count = 0;
    RECORD(C_openJumpGame)
};
struct C_jumpOtherGame {
    Text gameIndex, type, userData;
    RECORD(C_jumpOtherGame)
};
struct C_useCdkey {
    Text userId, cdkStr, channelId;
    RECORD(C_useCdkey)
};
struct C_openPay {
    Text payId, userData;
    RECORD(C_openPay)
};
struct C_SetHeadlineIMRankData {
    int32_t dataType = 0;
    Text value;
    int32_t priority = 0;
    Text userData;
    RECORD(C_SetHeadlineIMRankData)
};
struct C_GetHeadlineIMRankData {
    Text rankType;
    int32_t dataType = 0;
    Text relationType, suffix, rankTitle, userData;
    RECORD(C_GetHeadlineIMRankData)
};
struct C_AddGameToMyFavorite {
    int32_t typeId = 0;
    Text content, userData;
    RECORD(C_AddGameToMyFavorite)
};

// Received by the game.
struct R_channelInfoResult {
    bool isAbout = false, isThirdExit = false, isShareEnabled = false, isPayEnabled = false, isQZMoreGame = false,
         isUseSdkRank = false, isWebView = false, isShowUrlAdIcon = false, isSupportRecordShare = false,
         isSupportInstallShortcut = false, isSupportFindMinigames = false, isSupportRecommendationBtn = false,
         is4399Watermark = false, isJumpLeisureEnabled = false, isSupportFollowOfficialAccount = false,
         isSupportFavoriteGuide = false, isShowAgeLevelInfo = false, isSupportVibrate = false,
         isSupportHeadlineImRank = false;
    Text ageLevelInfo, appName, findMinigamesImageUrl, uuid;
    Text rcfInfo;  // a JSON object of remote parameters, as text
    std::vector<JumpInfoData> jumpInfo;
    RECORD(R_channelInfoResult)
};
struct R_getBaseChannelInfoResult {
    Text gameName, gameLanguage, channelName, appName;
    bool isShowLicenceInfo = false;
    Text licenceInfo;
    bool isShowAgeLevelInfo = false;
    Text ageLevelInfo;
    bool isStartGameByTouch = false;
    RECORD(R_getBaseChannelInfoResult)
};
struct R_rcfInfoResult {
    Text rcfInfo;
    RECORD(R_rcfInfoResult)
};
struct R_recorderGameVideoResult {
    int32_t code = 0;
    RECORD(R_recorderGameVideoResult)
};
struct R_shareGameVideoResult {
    int32_t code = 0;
    Text msg, userData;
    RECORD(R_shareGameVideoResult)
};
struct R_installShortcutResult {
    Text userData, msg;
    int32_t code = 0;
    RECORD(R_installShortcutResult)
};
struct R_getShortcutStateResult {
    int32_t code = 0;
    int32_t state = 0;  // 1: shortcuts are supported
    bool bHasPrompt = false;
    Text userData;
    RECORD(R_getShortcutStateResult)
};
struct R_shareResult {
    int32_t code = 0;
    Text msg, userData;
    RECORD(R_shareResult)
};
struct R_openJumpGame {
    int32_t code = 0;
    std::vector<JumpInfoData> jumpInfo;
    Text type, msg;
    RECORD(R_openJumpGame)
};
struct R_jumpOtherGameNormal {
    int32_t code = 0;
    AnyValue userData;
    Text msg;
    RECORD(R_jumpOtherGameNormal)
};
struct R_jumpOtherGameReward {
    int32_t code = 0;
    AnyValue userData;
    AnyValue rewards;  // pairs of item id and count; checked before anything is granted
    Text msg;
    RECORD(R_jumpOtherGameReward)
};
struct R_openPay {
    int32_t code = 0;
    Text msg, userData, payId;
    RECORD(R_openPay)
};
struct R_PrePayResult {
    int32_t code = 0;
    Text userData, msg, payId;
    RECORD(R_PrePayResult)
};
struct R_SetHeadlineIMRankDataResult {
    int32_t code = 0;
    Text userData, msg;
    RECORD(R_SetHeadlineIMRankDataResult)
};
struct R_GetHeadlineIMRankDataResult {
    int32_t code = 0;
    Text userData, msg;
    RECORD(R_GetHeadlineIMRankDataResult)
};
struct R_AddGameToMyFavoriteResult {
    int32_t code = 0;
    Text userData, msg;
    RECORD(R_AddGameToMyFavoriteResult)
};
struct R_openAdvResult {
    int32_t code = 0;  // 1 success, 0 failure
    Text userData, msg, advId;
    int32_t actualShowCount = 0;
    RECORD(R_openAdvResult)
};
struct R_openNativeAdvResult {
    int32_t code = 0;
    Text userData, msg;
    NativeData nativeData;
    RECORD(R_openNativeAdvResult)
};
struct R_clickNativeAdvResult {
    RECORD(R_clickNativeAdvResult)
};
struct R_clickAdvResult {
    int32_t code = 0;
    Text userData;
    RECORD(R_clickAdvResult)
};

}  // namespace SdkStruct
