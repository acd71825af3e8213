// The ad-point manager against the phone-side stand-in: which points may show, their cool-downs and limits,
// and the one-shot token that makes one video pay once.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "channel/ads/ad_points.h"
#include "channel/ads/adv_param.h"
#include "framework/data/cfg_loader.h"
#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "framework/sound/sound_manager.h"
#include "sdk_fixture.h"

namespace {

using platform::Json;

/// One ad point of each kind that the cases need; their ratio, cool-down and count lists are set per case.
const char* kPoints = R"({
  "adv_db": {
    "video_a": {"advName": "video_a", "advId": "video_add_money", "advType": "video", "defaultRate": 100,
                "rcfKey": "ad_video_ratios", "rcfIndex": 1, "rcfCdKey": "ad_video_cds", "rcfCdIndex": 1,
                "rcfCountKey": "ad_video_counts", "rcfCountIndex": 1, "pauseSound": true, "tag": "video_a"},
    "video_far": {"advName": "video_far", "advId": "video_add_money", "advType": "video", "defaultRate": 0,
                  "rcfKey": "ad_video_ratios", "rcfIndex": 5},
    "video_free": {"advName": "video_free", "advId": "video_add_money", "advType": "video", "defaultRate": 100},
    "inter_c": {"advName": "inter_c", "advId": "interstitial_unlock", "advType": "interstitial", "defaultRate": 0,
                "rcfKey": "ad_interstitial_ratios", "rcfIndex": 2},
    "inter_d": {"advName": "inter_d", "advId": "interstitial_unlock", "advType": "interstitial", "defaultRate": 100,
                "rcfKey": "ad_interstitial_ratios",
                "rcfIndex": 0},
    "grid_banner": {"advName": "grid_banner", "advId": "banner_grid", "advType": "banner", "bGridAd": true,
                    "defaultRate": 0, "rcfKey": "ad_banner_ratios", "rcfIndex": 0, "rcfCdKey": "ad_video_cds",
                    "rcfCdIndex": 0}
  }
})";

