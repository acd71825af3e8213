/*
 * Decides whether an ad point may show, sends the request through the SDK bridge and settles the
 * answer. dispatchAdv makes the checks, takes the music, refill clocks and screen as the ad needs
 * them, and files a Pending under a new token that travels inside userData. onAdvShowResult_V6
 * finds the request by that token, pays its grant and gives back what was taken. All of this
 * shares one AdvState: awake prepares it, and hotfixRcf fills in the rates, cooldowns and limits
 * from the remote parameters. Points with a count key stay blocked until hotfixRcf has run.
 */
#include "channel/ads/ad_points.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "channel/screens/native_banner.h"
#include "channel/screens/native_interstitial.h"
#include "channel/sdk_bridge.h"
#include "channel/statistics/game_statistics.h"
#include "framework/app/build_config.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/director.h"
#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/core/record_impl.h"
#include "stage/items/auto_increase.h"
#include "stage/notices/mgr_alert.h"

// The token has to stay in this list: it goes out as text in userData and is read back from there
// to find the request.
RECORD_FIELDS(AdvUserData, advName, param, bClick, actualShowCount, token)
RECORD_FIELDS(NativeAdvLoadedData, nativeData, userData)

using namespace SdkStruct;

namespace {

// awake gives each of these an entry in advCnf; a type without an entry counts as inactive in
// checkTypeActive.
constexpr const char* kTypes[] = {AdvType::video, AdvType::interstitial, AdvType::banner, AdvType::url,
                                  AdvType::embedded};
constexpr const char* kDefaultFailMsg = "广告播放失败.";
constexpr const char* kDebugPictures[] = {"ui://channel/debug_native_1", "ui://channel/debug_native_2"};

/// A request that has gone out and not been answered.
struct Pending {
    // Compared with the name in the answer, so a token cannot settle a request for another point.
    std::string advName;
    AdvGrant grant;
};

struct AdvState {
    platform::Ref<mgrAdv> instance;
    // Keyed by ad type, while advPointCnf and advData are keyed by ad point name and RCF_RATIOS by
    // the name of the remote parameter.
    std::map<std::string, mgrAdv::ADV_INFO> advCnf;
    std::map<std::string, mgrAdv::ADV_INFO> advPointCnf;
    std::map<std::string, std::vector<int32_t>> RCF_RATIOS;
    std::map<std::string, int> advData;
    std::map<std::string, Pending> pending;  // by token
    uint64_t lastToken = 0;
    int64_t runStamp = 0;  // tells this run's tokens from an earlier run's
    // This flag and the two below record what requests have taken. They are flags and not
    // counters: something taken twice is given back once.
    bool bSoundPaused = false;
    bool refillsPaused = false;
    bool videoVisible = false;
};
platform::RunLocal<AdvState> state;

double now() { return platform::Engine::current().time(); }

void event(const char* id, EventData data = {}) { QZEventDispatcher::DispatchEventImm(id, std::move(data)); }

std::string text(const Text& t) { return t.value_or(""); }

/// The remote parameter of that name as a list of integers; nothing when it is no integer-list switch.
std::optional<std::vector<int32_t>> rcfList(const std::string& name) {
    platform::Json value;
    if (!platform::record::getField(RemoteSwitches::recordInfo(), &db::rcf_db(), name, value)) return std::nullopt;
    if (!value.is_array()) return std::nullopt;
    std::vector<int32_t> out;
    for (auto& v : value) {
        // One bad element rejects the whole list. Skipping it would shift the later entries, and
        // the table refers to them by position.
        if (!v.is_number_integer()) return std::nullopt;
        out.push_back(v.get<int32_t>());
    }
    return out;
}

// Anything missing yields 0, which later reads as no cooldown or as no limit. With the list {30,
// 60}, index 1 gives 60 and index 2 gives 0.
int entryOf(const std::map<std::string, std::vector<int32_t>>& lists, const std::string& name, int index) {
    if (name.empty()) return 0;
    auto it = lists.find(name);
    if (it == lists.end() || index < 0 || index >= static_cast<int>(it->second.size())) return 0;
    return it->second[static_cast<std::size_t>(index)];
}

/// Position of the point's 1-based number in a switch list, or -1.
int switchPosition(const std::vector<int32_t>& switches, int rcfIndex) {
    // For switches {3, 1}, rcfIndex 0 looks for 1 and finds it at position 1, while rcfIndex 1
    // looks for 2 and gets -1.
    auto at = std::find(switches.begin(), switches.end(), rcfIndex + 1);
    return at == switches.end() ? -1 : static_cast<int>(at - switches.begin());
}

void saveCounts() {
    platform::Json out = platform::Json::object();
    for (auto& [name, count] : state->advData) out[name] = count;
    FileRecord::setData(mgrAdv::KEY_ADV_DATA, out.dump());
}

void loadCounts() {
    auto saved = FileRecord::getData(mgrAdv::KEY_ADV_DATA);
    if (!saved || saved->empty()) return;
    auto json = platform::parseJson(*saved);
    if (!json.is_object()) {
        platform::logError("mgrAdv: the saved ad counts cannot be read");
        return;
    }
    // An entry that is no integer is skipped and the rest still load; a point left out this way
    // counts from 0.
    for (auto& [name, count] : json.items())
        if (count.is_number_integer()) state->advData[name] = count.get<int>();
}

std::string nextToken() {
    auto& s = *state;
    // The counter goes up before use, so with a run stamp of 5000 the first tokens are 5000-1 and
    // 5000-2.
    return fmt::format("{}-{}", s.runStamp, ++s.lastToken);
}

// Every answer gives back what a request took: the music, the refill clocks, the screen. A readable answer
// of a live request gives them back at its own steps; any other answer at its end (releaseHeld).
void resumeMusic() {
    auto& s = *state;
    // Music that no ad request paused is left alone. The same guard in the two functions below
    // makes releaseHeld harmless after an earlier release.
    if (!s.bSoundPaused) return;
    s.bSoundPaused = false;
    mgrSound::resumeMusic();
}

void resumeRefills() {
    auto& s = *state;
    if (!s.refillsPaused) return;
    s.refillsPaused = false;
    if (auto refills = mAutoIncreaseItem::Inst()) refills->resumeAdRefresh(std::nullopt);
}

void endVideoVisible() {
    auto& s = *state;
    // The false event goes out only after a true one, so listeners see the two in pairs.
    if (!s.videoVisible) return;
    s.videoVisible = false;
    event(BASE_MSG::SDK_VIDEO_VISIBLE, false);
}

void releaseHeld() {
    resumeMusic();
    resumeRefills();
    endVideoVisible();
}

/// Gives back what is still held when the answer's handling ends, however it ends.
struct ReleaseAtEnd {
    ReleaseAtEnd() = default;
    // Not copyable, because a copy that went out of scope would give things back while the answer
    // is still being handled.
    ReleaseAtEnd(const ReleaseAtEnd&) = delete;
    ReleaseAtEnd& operator=(const ReleaseAtEnd&) = delete;
    ~ReleaseAtEnd() { releaseHeld(); }
};

// The order matters: the count is saved and, for a video, the refills and the screen are given
// back before the reward is paid. ADV_SHOW_SUC comes last, so its listeners run after pay has been
// called.
void onAdvSuc(const db_d::adv_db& row, const AdvUserData& result, Pending pending) {
    resumeMusic();
    mgrAdv::addCount(row.advName);
    if (row.advType == AdvType::video) {
        resumeRefills();
        endVideoVisible();
    }
    if (pending.grant) {
        auto pay = std::move(pending.grant.pay);
        pay(result);
    }
    event(BASE_MSG::ADV_SHOW_SUC, result);
    platform::logInfo("广告弹出成功:{}", row.advName);
}

void onAdvFail(const db_d::adv_db& row, const AdvUserData& result, const std::string& msg) {
    resumeMusic();
    // Only a failed video tells the player; other types just raise the event, and whatever is
    // still held goes back through ReleaseAtEnd.
    if (row.advType != AdvType::video) {
        event(BASE_MSG::ADV_SHOW_FAIL, result);
        return;
    }
    resumeRefills();
    event(BASE_MSG::ADV_SHOW_FAIL, result);
    endVideoVisible();
    mgrAlert::alertText(msg.empty() ? kDefaultFailMsg : msg);
}

// Feeds a success and then a native result into the handlers that the SDK commands use, so a debug
// build goes through the same token matching and payment. The native result can follow after the
// token is spent because openNativeAdvResult does not look it up.
void answerLocally(const std::string& userData) {
    platform::Engine::current().timers().once(mgrAdv::kDebugAnswerSeconds, [userData] {
        R_openAdvResult result;
        result.code = 1;
        result.userData = userData;
        result.msg = "test adv v6 msg suc";
        mgrAdv::onAdvShowResult_V6(result);
        if (db::rcf_db().b_click_setting_show_debug != 1) mgrAlert::alertText("谢谢观看");
        R_openNativeAdvResult native;
        native.code = 1;
        native.userData = userData;
        native.msg = "test adv v6 native msg suc";
        native.nativeData.url =
            Tools::randomFromArr(std::vector<std::string>(std::begin(kDebugPictures), std::end(kDebugPictures)));
        std::string desc = "这里是广告描述";
        int times = Tools::random(0, 2);
        // Varies the length of the text: one copy of the sentence for 0, four for 1 and eight for
        // 2.
        native.nativeData.desc = times == 0 ? desc : [&] {
            std::string out;
            for (int i = 0; i < (times == 1 ? 4 : 8); ++i) out += desc;
            return out;
        }();
        native.nativeData.title = Tools::random(0, 1) == 0 ? "广告标题" : "这里是广告标题";
        native.nativeData.targetTitle = "查看详情";
        native.nativeData.adSource = "这是广告来源";
        mgrAdv::openNativeAdvResult(native);
    });
}

}  // namespace

