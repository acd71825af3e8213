/*
 * Ties the protocol records to their JSON form. A codec first teaches the record reader and writer
 * to handle AnyValue, then one field list per struct names the fields that travel. The codec has
 * to stand before the lists, because records such as C_vibrate hold an AnyValue and a template
 * specialisation must be declared before its first use. A field added to a struct in the header
 * needs adding to its list here too.
 */
#include "channel/sdk_struct.h"

#include "platform/core/record_impl.h"

namespace platform::detail {

// Carries a value of any JSON shape as text, leaving its meaning to the code that uses the record.
template <>
struct Codec<SdkStruct::AnyValue> {
    static constexpr FieldKind kind = FieldKind::Other;
    // Accepts every shape, so such a field never makes a reply fail. The object {"a":1} is kept as
    // that same text, while a JSON string keeps its quotes: "ad" is stored as four characters.
    static bool read(const Json& j, SdkStruct::AnyValue& v, ReadContext&, const char*) {
        v.json = j.dump();
        return true;
    }
    // The stored text is parsed back, so code that fills json by hand must give valid JSON, with
    // quotes round a plain string. The default text "null" goes out as a JSON null. The last
    // argument turns exceptions off, so text that does not parse gives a discarded value instead
    // of a throw.
    static Json write(const SdkStruct::AnyValue& v) { return Json::parse(v.json, nullptr, false); }
};

}  // namespace platform::detail

namespace SdkStruct {

RECORD_FIELDS(NativeData, url, desc, title, targetTitle, adSource)
RECORD_FIELDS(JumpInfoData, index, url, bReceived, rewards)
RECORD_FIELDS(ShortcutState, bHasPrompt)

RECORD_FIELDS(C_vibrate, type, intensity, userData)
RECORD_FIELDS(C_recorderGameVideo, action, durationTime)
RECORD_FIELDS(C_shareGameVideo, userData, videoTag)
RECORD_FIELDS(C_installShortcut, userData)
RECORD_FIELDS(C_openAdv, advId, userData, tag, multitonRewardMsg)
RECORD_FIELDS(C_closeAdv, advId, userData)
RECORD_FIELDS(C_closeNativeAdv, advId, closeType, userData)
RECORD_FIELDS(C_clickNativeAdv, advId, userData, tag)
RECORD_FIELDS(C_openShare, title, content, imagePath, url, userData)
RECORD_FIELDS(C_openJumpGame, gameIndex, type, count)
RECORD_FIELDS(C_jumpOtherGame, gameIndex, type, userData)
RECORD_FIELDS(C_useCdkey, userId, cdkStr, channelId)
RECORD_FIELDS(C_openPay, payId, userData)
RECORD_FIELDS(C_SetHeadlineIMRankData, dataType, value, priority, userData)
RECORD_FIELDS(C_GetHeadlineIMRankData, rankType, dataType, relationType, suffix, rankTitle, userData)
RECORD_FIELDS(C_AddGameToMyFavorite, typeId, content, userData)

RECORD_FIELDS(R_channelInfoResult, isAbout, isThirdExit, isShareEnabled, isPayEnabled, isQZMoreGame, isUseSdkRank,
              isWebView, isShowUrlAdIcon, isSupportRecordShare, isSupportInstallShortcut, isSupportFindMinigames,
              isSupportRecommendationBtn, is4399Watermark, isJumpLeisureEnabled, isSupportFollowOfficialAccount,
              isSupportFavoriteGuide, isShowAgeLevelInfo, isSupportVibrate, isSupportHeadlineImRank, ageLevelInfo,
              appName, findMinigamesImageUrl, uuid, rcfInfo, jumpInfo)
RECORD_FIELDS(R_getBaseChannelInfoResult, gameName, gameLanguage, channelName, appName, isShowLicenceInfo, licenceInfo,
              isShowAgeLevelInfo, ageLevelInfo, isStartGameByTouch)
RECORD_FIELDS(R_rcfInfoResult, rcfInfo)
RECORD_FIELDS(R_recorderGameVideoResult, code)
RECORD_FIELDS(R_shareGameVideoResult, code, msg, userData)
RECORD_FIELDS(R_installShortcutResult, userData, msg, code)
RECORD_FIELDS(R_getShortcutStateResult, code, state, bHasPrompt, userData)
RECORD_FIELDS(R_shareResult, code, msg, userData)
RECORD_FIELDS(R_openJumpGame, code, jumpInfo, type, msg)
RECORD_FIELDS(R_jumpOtherGameNormal, code, userData, msg)
RECORD_FIELDS(R_jumpOtherGameReward, code, userData, rewards, msg)
RECORD_FIELDS(R_openPay, code, msg, userData, payId)
RECORD_FIELDS(R_PrePayResult, code, userData, msg, payId)
RECORD_FIELDS(R_SetHeadlineIMRankDataResult, code, userData, msg)
RECORD_FIELDS(R_GetHeadlineIMRankDataResult, code, userData, msg)
RECORD_FIELDS(R_AddGameToMyFavoriteResult, code, userData, msg)
RECORD_FIELDS(R_openAdvResult, code, userData, msg, advId, actualShowCount)
RECORD_FIELDS(R_openNativeAdvResult, code, userData, msg, nativeData)
RECORD_FIELDS(R_clickNativeAdvResult)
RECORD_FIELDS(R_clickAdvResult, code, userData)

}  // namespace SdkStruct