// A channel run with the ad table above and a manager on GameRoot. The cases write the remote
// lists straight into rcf_db and then call hotfixRcf, without which a counted point stays refused.
// Requests are read back with lastRequestUserData and replied to with answer.
struct AdRun : SdkRun {
    // The tests answer each request themselves.
    AdRun() : SdkRun(R"({"silent": ["/c/openAdv"]})") {
        EXPECT_TRUE(CfgLoader::loadFromText(kPoints));
        engine.scene().find("GameRoot")->addComponent<mgrAdv>();
        auto& rcf = db::rcf_db();
        rcf.ad_video_ratios = {0, 100};
        rcf.ad_video_cds = {0, 0};
        rcf.ad_video_counts = {0, 0};
        rcf.ad_interstitial_ratios = {0, 100};
        rcf.ad_banner_ratios = {100};
        rcf.ad_inst_cd = 0.5f;
    }
    /// checkActive, with the reason of a refusal: the refusal's own log line.
    std::string verdict(const std::string& point) {
        // Cleared first, so that the last captured line can only come from the call below and not
        // from an earlier refusal.
        engine.log().clearCaptured();
        if (mgrAdv::checkActive(point)) return "yes";
        auto& lines = engine.log().captured();
        if (lines.empty()) return "no";
        // A known reason is cut out of its log line, so cases can compare it whole. A line with
        // none of these texts is returned as it stands, which shows up in the failure message.
        for (auto* reason : {"广告db无效", "广告无次数或广告类型CD中", "广告点无次数", "banner广告没有开启",
                             "插屏广告没有开启", "广告概率无效", "广告点CD中"})
            if (lines.back().find(reason) != std::string::npos) return reason;
        return lines.back();
    }
    /// The userData text of the last ad request sent.
    std::string lastRequestUserData() {
        // Other commands are passed over, and the latest ad request wins. If none was sent since
        // the last look, last keeps the earlier text; it is empty until the first request.
        for (auto& text : standIn->takeSent()) {
            auto j = Json::parse(text);
            if (j["cmd"] == "/c/openAdv") last = j["data"]["userData"].get<std::string>();
        }
        return last;
    }
    void answer(int code, const std::string& userData, int shown = 1) {
        Json data = {{"code", code}, {"msg", ""}, {"userData", userData}, {"actualShowCount", shown}};
        // Delivering only queues the reply; the frame that follows is what lets the game handle
        // it. Checks can therefore stand directly after a call to answer.
        standIn->deliver(Json{{"cmd", "/c/openAdvResult"}, {"data", data}}.dump());
        frames(1);
    }
    int eventsNamed(const std::string& prefix) const {
        int n = 0;
        // rfind with position 0 can match only at the start, so this is a prefix test, and its
        // true or false is added as 1 or 0.
        for (auto& e : events) n += e.rfind(prefix, 0) == 0;
        return n;
    }
    /// Position of the first bus message with this prefix, or -1.
    int firstEvent(const std::string& prefix) const {
        for (std::size_t i = 0; i < events.size(); ++i)
            if (events[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    }
    std::string last;
};

}  // namespace

TEST(AdPoints, CheckActiveWalksItsConditionsInOrder) {
    struct Case {
        const char* name;
        // A function and not plain data, because the constructor of AdRun fills the remote lists
        // again: the change has to be made after the run exists and before hotfixRcf.
        std::function<void()> setUp;
        const char* point;
        std::string expected;
    };
    const Case cases[] = {
        {"no row", [] {}, "nothing", "广告db无效"},
        {"ratio entry 100", [] {}, "video_a", "yes"},
        {"ratio entry 0",
         [] {
             // video_a has rcfIndex 1 and so reads the second entry, 0. The 100 in front of it and
             // the row's defaultRate of 100 do not help.
             db::rcf_db().ad_video_ratios = {100, 0};
         },
         "video_a", "广告概率无效"},
        {"index past the list: the row's rate 0", [] {}, "video_far", "广告概率无效"},
        {"index past the list: the row's rate 100", [] {}, "video_free", "yes"},
        {"interstitial switched on at position 1",
         [] {
             // Switch values count from one: inter_c has rcfIndex 2 and is looked for as 3. It is
             // found at position 1, and that position, not the index, picks the ratio: entry 1 of
             // {0, 100} is 100.
             db::rcf_db().ad_interstitial_switchs = {1, 3};
         },
         "inter_c", "yes"},
        {"interstitial not switched on",
         [] {
             // No 3 in the list, so inter_c is refused for the switch before its ratio matters.
             db::rcf_db().ad_interstitial_switchs = {1, 2};
         },
         "inter_c", "插屏广告没有开启"},
        {"interstitial at position 0 rolls entry 0", [] { db::rcf_db().ad_interstitial_switchs = {1}; }, "inter_d",
         "广告概率无效"},
        {"grid banner: rolled only, no switch list", [] { db::rcf_db().ad_banner_switchs = {}; }, "grid_banner", "yes"},
        {"count limit reached",
         [] {
             // Entry 1 is the limit for video_a. The loop below uses both of its turns before the
             // verdict is asked.
             db::rcf_db().ad_video_counts = {0, 2};
         },
         "video_a", "广告点无次数"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case, so that lists, counts and cool-downs changed by one case do not
        // decide the next.
        AdRun run;
        c.setUp();
        mgrAdv::hotfixRcf();
        if (std::string(c.name) == "count limit reached") {
            for (int i = 0; i < 2; ++i) {
                ASSERT_TRUE(mgrAdv::dispatchAdv("video_a"));
                run.answer(1, run.lastRequestUserData());
            }
        }
        EXPECT_EQ(run.verdict(c.point), c.expected);
    }
}

TEST(AdPoints, BeforeTheFirstRemoteUpdateACountedPointHasNoUses) {
    AdRun run;
    // The count list is already filled by the fixture, but the limit of a point is taken over only
    // by hotfixRcf. Until then a point with a count name is refused.
    EXPECT_EQ(run.verdict("video_a"), "广告点无次数");
    EXPECT_EQ(run.verdict("video_free"), "yes");  // no count name: 10000 uses, no point cool-down
    mgrAdv::hotfixRcf();
    EXPECT_EQ(mgrAdv::getMaxCount("video_a"), mgrAdv::kUnlimitedCount);  // count entry 0
    EXPECT_EQ(run.verdict("video_a"), "yes");
}

TEST(AdPoints, CoolDownsStartWithTheRequestAndARemoteUpdateEndsThePointsOnes) {
    AdRun run;
    // video_a has rcfCdIndex 1, so its cool-down is 30 seconds.
    db::rcf_db().ad_video_cds = {0, 30};
    mgrAdv::hotfixRcf();
    ASSERT_TRUE(mgrAdv::dispatchAdv("video_a"));
    run.answer(0, run.lastRequestUserData());  // a failure still leaves the cool-down running
    EXPECT_EQ(run.verdict("video_a"), "广告点CD中");
    run.seconds(29);
    EXPECT_EQ(run.verdict("video_a"), "广告点CD中");
    // 29 and 1.5 seconds make 30.5, just past the cool-down.
    run.seconds(1.5);
    EXPECT_EQ(run.verdict("video_a"), "yes");
    ASSERT_TRUE(mgrAdv::dispatchAdv("video_a"));
    // Only 5 of the 30 seconds have gone and the request is still unanswered, so the yes below is
    // owed to the update alone.
    run.seconds(5);
    mgrAdv::hotfixRcf();
    EXPECT_EQ(run.verdict("video_a"), "yes");

    // An interstitial holds every interstitial point for ad_inst_cd, whatever the answer.
    db::rcf_db().ad_interstitial_switchs = {1, 3};
    ASSERT_TRUE(mgrAdv::dispatchAdv("inter_c"));
    // No answer is given at all: the hold of 0.5 seconds, set in the fixture, runs from the
    // request. Three frames fall inside it, and half a second more ends it.
    run.frames(3);
    EXPECT_EQ(run.verdict("inter_c"), "广告无次数或广告类型CD中");
    run.seconds(0.5);
    EXPECT_EQ(run.verdict("inter_c"), "yes");
}

TEST(AdPoints, AVideoPaysItsGrantOnceForItsFirstSuccess) {
    AdRun run;
    mgrAdv::hotfixRcf();
    int paid = 0;
    // Adds the number of videos shown and not a plain 1, so a reply reporting two shows must bring
    // paid to 2.
    auto grant = AdvGrant{AdvRewardOwner::offerDialogs, [&paid](const AdvUserData& r) { paid += r.actualShowCount; }};
    // video_a has no owner in the owners' table: a grant for it is refused before anything goes out.
    EXPECT_FALSE(mgrAdv::dispatchAdv("video_a", "", false, false, {}, grant));
    EXPECT_EQ(run.lastRequestUserData(), "");
    EXPECT_TRUE(run.logged("may not pay for the ad point video_a"));

    EXPECT_TRUE(CfgLoader::loadFromText(R"({"adv_db": {"add_money": {"advName": "add_money",
        "advId": "video_add_money", "advType": "video", "defaultRate": 100, "pauseSound": true, "tag": "add_money"}}})"));
    mgrAdv::hotfixRcf();
    // The owners' table gives add_money to offerDialogs: the same point refuses a grant in the
    // name of mainScreen and accepts the other one below.
    EXPECT_FALSE(mgrAdv::dispatchAdv("add_money", "", false, false, {},
                                     AdvGrant{AdvRewardOwner::mainScreen, [](const AdvUserData&) {}}));
    ASSERT_TRUE(mgrAdv::dispatchAdv("add_money", "7", false, false, {"900", "1500"}, grant));
    auto userData = run.lastRequestUserData();
    // userData travels as text inside the request and has to be parsed a second time. The phone
    // side hands the same text back, and with it the token.
    auto asked = Json::parse(userData);
    EXPECT_EQ(asked["advName"], "add_money");
    EXPECT_EQ(asked["param"], "7");
    EXPECT_FALSE(asked["token"].get<std::string>().empty());
    EXPECT_TRUE(run.sentEvent("SDK_VIDEO_VISIBLE true"));