void mgrAdv::awake() {
    auto& s = *state;
    s.instance = platform::Ref<mgrAdv>(this);
    s.runStamp = platform::Engine::current().clock().localWallMs();
    SdkBridge::registerCmd<R_openAdvResult>("/c/openAdvResult", onAdvShowResult_V6);
    SdkBridge::registerCmd<R_openNativeAdvResult>("/c/openNativeAdvResult", openNativeAdvResult);
    SdkBridge::registerCmd<R_clickNativeAdvResult>("/c/clickNativeAdvResult", clickNativeAdvResult_V6);
    SdkBridge::registerCmd<R_clickAdvResult>("/c/clickAdvResult", clickAdvResult_V6);
    for (auto* type : kTypes) s.advCnf[type] = ADV_INFO{};
    // Brings back the counts saved by addCount, so the limits carry on from earlier runs.
    loadCounts();
}

platform::Ref<mgrAdv> mgrAdv::Inst() { return state->instance; }

// ---- availability

bool mgrAdv::hasAdv(const std::string& advName) { return getAdvDb(advName) != nullptr; }

// Null for an empty name. Every public entry that needs the table row comes through here and must
// handle null.
const db_d::adv_db* mgrAdv::getAdvDb(const std::string& advName) {
    if (advName.empty()) return nullptr;
    return db::get_adv_db(advName);
}

