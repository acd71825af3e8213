#pragma once
// mgrSdk: the channel features of the platform SDK behind one operation each: channel information and the
// remote parameters it carries, vibration, screen-video sharing, sharing the game, desktop shortcuts, the
// cross-promotion list and jumps, gift codes, payments, the ranking list, favourites, the channel's
// settings page and the exit flow. It sends the commands, handles their replies, and turns them into state
// and bus messages. All its state is the run's; the component only registers the reply handlers.

#include <optional>
#include <string>
#include <vector>

#include "channel/sdk_struct.h"
#include "framework/core/event_data.h"
#include "platform/scene/game_object.h"
#include "stage/items/item_info.h"

class mgrSdk : public platform::Component {
public:
    static inline const std::string RECORD_INSTALL_SHORTCUT = "RECORD_INSTALL_SHORTCUT";
    static inline const std::string kGameIndex = "game731";
    /// Gift-code grants and jump rewards, as item-change reasons.
    static constexpr int kReasonGiftCode = 6;
    static constexpr int kReasonJumpReward = -1;
    /// A bus message held back until the splash scene is ready.
    struct LaterMsg {
        std::string msgId;
        EventData data;
    };

    /// Registers the 17 reply handlers.
    void awake() override;

    // Channel info and start.
    static void getBaseChannelInfo();
    static void onBaseChannelInfoResult_V6(const SdkStruct::R_getBaseChannelInfoResult& data);
    static void setVersion();
    static void onChannelInfoResult_V6(const SdkStruct::R_channelInfoResult& data);
    static void onRcfInfoResult(const SdkStruct::R_rcfInfoResult& data);
    /// Writes remote parameters into the switches by name, then rebuilds the ad points and tells the bus.
    static void hotfixRcf_V6(const std::optional<std::string>& jsonStr);
    /// Delivers the held-back messages in order and stops holding.
    static void startAllLaterMsg();

    static bool isChnResult();
    /// The base channel info, or null before it arrived.
    static const SdkStruct::R_getBaseChannelInfoResult* baseChannelInfo();
    static const std::string& h5_channel();
    static const std::string& uuid();
    static const std::vector<SdkStruct::JumpInfoData>& testJumpInfo();
    static bool bExitPanelPoped();

    // Vibration and recording.
    static void vibrate(const std::string& type, const std::optional<std::string>& intensity,
                        const SdkStruct::AnyValue& userData = {});
    static void recordGameVideo(const std::string& action, double durationTime);
    static void onRecorderGameVideoResult(const SdkStruct::R_recorderGameVideoResult& data);
    static void shareVideo(const std::string& userData, const std::string& videoTag);
    static void onShareGameVideoResult(const SdkStruct::R_shareGameVideoResult& data);

    // Sharing the game.
    static void share(const std::string& userData);
    static void onShareResult(const SdkStruct::R_shareResult& data);
    /// Sharing is on for the channel and the first entry of `some_function` is 1.
    static bool canShare();

    // Desktop shortcut.
    static void installShortcut(const std::string& userData);
    static void onInstallShortcutResult(const SdkStruct::R_installShortcutResult& data);
    static void getShortcutState(const std::string& userData);
    static void onGetShortcutStateResult(const SdkStruct::R_getShortcutStateResult& data);
    static bool isInstallShortcut();

    // Cross-promotion and jumps.
    static void openJump(const std::string& type, int32_t count);
    static void onOpenJumpResult(const SdkStruct::R_openJumpGame& data);
    static bool canRewardJumpOtherGame();
    static void jumpOtherGame(const std::string& gameIndex, const std::string& type, const std::string& userData);
    static void onJumpOtherGameResult(const SdkStruct::R_jumpOtherGameNormal& data);
    static void onJumpOtherGameRewardResult(const SdkStruct::R_jumpOtherGameReward& data);
    static void openMoreWonderful();

    // Gift codes.
    static void sendCDK(const std::string& cdkStr);
    static void onUseCDKResult(const platform::Json& tree);
    /// The items of a gift-code reply's data, or none when any element is malformed or names no item.
    static std::optional<std::vector<ItemInfo>> readGiftItems(const platform::Json& data);
    /// The gift code as the log shows it: only its first characters.
    static std::string maskedCode(const std::string& cdkStr);

    // Payments (nothing in the game opens one).
    static void openPay(const std::string& payId, const std::string& userData);
    static void onPayGoodsResult(const SdkStruct::R_openPay& data);
    static void onBeforePayResult(const SdkStruct::R_PrePayResult& data);

    // Ranking and favourites.
    static void setHeadlineIMRankData(const std::string& value, int32_t dataType, int32_t priority,
                                      const std::string& userData);
    static void getHeadlineIMRankData(const std::string& rankType, const std::string& suffix,
                                      const std::string& rankTitle, const std::string& relationType, int32_t dataType,
                                      const std::string& userData);
    static void onSetHeadlineIMRankDataResult(const SdkStruct::R_SetHeadlineIMRankDataResult& data);
    static void onGetHeadlineIMRankDataResult(const SdkStruct::R_GetHeadlineIMRankDataResult& data);
    static void AddGameToMyFavorite(const std::string& content, int32_t typeId, const std::string& userData);
    static void onAddGameToMyFavoriteResult(const SdkStruct::R_AddGameToMyFavoriteResult& data);

    // Settings page and exit.
    static void openAdvancedSetting();
    /// The back key: the channel's exit when it has one, else the game's own exit dialog.
    static void exitGame();
    static void thirdExitGame();
};