    // The request has already put visibility messages on the bus. Clearing them makes the
    // positions compared below belong to the reply.
    run.events.clear();
    run.answer(1, userData, 2);
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(run.eventsNamed("ADV_SHOW_SUC"), 1);
    // The video has left the screen by the time the success is announced.
    EXPECT_GE(run.firstEvent("SDK_VIDEO_VISIBLE false"), 0);
    EXPECT_LT(run.firstEvent("SDK_VIDEO_VISIBLE false"), run.firstEvent("ADV_SHOW_SUC"));
    // The same reply again, a reply without a token and one with a made-up token: nothing more.
    run.answer(1, userData);
    run.answer(1, R"({"advName":"add_money","param":"7"})");
    run.answer(1, R"({"advName":"add_money","param":"7","token":"1-99"})");
    // answer reports one show by default, so a replay that still paid would bring this to 3.
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(run.eventsNamed("ADV_SHOW_SUC"), 1);
}

TEST(AdPoints, EveryAnswerGivesBackTheMusicAndTheScreenAndOnlySuccessPays) {
    AdRun run;
    EXPECT_TRUE(CfgLoader::loadFromText(R"({"adv_db": {"add_money": {"advName": "add_money",
        "advId": "video_add_money", "advType": "video", "defaultRate": 100, "pauseSound": true}}})"));
    mgrAdv::hotfixRcf();
    int paid = 0;
    // Builds a new grant for each request. All of them count into the one paid, which has to stay
    // 0 to the end.
    auto grant = [&paid] { return AdvGrant{AdvRewardOwner::offerDialogs, [&paid](const AdvUserData&) { ++paid; }}; };
    struct Case {
        const char* name;
        int code;
        bool readable;
        const char* toast;  // the tip shown, or nullptr
    };
    const Case cases[] = {
        {"failure", 0, true, "UI_SHOW_TIP 广告播放失败."},
        {"unknown code 2", 2, true, "UI_SHOW_TIP 广告播放失败."},
        {"unreadable userData", 1, false, nullptr},
    };
    // One run serves all cases, so each further request also shows that the answer before it left
    // the manager ready for another video.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        run.events.clear();
        ASSERT_TRUE(mgrAdv::dispatchAdv("add_money", "", false, false, {}, grant()));
        // Compared with the music setting and not with true: if the player has music off, there is
        // nothing to pause.
        EXPECT_EQ(mgrAdv::bSoundPaused(), mgrSound::musicEnabled());
        run.answer(c.code, c.readable ? run.lastRequestUserData() : "{not json");
        EXPECT_FALSE(mgrAdv::bSoundPaused());
        EXPECT_TRUE(run.sentEvent("SDK_VIDEO_VISIBLE false"));
        // With unreadable userData neither failure nor success is announced, although the code is
        // 1. Music and screen must come back all the same.
        EXPECT_EQ(run.eventsNamed("ADV_SHOW_FAIL"), c.readable ? 1 : 0);
        EXPECT_EQ(run.eventsNamed("ADV_SHOW_SUC"), 0);
        if (c.toast) {
            // The failure is announced while the video still shows; its tip comes once it has gone.
            EXPECT_LT(run.firstEvent("ADV_SHOW_FAIL"), run.firstEvent("SDK_VIDEO_VISIBLE false"));
            EXPECT_LT(run.firstEvent("SDK_VIDEO_VISIBLE false"), run.firstEvent(c.toast));
        }
    }
    // Code 2 is treated like a failure and also leaves a line in the log.
    EXPECT_TRUE(run.logged("广告未知code:2"));
    EXPECT_EQ(paid, 0);
}