int mgrAdv::getCount(const std::string& advName) {
    auto it = state->advData.find(advName);
    return it == state->advData.end() ? 0 : it->second;
}

bool mgrAdv::checkTypeActive(const std::string& type) {
    auto it = state->advCnf.find(type);
    // The end of the cooldown is inclusive: with nextTime 130 the type is blocked at 129.9 and
    // free at 130.
    return it != state->advCnf.end() && it->second.enable && it->second.nextTime <= now();
}

// Zero has two meanings here. An unknown point, or one with a count key before hotfixRcf has run,
// returns 0 and is blocked. A configured maxCount of 0 means no limit and becomes kUnlimitedCount,
// as does a row without a count key.
int mgrAdv::getMaxCount(const std::string& advName) {
    auto* row = getAdvDb(advName);
    if (!row) return 0;
    if (row->rcfCountKey.empty()) return kUnlimitedCount;
    auto it = state->advPointCnf.find(advName);
    if (it == state->advPointCnf.end()) return 0;
    return it->second.maxCount == 0 ? kUnlimitedCount : it->second.maxCount;
}

// With a limit of 3, counts 0 to 2 pass and the fourth show is refused.
bool mgrAdv::checkCount(const std::string& advName) { return getCount(advName) < getMaxCount(advName); }

