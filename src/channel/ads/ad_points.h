#pragma once
// mgrAdv: the ad-point manager on the persistent root object. An ad point is a row of adv_db; the manager
// decides whether a point may show now (its type's and its own cool-down, its count limit, its remote show
// ratio), requests the ad from the phone side, and turns the answer into exactly one payment and the bus
// messages ADV_SHOW_SUC or ADV_SHOW_FAIL.
//
// Each request carries a one-shot token. A rewarded video's grant is handed over with the request and kept
// here under that token, so it is paid once when the first success comes back, whether or not the screen
// that asked is still open; a result whose token is not live (a duplicate, a stray) pays nothing and sends
// no message. Every answer, readable or not, gives the music, the refill clocks and the screen back.
// Who pays which point is fixed in ad_reward_owners.h.

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "channel/ads/ad_reward_owners.h"
#include "channel/ads/adv_user_data.h"
#include "channel/sdk_struct.h"
#include "platform/scene/game_object.h"

namespace db_d {
struct adv_db;
}

/// The values of adv_db's `advType`.
struct AdvType {
    static constexpr const char* video = "video";
    static constexpr const char* interstitial = "interstitial";
    static constexpr const char* banner = "banner";
    static constexpr const char* url = "url";
    static constexpr const char* embedded = "embedded";
};

struct ADV_CLICK_TYPE {
    static constexpr int DEFAULT = 0;
    static constexpr int BUTTON = 1;
    static constexpr int PANEL = 2;
    static constexpr int SCREEN = 3;
    static constexpr int CONTENT = 4;
};

/// What a native ad brought: its content and the request it answers.
struct NativeAdvLoadedData {
    SdkStruct::NativeData nativeData;
    AdvUserData userData;
    RECORD(NativeAdvLoadedData)
};

/// The reward texts of a request that may play several videos (what two and three videos would pay), for
/// the phone side to show; `false` or `{}` when the request has none.
struct AdvRewardMsgs {
    AdvRewardMsgs(bool /*none*/ = false) {}
    AdvRewardMsgs(std::initializer_list<std::string> list) : texts(list) {}
    AdvRewardMsgs(std::vector<std::string> list) : texts(std::move(list)) {}
    std::vector<std::string> texts;
};

/// What one rewarded video pays: run once, on the first success result of its request, with that result.
/// It captures values only (an amount, an id), never a screen: the screen that asked may be gone by then.
struct AdvGrant {
    std::string owner;  // the point's owner (AdvRewardOwner); a request from anyone else is refused
    std::function<void(const AdvUserData& result)> pay;
    explicit operator bool() const { return static_cast<bool>(pay); }
};

class mgrAdv : public platform::Component {
public:
    /// Cool-down and limit of an ad type or an ad point.
    struct ADV_INFO {
        bool enable = true;
        float deltaTime = 0;  // seconds
        double nextTime = 0;  // run-clock seconds before which it is cooling down
        int maxCount = 0;     // 0: none given
    };
    static inline const std::string KEY_ADV_DATA = "KEY_ADV_DATA";
    /// A point without a count parameter, or whose count entry is 0, has this many uses.
    static constexpr int kUnlimitedCount = 10000;
    /// The debug build answers its own requests after this long.
    static constexpr double kDebugAnswerSeconds = 1.0;

    /// Registers the reply handlers, creates the five types' entries and reads the saved counts.
    void awake() override;
    static platform::Ref<mgrAdv> Inst();

    // Availability.
    /// The point exists, its type is on and out of cool-down, it has uses left, its ratio roll passes and
    /// it is out of its own cool-down. checkGuide is not consulted.
    static bool checkActive(const std::string& advName, bool checkGuide = false);
    /// The row, type and count tests of checkActive.
    static bool getActive(const std::string& advName);
    static bool checkTypeActive(const std::string& type);
    static bool checkCd(const std::string& advName);
    static bool checkCount(const std::string& advName);
    static int getMaxCount(const std::string& advName);
    /// Entry idx of the remote ratio list `key`, or defaultRate when there is no such list or entry.
    static int getRcfRatByKey(const std::string& key, int idx, int defaultRate);
    static bool hasAdv(const std::string& advName);
    static const db_d::adv_db* getAdvDb(const std::string& advName);
    /// Successful shows of a point so far (only points with a count parameter count).
    static int getCount(const std::string& advName);

    // Requests.
    /// Requests the point's ad; true when the request went out. A video's grant (see AdvGrant) is kept
    /// until its result and paid once on success; a grant from other than the point's owner, or for a
    /// point that pays otherwise, refuses the request. showLoading is not consulted.
    static bool dispatchAdv(const std::string& advName, const std::string& param = {}, bool ignoreCheck = false,
                            bool showLoading = false, const AdvRewardMsgs& multitonRewardMsg = {}, AdvGrant grant = {});
    static void addCount(const std::string& advName);
    /// Whether a request of the point is waiting for its result.
    static bool isWaiting(const std::string& advName);

    // Closing and native ads.
    static void closeAdv(const std::string& advName);
    static void closeNativeAdv(const std::string& advName, bool bManualClose);
    static void onNativeAdvClick(const std::string& advName, AdvUserData& userData);

    // Statistics of the offers: shown (state "1") and requested (state "2").
    static void statisVideoShow(const std::string& adName);
    static void statisVideoClick(const std::string& adName);

    /// Rebuilds the ratios, the points' cool-downs and limits and the types' cool-downs from the remote
    /// parameters; every point's cool-down starts again.
    static void hotfixRcf();

    // Answers of the phone side.
    static void onAdvShowResult_V6(const SdkStruct::R_openAdvResult& data);
    static void openNativeAdvResult(const SdkStruct::R_openNativeAdvResult& data);
    static void clickNativeAdvResult_V6(const SdkStruct::R_clickNativeAdvResult& data);
    static void clickAdvResult_V6(const SdkStruct::R_clickAdvResult& data);

    static void showPanelGameGridAd() {}
    static void hidePanelGameGridAd() {}

    // For the debug menu and the tests.
    static const std::map<std::string, ADV_INFO>& advCnf();
    static const std::map<std::string, ADV_INFO>& advPointCnf();
    static const std::map<std::string, std::vector<int32_t>>& RCF_RATIOS();
    static bool bSoundPaused();
};