TEST(AdPoints, CountsAreSavedUnderTheirKeyAndOnlyForCountedPoints) {
    int before = 0;
    {
        // The run ends with this block. The count is copied out into before, so the last check
        // does not touch the manager.
        AdRun run;
        db::rcf_db().ad_video_counts = {0, 3};
        mgrAdv::hotfixRcf();
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(mgrAdv::dispatchAdv("video_a"));
            run.answer(1, run.lastRequestUserData());
        }
        before = mgrAdv::getCount("video_a");
        EXPECT_EQ(run.verdict("video_a"), "广告点无次数");
        auto saved = FileRecord::getData(mgrAdv::KEY_ADV_DATA);
        ASSERT_TRUE(saved);
        // A list of one pair with a text in front becomes a JSON object, here {"video_a": 3}. The
        // comparison is exact, so a further point in the record would fail it.
        EXPECT_EQ(Json::parse(*saved), Json({{"video_a", 3}}));
        mgrAdv::addCount("video_free");  // no count name: never counted
        EXPECT_EQ(mgrAdv::getCount("video_free"), 0);
    }
    EXPECT_EQ(before, 3);
}

TEST(AdParam, ReadsNumbersAndKeysWithoutThrowing) {
    struct Case {
        const char* text;
        std::optional<int32_t> number;  // within 1..5000
        bool key;
    };
    // A number must fill the whole text and lie within the limits, both included: 5000 passes,
    // 5001, 7a and a value too long for the type do not. A key accepts letters, digits, minus and
    // underscore, but not an empty text, a space, a semicolon or a path.
    const Case cases[] = {
        {"7", 7, true},
        {"5000", 5000, true},
        {"5001", std::nullopt, true},
        {"0", std::nullopt, true},
        {"-3", std::nullopt, true},
        {"", std::nullopt, false},
        {"7a", std::nullopt, true},
        {" 7", std::nullopt, false},
        {"99999999999999999999", std::nullopt, true},
        {"1;2", std::nullopt, false},
        {"../x", std::nullopt, false},
        {"ad_get_drive", std::nullopt, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AdvParam::number(c.text, 1, 5000), c.number);
        EXPECT_EQ(AdvParam::key(c.text).has_value(), c.key);
    }
    // Digits are allowed in a key, so it is the length, one past the limit, that is refused here.
    EXPECT_FALSE(AdvParam::key(std::string(AdvParam::kMaxLength + 1, '1')));
    // A minus sign can be read; the -3 in the table fails because it lies below 1.
    EXPECT_EQ(AdvParam::number("-3", -5, 5), -3);
}