bool mgrAdv::checkCd(const std::string& advName) {
    auto it = state->advPointCnf.find(advName);
    // A point without an entry has no cooldown, the opposite of getMaxCount, where a missing entry
    // blocks.
    return it == state->advPointCnf.end() || it->second.nextTime <= now();
}

// The table's default rate stands in when the list is missing or too short: with {50, 20} and a
// default of 10, index 1 gives 20 and index 2 gives 10.
int mgrAdv::getRcfRatByKey(const std::string& key, int idx, int defaultRate) {
    auto it = state->RCF_RATIOS.find(key);
    if (it == state->RCF_RATIOS.end() || idx < 0 || idx >= static_cast<int>(it->second.size())) return defaultRate;
    return it->second[static_cast<std::size_t>(idx)];
}

// The part of the check without chance: same state, same answer. It does not look at the point's
// own cooldown or at the banner and interstitial switches, so a true here can still be refused by
// checkActive.
bool mgrAdv::getActive(const std::string& advName) {
    auto* row = getAdvDb(advName);
    if (!row) {
        platform::logInfo("广告db无效");
        return false;
    }
    // In debug builds a video point skips the type cooldown and the count limit; checkActive
    // repeats the exception for the roll and the point's cooldown.
    if (build_config::DEBUG_MODE && row->advType == AdvType::video) {
        platform::logInfo("调试模式下视频都是开启状态，方便测试功能，其他广告用rcf开启");
        return true;
    }
    if (!checkTypeActive(row->advType)) {
        platform::logInfo("广告无次数或广告类型CD中");
        return false;
    }
    if (!checkCount(advName)) {
        platform::logInfo("广告点无次数");
        return false;
    }
    return true;
}

// Adds the switches, the random roll and the point's cooldown to getActive. Each call rolls again,
// so two calls in a row can disagree; a caller that has already asked can pass ignoreCheck to
// dispatchAdv to avoid a second roll.
bool mgrAdv::checkActive(const std::string& advName, bool) {
    if (!getActive(advName)) return false;
    // getActive has already refused a missing row, so the pointer is not null here.
    auto& row = *getAdvDb(advName);
    if (build_config::DEBUG_MODE && row.advType == AdvType::video) return true;
    auto roll = [&](int index) {
        int rate = getRcfRatByKey(row.rcfKey, index, row.defaultRate);
        // A rate of 30 passes on rolls 1 to 30. The check for a positive rate refuses 0 and below
        // whatever the roll.
        bool pass = rate > 0 && rate >= Tools::random(1, 100);
        if (!pass) platform::logInfo("广告概率无效");
        return pass;
    };
    int index = row.rcfIndex;
    // Grid banners skip the switch list and use their own index for the rate.
    if (row.advType == AdvType::banner && row.bGridAd) return roll(row.rcfIndex);
    if (row.advType == AdvType::banner) {
        // The position in the switch list, not the point's own index, picks the rate. For switches
        // {3, 1} and rates {80, 40}, the point with rcfIndex 0 sits at position 1 and gets 40.
        index = switchPosition(db::rcf_db().ad_banner_switchs, row.rcfIndex);
        if (index < 0) {
            platform::logInfo("banner广告没有开启");
            return false;
        }
    } else if (row.advType == AdvType::interstitial) {
        index = switchPosition(db::rcf_db().ad_interstitial_switchs, row.rcfIndex);
        if (index < 0) {
            platform::logInfo("插屏广告没有开启");
            return false;
        }
    }
    if (!roll(index)) return false;
    if (!checkCd(advName)) {
        platform::logInfo("广告点CD中");
        return false;
    }
    return true;
}

// ---- requests

bool mgrAdv::dispatchAdv(const std::string& advName, const std::string& param, bool ignoreCheck, bool,
                         const AdvRewardMsgs& multitonRewardMsg, AdvGrant grant) {
    auto* found = getAdvDb(advName);
    if (!found) return false;
    // Copied, so the fields read further down do not depend on the table while the events and
    // panels below run.
    const auto row = *found;
    platform::logInfo("调用广告{}", advName);
    auto owner = advRewardOwner(advName);
    // A grant is accepted only when the point pays with the request and belongs to the same owner.
    // This stands before anything is taken, and ignoreCheck does not switch it off. A request
    // without a grant passes.
    if (grant && (owner.payment != AdvPayment::WithRequest || owner.owner != grant.owner)) {
        platform::logError("mgrAdv: {} may not pay for the ad point {} (its owner: \"{}\")", grant.owner, advName,
                           owner.owner);
        return false;
    }
    // The last refusal. Below this line the request takes things that only an answer gives back,
    // so a new check belongs above it.
    if (!ignoreCheck && !checkActive(advName)) return false;

    auto& s = *state;
    // With music switched off nothing is paused and the flag stays false, so the answer will not
    // start it.
    if (row.pauseSound && mgrSound::musicEnabled()) {
        s.bSoundPaused = true;
        mgrSound::pauseMusic();
    }
    bool video = row.advType == AdvType::video;
    // A second video request while the clocks are held must not pause them again, since
    // resumeRefills resumes them once.
    if (video && !s.refillsPaused) {
        s.refillsPaused = true;
        if (auto refills = mAutoIncreaseItem::Inst()) refills->pauseAdRefresh(std::nullopt);
    }
    double t = now();
    // Cooldowns start with the request, not with the answer, so a failed ad uses them up too. With
    // deltaTime 60, a request at time 100 blocks until 160.
    if (auto it = s.advCnf.find(row.advType); it != s.advCnf.end()) it->second.nextTime = t + it->second.deltaTime;
    if (auto it = s.advPointCnf.find(advName); it != s.advPointCnf.end())
        it->second.nextTime = t + it->second.deltaTime;
    platform::logInfo("触发广告{}", advName);
    statisVideoClick(advName);

    AdvUserData userData;
    userData.advName = advName;
    userData.param = param;
    userData.token = nextToken();
    // Filed before the event and before the request goes out, so an answer finds it however soon
    // it comes.
    s.pending[userData.token] = Pending{advName, std::move(grant)};
    if (video) {
        s.videoVisible = true;
        event(BASE_MSG::SDK_VIDEO_VISIBLE, true);
    } else if (row.advType == AdvType::banner) {
        // closeAdv only hides the banner panel, so an existing one is shown again and a new one is
        // opened only when none is found.
        if (auto banner = Director::findPanel<PanelLocalBanner>(-1))
            banner->setVisible(true);
        else
            Director::openPanel<PanelLocalBanner>();
    }
    C_openAdv request;
    request.advId = row.advId;
    request.tag = row.tag;
    request.userData = platform::record::toText(userData);
    request.multitonRewardMsg = multitonRewardMsg.texts;
    if constexpr (build_config::DEBUG_MODE)
        answerLocally(*request.userData);
    else
        SdkBridge::sendToSdk("/c/openAdv", request);
    return true;
}

// Searches by name because pending is keyed by token, and one point may have several requests
// open.
bool mgrAdv::isWaiting(const std::string& advName) {
    for (auto& [token, p] : state->pending)
        if (p.advName == advName) return true;
    return false;
}

void mgrAdv::addCount(const std::string& advName) {
    auto* row = getAdvDb(advName);
    // Only points with a count key are counted; the others have no limit to measure against.
    if (!row || row->rcfCountKey.empty()) return;
    state->advData[advName] += 1;
    saveCounts();
}

// ---- answers

void mgrAdv::onAdvShowResult_V6(const R_openAdvResult& data) {
    // Declared first so that it is destroyed last: every return below, even for an unreadable or
    // unknown answer, gives back the music, the refills and the screen.
    ReleaseAtEnd release;
    AdvUserData result;
    platform::ReadContext ctx;
    ctx.where = "AdvUserData";
    if (!data.userData || !platform::record::fromText(result, *data.userData, ctx) || !ctx.ok()) {
        platform::logError("mgrAdv: an ad answer whose userData cannot be read: {}", text(data.userData));
        return;
    }
    // The figure reported with the answer replaces whatever came back inside userData.
    result.actualShowCount = data.actualShowCount;
    auto* row = getAdvDb(result.advName);
    if (!row) {
        platform::logError("mgrAdv: an ad answer for the unknown ad point \"{}\"", result.advName);
        return;
    }
    auto& s = *state;
    auto live = s.pending.find(result.token);
    // Covers a repeated answer, a token from an earlier run and a token filed for another point.
    // In the last case the real request stays pending.
    if (result.token.empty() || live == s.pending.end() || live->second.advName != result.advName) {
        platform::logWarning("mgrAdv: an answer for {} that no request is waiting for; nothing is granted",
                             result.advName);
        return;
    }
    // Taken out of the map before any handling, so the grant can be paid once only, even if the
    // same answer arrives again while pay is running.
    Pending pending = std::move(live->second);
    s.pending.erase(live);
    if (data.code == 1) {
        onAdvSuc(*row, result, std::move(pending));
        return;
    }
    // Every code but 1 is a failure; those other than 0 are also logged.
    if (data.code != 0) platform::logInfo("广告未知code:{}", data.code);
    onAdvFail(*row, result, text(data.msg));
}

void mgrAdv::openNativeAdvResult(const R_openNativeAdvResult& data) {
    platform::logInfo("mgrAdv:openNativeAdvResult code:{}", data.code);
    if (data.code != 1) {
        platform::logInfo("打开原生广告失败:{}", text(data.msg));
        return;
    }
    auto userData = Tools::safeParseJson<AdvUserData>(text(data.userData));
    auto* row = getAdvDb(userData.advName);
    if (!row) {
        platform::logError("mgrAdv.openNativeAdvResult userData数据异常");
        return;
    }
    NativeAdvLoadedData loaded{data.nativeData, userData};
    // Interstitials open their own panel with the data and embedded ads get it by event. The
    // remaining types need an open banner panel, and without one the result is dropped. Nothing is
    // paid on this path, so the token is not checked.
    if (row->advType == AdvType::interstitial) {
        Director::openPanelWithSingleton<PanelLocalInterstitial>(loaded);
    } else if (row->advType == AdvType::embedded) {
        event(BASE_MSG::NATIVE_ADV_LOADED, loaded);
    } else if (auto banner = Director::findPanel<PanelLocalBanner>(-1)) {
        banner->callIfLoaded([loaded] { event(BASE_MSG::NATIVE_ADV_LOADED, loaded); });
    }
}

void mgrAdv::clickNativeAdvResult_V6(const R_clickNativeAdvResult&) { platform::logInfo("这个消息好像没有作用"); }

void mgrAdv::clickAdvResult_V6(const R_clickAdvResult& data) {
    platform::logInfo("mgrAdv:clickAdvResult code:{}", data.code);
    // A click only raises an event; rewards hang on the show result.
    if (data.code == 1) event(BASE_MSG::ADV_CLICK_SUC, Tools::safeParseJson<AdvUserData>(text(data.userData)));
}

// ---- closing and native ads

void mgrAdv::closeAdv(const std::string& advName) {
    auto* row = getAdvDb(advName);
    if (!row) return;
    platform::logInfo("mgrAdv.closeAdv {}", advName);
    if (row->advType == AdvType::banner) {
        if (auto banner = Director::findPanel<PanelLocalBanner>(-1)) {
            banner->setVisible(false);
            // The callback may run later, so it holds a reference and checks that the panel still
            // exists before emptying it.
            banner->callIfLoaded([banner] {
                if (auto* b = banner.tryGet()) b->fillEmpty();
            });
        }
        closeNativeAdv(advName, false);
    }
    // Carries the name alone. The token stays empty, so this userData cannot settle a pending
    // request.
    AdvUserData userData;
    userData.advName = advName;
    C_closeAdv request;
    request.advId = row->advId;
    request.userData = platform::record::toText(userData);
    SdkBridge::sendToSdk("/c/closeAdv", request);
}

void mgrAdv::closeNativeAdv(const std::string& advName, bool bManualClose) {
    auto* row = getAdvDb(advName);
    if (!row) return;
    AdvUserData userData;
    userData.advName = advName;
    C_closeNativeAdv request;
    request.advId = row->advId;
    request.closeType = bManualClose ? 1 : 0;
    request.userData = platform::record::toText(userData);
    SdkBridge::sendToSdk("/c/closeNativeAdv", request);
    event(BASE_MSG::ADV_CLOSE_NATIVE, advName);
}

void mgrAdv::onNativeAdvClick(const std::string& advName, AdvUserData& userData) {
    auto* row = getAdvDb(advName);
    if (!row) return;
    // Changes the caller's object as well as the text sent, so the caller keeps the mark. An
    // unknown point returns above and leaves it untouched.
    userData.bClick = true;
    C_clickNativeAdv request;
    request.advId = row->advId;
    request.userData = platform::record::toText(userData);
    request.tag = row->tag;
    SdkBridge::sendToSdk("/c/clickNativeAdv", request);
}

// ---- statistics

void mgrAdv::statisVideoShow(const std::string& adName) {
    auto* row = getAdvDb(adName);
    // The tag identifies the point in the statistics, so a point without one is not reported.
    // Shows go out as 1 and clicks as 2; dispatchAdv reports the latter for each accepted request.
    if (row && !row->tag.empty()) GameStatistics::statisVideoPointEvent(row->tag, "1");
}

void mgrAdv::statisVideoClick(const std::string& adName) {
    auto* row = getAdvDb(adName);
    if (row && !row->tag.empty()) GameStatistics::statisVideoPointEvent(row->tag, "2");
}

// ---- remote parameters

void mgrAdv::hotfixRcf() {
    platform::logInfo("---> hotfixRcf");
    auto& s = *state;
    std::vector<std::string> ratioNames, cdNames, countNames;
    // Rows may share a parameter name, so each name is kept once and its list is read once.
    auto collect = [](std::vector<std::string>& names, const std::string& name) {
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (auto& [key, row] : db::get_adv_db_map()) {
        collect(ratioNames, row.rcfKey);
        collect(cdNames, row.rcfCdKey);
        collect(countNames, row.rcfCountKey);
    }
    for (auto& name : ratioNames) {
        // A list that cannot be read leaves the previous rates in place. It is an error only if
        // the parameter exists but is no integer list; an unknown name passes silently and
        // getRcfRatByKey falls back to the default.
        if (auto list = rcfList(name))
            s.RCF_RATIOS[name] = std::move(*list);
        else if (RemoteSwitches::recordInfo().find(name))
            platform::logError("error rcfKey:{}", name);
    }
    // Unlike the rates, these lists are built afresh on each call, so an unreadable one is absent
    // and entryOf turns it into 0.
    auto listsOf = [](const std::vector<std::string>& names) {
        std::map<std::string, std::vector<int32_t>> out;
        for (auto& name : names)
            if (auto list = rcfList(name)) out[name] = std::move(*list);
        return out;
    };
    auto cds = listsOf(cdNames);
    auto counts = listsOf(countNames);

    platform::logInfo("---> hotfixAdvPointCnf");
    std::map<std::string, ADV_INFO> points;
    for (auto& [key, row] : db::get_adv_db_map()) {
        ADV_INFO info;
        info.deltaTime = static_cast<float>(entryOf(cds, row.rcfCdKey, row.rcfCdIndex));
        info.maxCount = entryOf(counts, row.rcfCountKey, row.rcfCountIndex);
        points[key] = info;
    }
    // Replaces the whole map, so points gone from the table disappear and each entry starts with a
    // default nextTime.
    s.advPointCnf = std::move(points);

    // Only deltaTime is written, so a type cooldown that is already running keeps its end. Video
    // and banner have no cooldown by type, just the one of each point.
    s.advCnf[AdvType::video].deltaTime = 0;
    s.advCnf[AdvType::interstitial].deltaTime = db::rcf_db().ad_inst_cd;
    s.advCnf[AdvType::banner].deltaTime = 0;
}

// ---- for the debug menu and the tests

const std::map<std::string, mgrAdv::ADV_INFO>& mgrAdv::advCnf() { return state->advCnf; }
// A reference to the live map: the next hotfixRcf changes what the caller sees, and iterators into
// the old contents must not be kept across it.
const std::map<std::string, mgrAdv::ADV_INFO>& mgrAdv::advPointCnf() { return state->advPointCnf; }
const std::map<std::string, std::vector<int32_t>>& mgrAdv::RCF_RATIOS() { return state->RCF_RATIOS; }
bool mgrAdv::bSoundPaused() { return state->bSoundPaused; }
