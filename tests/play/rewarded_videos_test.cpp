// Rewarded videos in the whole game, through the driver's own words: an offer asks for its video, the answer
// pays exactly once, a failure pays nothing, a dialog closed meanwhile still pays; the sign-in pays once a
// local day; the once-only statistics stay once-only across a restart.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "buildings/ad_pickups/ad_pickups.h"
#include "channel/ads/ad_points.h"
#include "channel/mgr_sdk.h"
#include "channel/statistics/game_statistics.h"
#include "drive_game.h"
#include "framework/ui/director.h"
#include "host/sdk_standin.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "stage/game/mgr_game.h"
#include "stage/items/auto_increase.h"
#include "stage/items/item_store.h"
#include "stage/sign_in.h"

using namespace play;

namespace {

constexpr const char* kStart = R"({"do":"run","seconds":8,"until_screen":"PanelGame"})";

int coins() { return mItem::Inst()->getItemAmount("2"); }

int item(const char* id) { return mItem::Inst()->getItemAmount(id); }

/// The commands the game sent since the last look, parsed.
std::vector<Json> sentSince(DriveGame& game) {
    std::vector<Json> out;
    auto reply = game.ask(R"({"do":"sdk"})");
    for (auto& text : reply["sent"]) out.push_back(Json::parse(text.get<std::string>()));
    return out;
}

/// The userData of the last video asked for in these commands, or "" when none was.
std::string askedVideo(const std::vector<Json>& sent) {
    std::string userData;
    for (auto& command : sent)
        if (command.value("cmd", "") == "/c/openAdv") userData = command["data"].value("userData", "");
    return userData;
}
std::string askedVideo(DriveGame& game) { return askedVideo(sentSince(game)); }

/// How many "videoPointEvent" records of the point in this state are among these commands.
int videoPointRecords(const std::vector<Json>& sent, const std::string& point, const std::string& state) {
    int n = 0;
    for (auto& command : sent) {
        if (command.value("cmd", "") != "/c/postVornadex") continue;
        auto& data = command["data"];
        if (!data.is_array() || data.size() < 3) continue;
        n += data[0] == "videoPointEvent" && data[1] == point && data[2] == state;
    }
    return n;
}

/// The ad point and param a request's userData names.
std::pair<std::string, std::string> pointOf(const std::string& userData) {
    auto json = Json::parse(userData, nullptr, false);
    if (!json.is_object()) return {};
    return {json.value("advName", ""), json.value("param", "")};
}

void reply(DriveGame& game, int code, const std::string& userData, int shown = 1) {
    Json data = {{"code", code}, {"msg", ""}, {"userData", userData}, {"actualShowCount", shown}};
    game.askFor({{"do", "reply"}, {"text", Json{{"cmd", "/c/openAdvResult"}, {"data", data}}.dump()}});
    game.ask(R"({"do":"run","frames":2})");
}

int eventsNamed(DriveGame& game, const std::string& id) {
    int n = 0;
    auto reply = game.ask(R"({"do":"events"})");
    for (auto& e : reply["sent"]) n += e["id"] == id;
    return n;
}

void tap(DriveGame& game, const std::string& screen, const std::string& node) {
    game.askFor({{"do", "tap"}, {"screen", screen}, {"node", node}});
    game.ask(R"({"do":"run","frames":2})");
}

bool isOpen(DriveGame& game, const std::string& screen) {
    auto names = game.screenNames();
    return std::find(names.begin(), names.end(), screen) != names.end();
}

}  // namespace

TEST(RewardedVideos, TheDailySubsidyPaysOnceForTheSameAnswerTwiceAndNothingForAFailure) {
    DriveGame game{"subsidy-once", {.channelPatch = R"({"silent":["/c/openAdv"]})"}};
    game.ask(kStart);
    game.ask(R"({"do":"open","screen":"PanelDailyMoneyDialog"})");
    game.ask(R"({"do":"run","seconds":1})");
    game.ask(R"({"do":"sdk"})");
    game.ask(R"({"do":"events"})");

    // A failure first: nothing is paid, the music and the refills come back, the offer stays.
    tap(game, "PanelDailyMoneyDialog", "cc_buttonLvupAd");
    auto first = askedVideo(game);
    ASSERT_FALSE(first.empty());
    int before = coins();
    reply(game, 0, first);
    EXPECT_EQ(coins(), before);
    EXPECT_FALSE(mgrAdv::bSoundPaused());
    EXPECT_TRUE(isOpen(game, "PanelDailyMoneyDialog"));

    // An unknown answer code, and an answer whose userData cannot be read, are failures as well: each one
    // gives the music and the refill clocks back, and pays nothing.
    auto refillsPaused = [] {
        int paused = 0;
        for (auto& [id, pausedAt] : mAutoIncreaseItem::Inst()->m_dataPaused) paused += pausedAt != 0;
        return paused;
    };
    for (bool readable : {true, false}) {
        SCOPED_TRACE(readable ? "answer code 2" : "unreadable userData");
        tap(game, "PanelDailyMoneyDialog", "cc_buttonLvupAd");
        auto asked = askedVideo(game);
        ASSERT_FALSE(asked.empty());
        EXPECT_GT(refillsPaused(), 0);
        reply(game, readable ? 2 : 1, readable ? asked : "{not json");
        EXPECT_EQ(coins(), before);
        EXPECT_FALSE(mgrAdv::bSoundPaused());
        EXPECT_EQ(refillsPaused(), 0);
        EXPECT_TRUE(isOpen(game, "PanelDailyMoneyDialog"));
        if (!readable) reply(game, 0, asked);  // the request still waits for its answer: end it
        game.ask(R"({"do":"run","seconds":1})");
    }

    // Then a success, delivered twice: one payment of 300, and the offer closes.
    tap(game, "PanelDailyMoneyDialog", "cc_buttonLvupAd");
    auto second = askedVideo(game);
    ASSERT_FALSE(second.empty());
    EXPECT_NE(second, first);  // a new token for each request
    game.ask(R"({"do":"events"})");
    reply(game, 1, second);
    reply(game, 1, second);
    reply(game, 1, first);  // the failed request's token is spent too
    EXPECT_EQ(coins(), before + 300);
    EXPECT_EQ(eventsNamed(game, "ADV_SHOW_SUC"), 1);
    game.ask(R"({"do":"run","seconds":1})");
    EXPECT_FALSE(isOpen(game, "PanelDailyMoneyDialog"));
    auto stats = game.ask(R"({"do":"stats"})");
    EXPECT_EQ(stats["faults"], Json::array());
}

TEST(RewardedVideos, EveryOfferAsksForItsOwnVideoAndPaysOnceOnlyForASuccess) {
    struct Case {
        const char* screen;
        int sample;
        const char* button;
        const char* point;
        const char* param;
        std::function<int()> reward;  // the measure that the reward moves
        int paid;                     // by how much
        bool counted = true;          // the offer counts as shown to the player
    };
    int visitorGroups = 0;
    const Case cases[] = {
        {"PanelDailyMoneyDialog", 1, "cc_buttonLvupAd", "add_money", "", coins, 300},
        {"PanelLuckMoneyDialog", 1, "cc_buttonLvupAd", "lucky_money", "", coins, 300},
        {"PanelAddMoney", 1, "cc_button_ad", "add_money", "", coins, 500},
        {"PanelAddSpeed", 1, "cc_button_ad", "add_speed", "", [] { return item("702"); }, -1},
        {"PanelLimitlessStack", 1, "cc_button_ad", "limitless_stack", "", [] { return item("701"); }, -1, false},
        {"PanelVisitorGroup", 1, "cc_button_ad", "add_visitor", "", [&] { return visitorGroups; }, 1},
        {"PanelAdDrive", 1, "cc_button_ad", "ad_get_drive", "601", [] { return item("601"); }, -1},
        {"PanelAdDrive", 2, "cc_button_ad", "limitless_stack", "", [] { return item("701"); }, -1},
        {"PanelAdSkin", 1, "cc_button_ad", "ad_get_drive", "611", [] { return item("611"); }, -1},
    };
    DriveGame game{"every-offer", {.channelPatch = R"({"silent":["/c/openAdv"]})"}};
    game.ask(kStart);
    auto open = [&](const Case& c) {
        if (isOpen(game, c.screen)) return;
        game.askFor({{"do", "open"}, {"screen", c.screen}, {"sample", c.sample}});
        game.ask(R"({"do":"run","seconds":1})");
        ASSERT_TRUE(isOpen(game, c.screen));
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(c.sample));
        // The main-screen boosts pay only while their item is there to take: put it back each time.
        for (auto* id : {"701", "702", "601", "611"})
            if (item(id) == 0) mItem::Inst()->addItem(id, 1, -1, 0);
        game.ask(R"({"do":"sdk"})");
        open(c);
        // Shown, the offer is counted as seen (the stacking offer of the HUD is not); asked, as requested.
        EXPECT_EQ(videoPointRecords(sentSince(game), c.point, "1"), c.counted ? 1 : 0);
        game.ask(R"({"do":"events"})");
        int before = c.reward();

        // A failure pays nothing and gives the music and the refill clocks back.
        tap(game, c.screen, c.button);
        auto sent = sentSince(game);
        EXPECT_EQ(videoPointRecords(sent, c.point, "2"), 1);
        auto failed = askedVideo(sent);
        ASSERT_FALSE(failed.empty());
        EXPECT_EQ(pointOf(failed), std::make_pair(std::string(c.point), std::string(c.param)));
        reply(game, 0, failed);
        visitorGroups += eventsNamed(game, "ADV_GEN_EAT_CUSTOMER");
        EXPECT_EQ(c.reward(), before);
        EXPECT_FALSE(mgrAdv::bSoundPaused());
        for (auto& [id, pausedAt] : mAutoIncreaseItem::Inst()->m_dataPaused) EXPECT_EQ(pausedAt, 0) << id;

        // A success, answered twice, pays once (the ride and skin offers closed on asking: open them again).
        game.ask(R"({"do":"run","seconds":1})");
        open(c);
        tap(game, c.screen, c.button);
        auto watched = askedVideo(game);
        ASSERT_FALSE(watched.empty());
        reply(game, 1, watched);
        reply(game, 1, watched);
        visitorGroups += eventsNamed(game, "ADV_GEN_EAT_CUSTOMER");
        EXPECT_EQ(c.reward(), before + c.paid);
        game.ask(R"({"do":"run","seconds":1})");
        EXPECT_FALSE(isOpen(game, c.screen));
    }
    EXPECT_EQ(game.ask(R"({"do":"stats"})")["faults"], Json::array());
}

TEST(RewardedVideos, AnOfferClosedWhileItsVideoPlaysStillPaysWhenTheVideoEnds) {
    DriveGame game{"closed-still-pays", {.channelPatch = R"({"silent":["/c/openAdv"]})"}};
    game.ask(kStart);
    game.ask(R"({"do":"open","screen":"PanelDailyMoneyDialog"})");
    game.ask(R"({"do":"run","seconds":1})");
    game.ask(R"({"do":"sdk"})");
    tap(game, "PanelDailyMoneyDialog", "cc_buttonLvupAd");
    auto asked = askedVideo(game);
    ASSERT_FALSE(asked.empty());
    tap(game, "PanelDailyMoneyDialog", "cc_buttonBack");
    game.ask(R"({"do":"run","seconds":1})");
    ASSERT_FALSE(isOpen(game, "PanelDailyMoneyDialog"));
    int before = coins();
    reply(game, 1, asked, 2);  // two videos watched: three times the amount
    EXPECT_EQ(coins(), before + 900);
}

TEST(RewardedVideos, TheStandInsCloseButtonEndsTheVideoUnfinishedAndNothingIsPaid) {
    DriveGame game{"card-closed"};
    game.ask(kStart);
    game.ask(R"({"do":"open","screen":"PanelVisitorGroup"})");
    game.ask(R"({"do":"run","seconds":1})");
    game.ask(R"({"do":"events"})");
    tap(game, "PanelVisitorGroup", "cc_button_ad");
    auto rect = host::SdkStandIn::closeButtonRect(platform::Engine::current().screen());
    game.askFor({{"do", "tap"}, {"x", rect.x + rect.z / 2}, {"y", rect.y + rect.w / 2}});
    game.ask(R"({"do":"run","seconds":3})");
    EXPECT_EQ(eventsNamed(game, "ADV_GEN_EAT_CUSTOMER"), 0);
    EXPECT_TRUE(isOpen(game, "PanelVisitorGroup"));
    EXPECT_FALSE(mgrAdv::bSoundPaused());

    // Watched to the end, the same offer brings the group once.
    tap(game, "PanelVisitorGroup", "cc_button_ad");
    game.ask(R"({"do":"run","seconds":3})");
    EXPECT_EQ(eventsNamed(game, "ADV_GEN_EAT_CUSTOMER"), 1);
    EXPECT_FALSE(isOpen(game, "PanelVisitorGroup"));
}

TEST(RewardedVideos, TheSignInPaysOnceALocalDayAndTheNextDayAfterMidnight) {
    DriveGame game{"sign-in"};
    game.ask(kStart);
    game.ask(R"({"do":"open","screen":"PanelSign"})");
    game.ask(R"({"do":"run","seconds":1})");
    EXPECT_EQ(game.node("PanelSign", "cc_buttonSign/title")["text"], "签到");
    int before = coins();
    tap(game, "PanelSign", "cc_buttonSign");
    EXPECT_EQ(coins(), before + 300);
    EXPECT_EQ(game.node("PanelSign", "cc_buttonSign/title")["text"], "已签到");
    tap(game, "PanelSign", "cc_buttonSign");
    EXPECT_EQ(coins(), before + 300);

    // Past the next local midnight the second day pays its voucher.
    std::string clock = game.ask(R"({"do":"run","frames":1})")["clock"];  // "2026-01-05T09:00:21"
    int h = std::stoi(clock.substr(11, 2)), m = std::stoi(clock.substr(14, 2)), s = std::stoi(clock.substr(17, 2));
    int toMidnight = 24 * 3600 - (h * 3600 + m * 60 + s);
    game.askFor({{"do", "clock"}, {"shift", toMidnight + 60}});
    tap(game, "PanelSign", "cc_buttonBack");
    game.ask(R"({"do":"run","seconds":1})");
    game.ask(R"({"do":"open","screen":"PanelSign"})");
    game.ask(R"({"do":"run","seconds":1})");
    int vouchers = mItem::Inst()->getItemAmount("6");
    tap(game, "PanelSign", "cc_buttonSign");
    EXPECT_EQ(mItem::Inst()->getItemAmount("6"), vouchers + 1);

    // The claims are saved and read back after a restart.
    game.ask(R"({"do":"run","seconds":2})");
    game.restart();
    game.ask(kStart);
    EXPECT_EQ(mgrSign::get7Signin().count, 2);
}

TEST(RewardedVideos, TheExitDialogOpensOnceTheMainPackageIsLoaded) {
    DriveGame game{"exit-dialog"};
    game.ask(kStart);
    ASSERT_FALSE(mgrSdk::bExitPanelPoped());
    mgrSdk::exitGame();
    game.ask(R"({"do":"run","seconds":1})");
    EXPECT_TRUE(mgrSdk::bExitPanelPoped());
    auto dialog = game.node("PanelDialog", "cc_text_desc");
    EXPECT_EQ(dialog["text"], "要离开游戏了吗？") << game.ask(R"({"do":"screens"})").dump();
}

TEST(RewardedVideos, AOnceOnlyStatisticsEventGoesOutOnceAcrossARestart) {
    DriveGame game{"once-events"};
    auto sentOnce = [&game] {
        auto reply = game.ask(R"({"do":"sdk"})");
        int n = 0;
        for (auto& text : reply["sent"])
            n += text.get<std::string>() ==
                 R"({"cmd":"/c/postVornadex","data":["commonEvent","first_video","0","0","0"]})";
        return n;
    };
    game.ask(kStart);
    game.ask(R"({"do":"sdk"})");
    GameStatistics::statisCommonEventOnce("first_video");
    GameStatistics::statisCommonEventOnce("first_video");
    EXPECT_EQ(sentOnce(), 1);
    game.ask(R"({"do":"run","seconds":2})");
    game.restart();
    game.ask(kStart);
    GameStatistics::statisCommonEventOnce("first_video");
    EXPECT_EQ(sentOnce(), 0);
}

namespace {
platform::Ref<platform::GameObject> stageObject(const std::string& path) {
    return platform::Engine::current().scene().find("stage01/" + path);
}
void walk(DriveGame& game, double x, double z) { game.askFor({{"do", "walk"}, {"x", x}, {"z", z}}); }
}  // namespace

TEST(RewardedVideos, TheCoinPickUpOffersItsCoinsAfterAMomentAndHidesForItsPauseAfterUse) {
    DriveGame game{"coin-pickup"};
    game.ask(kStart);
    game.ask(R"({"do":"run","seconds":6})");  // the opening
    auto content = stageObject("adPickups/adMoney/content");
    ASSERT_TRUE(content);

    // Crossing it quickly offers nothing; standing on it for a moment opens the daily subsidy.
    walk(game, -7.5, 0);
    walk(game, -12, 0.5);
    walk(game, -7.5, 0);
    game.ask(R"({"do":"run","seconds":2})");
    EXPECT_FALSE(isOpen(game, "PanelDailyMoneyDialog"));
    walk(game, -10, 0);
    game.ask(R"({"do":"run","seconds":2})");
    ASSERT_TRUE(isOpen(game, "PanelDailyMoneyDialog"));
    EXPECT_FALSE(content->activeSelf());

    int before = coins();
    tap(game, "PanelDailyMoneyDialog", "cc_buttonLvupAd");
    game.ask(R"({"do":"run","seconds":3})");  // the stand-in's video plays to its end
    EXPECT_EQ(coins(), before + 300);
    EXPECT_FALSE(isOpen(game, "PanelDailyMoneyDialog"));

    // Hidden for its pause, then back; the player has stepped aside meanwhile.
    walk(game, -6, 0);
    game.ask(R"({"do":"run","seconds":22})");
    EXPECT_FALSE(content->activeSelf());
    game.ask(R"({"do":"run","seconds":5})");
    EXPECT_TRUE(content->activeSelf());
    EXPECT_FALSE(isOpen(game, "PanelDailyMoneyDialog"));
    EXPECT_EQ(game.ask(R"({"do":"stats"})")["faults"], Json::array());
}

TEST(RewardedVideos, TheRidePickUpOffersItsRideAndGoesAwayForItsPauseOnceAccepted) {
    DriveGame game{"ride-pickup", {.channelPatch = R"({"silent":["/c/openAdv"]})"}};
    game.ask(kStart);
    game.ask(R"({"do":"run","seconds":6})");
    auto pickup = stageObject("adDriveHolder/adDrive");
    ASSERT_TRUE(pickup);
    const glm::vec3 home = pickup->position();
    EXPECT_NEAR(home.x, 8, 0.01);
    EXPECT_NEAR(home.z, -1, 0.01);

    // The offer opens, and the stage pauses, as soon as the player is on it: the walk stops short.
    game.askFor({{"do", "walk"}, {"x", 8}, {"z", -1}, {"seconds", 3}}, true);
    game.ask(R"({"do":"run","seconds":1})");
    ASSERT_TRUE(isOpen(game, "PanelAdDrive"));
    game.ask(R"({"do":"sdk"})");
    tap(game, "PanelAdDrive", "cc_button_ad");
    auto asked = askedVideo(game);
    EXPECT_EQ(pointOf(asked).first, "ad_get_drive");
    EXPECT_EQ(pointOf(asked).second, "601");  // the only ride open at the start
    EXPECT_LT(pickup->position().y, -5);      // out of sight, whatever the video's end

    // A failed video gives no ride; the pick-up comes back to its holder after its pause.
    reply(game, 0, asked);
    EXPECT_EQ(mgrGame::getSpecialTypeUsingItemId(SPECIAL_ITEM_TYPE::DRIVE), 0);
    game.ask(R"({"do":"run","seconds":1})");  // the offer's closing
    walk(game, 4, -3);
    game.ask(R"({"do":"run","seconds":31})");
    EXPECT_NEAR(pickup->position().x, home.x, 0.01);
    EXPECT_NEAR(pickup->position().y, home.y, 0.01);
    EXPECT_NEAR(pickup->position().z, home.z, 0.01);
    EXPECT_EQ(game.ask(R"({"do":"stats"})")["faults"], Json::array());
}

TEST(RewardedVideos, TheStackingPickUpHidesForAMinuteOnceAcceptedAndTheSkinTrialOffersItsSkinOnce) {
    DriveGame game{"stack-and-skin-pickups", {.channelPatch = R"({"silent":["/c/openAdv"]})"}};
    game.ask(kStart);
    game.ask(R"({"do":"run","seconds":6})");
    auto stacking = stageObject("adPickups/adStackLimitness/content");
    auto skin = stageObject("adPickups/adSkin");
    ASSERT_TRUE(stacking && skin);

    walk(game, 8, 1);
    walk(game, 8, 11);
    game.askFor({{"do", "walk"}, {"x", 11}, {"z", 13}, {"seconds", 3}}, true);  // the offer stops the walk
    game.ask(R"({"do":"run","seconds":1})");
    ASSERT_TRUE(isOpen(game, "PanelAdDrive"));
    game.ask(R"({"do":"sdk"})");
    tap(game, "PanelAdDrive", "cc_button_ad");
    auto asked = askedVideo(game);
    EXPECT_EQ(pointOf(asked).first, "limitless_stack");
    EXPECT_FALSE(stacking->activeSelf());
    int before = item("701");
    reply(game, 1, asked);
    reply(game, 1, asked);
    EXPECT_EQ(item("701"), before - 1);  // paid once, by the main screen
    game.ask(R"({"do":"run","seconds":1})");
    walk(game, 8, 11);
    game.ask(R"({"do":"run","seconds":50})");
    EXPECT_FALSE(stacking->activeSelf());
    game.ask(R"({"do":"run","seconds":10})");
    EXPECT_TRUE(stacking->activeSelf());

    // The skin trial offers its skin once; declined, it is gone for the rest of the visit.
    walk(game, -8, 11);
    walk(game, -11, 13);
    game.ask(R"({"do":"run","seconds":1})");
    ASSERT_TRUE(isOpen(game, "PanelAdSkin"));
    tap(game, "PanelAdSkin", "cc_button_no");
    game.ask(R"({"do":"run","seconds":1})");
    EXPECT_FALSE(skin->activeSelf());
    walk(game, -8, 11);
    walk(game, -11, 13);
    game.ask(R"({"do":"run","seconds":1})");
    EXPECT_FALSE(isOpen(game, "PanelAdSkin"));
    EXPECT_EQ(game.ask(R"({"do":"stats"})")["faults"], Json::array());
}

TEST(RewardedVideos, TheRidePickUpShowsOnlyRidesThatRunOutWhoseBuildingIsOpen) {
    // 602 is opened from the start; 603 still waits for its building; 631 is a shop vehicle the player owns,
    // with no end: a video must never give it.
    const char* tables =
        R"({"drive_template_db": {"602": {"preUnlockBuildingId": 0}, "631": {"preUnlockBuildingId": 0}},
                             "item_db": {"631": {"initCount": 1}}})";
    DriveGame game{"ride-rolls",
                   {.channelPatch = {}, .width = 576, .height = 1024, .seed = 7, .save = {}, .tables = tables}};
    game.ask(kStart);
    std::set<int> shown;
    for (int i = 0; i < 12; ++i) {
        game.ask(R"({"do":"run","seconds":6})");
        auto pickup = stageObject("adDriveHolder/adDrive");
        ASSERT_TRUE(pickup);
        shown.insert(pickup->getComponent<adDriveScript>()->getDriveId());
    }
    EXPECT_EQ(shown, (std::set<int>{601, 602}));
}

TEST(RewardedVideos, WithTheAutoSwitchOnTheRidePickUpAsksAtOnceAndShowsItsVideoBadge) {
    DriveGame game{"ride-auto",
                   {.channelPatch = R"({"silent":["/c/openAdv"], "remote": {"b_auto_show_ad_drive": 1}})"}};
    game.ask(kStart);
    game.ask(R"({"do":"run","seconds":6})");
    auto pickup = stageObject("adDriveHolder/adDrive");
    ASSERT_TRUE(pickup);
    EXPECT_TRUE(pickup->find("root/icon")->activeSelf());
    game.ask(R"({"do":"sdk"})");
    game.askFor({{"do", "walk"}, {"x", 8}, {"z", -1}, {"seconds", 3}}, true);
    EXPECT_FALSE(isOpen(game, "PanelAdDrive"));
    EXPECT_EQ(pointOf(askedVideo(game)), std::make_pair(std::string("ad_get_drive"), std::string("601")));
    EXPECT_LT(pickup->position().y, -5);
}

TEST(RewardedVideos, WithTheRewardPopUpOnTheVideoAndTheDayArePaidBeforeThePopUpWhichOnlyShowsThem) {
    DriveGame game{"reward-pop-up",
                   {.channelPatch = R"({"silent":["/c/openAdv"], "remote": {"b_show_item_got_reward_ui": 1}})"}};
    game.ask(kStart);
    game.ask(R"({"do":"open","screen":"PanelDailyMoneyDialog"})");
    game.ask(R"({"do":"run","seconds":1})");
    game.ask(R"({"do":"sdk"})");
    tap(game, "PanelDailyMoneyDialog", "cc_buttonLvupAd");
    auto asked = askedVideo(game);
    int before = coins();
    reply(game, 1, asked);
    game.ask(R"({"do":"run","seconds":1})");
    EXPECT_EQ(coins(), before + 300);  // paid with the answer
    ASSERT_TRUE(isOpen(game, "PanelItemGet"));
    tap(game, "PanelItemGet", "cc_buttonYes");
    game.ask(R"({"do":"run","seconds":1})");
    EXPECT_EQ(coins(), before + 300);
    EXPECT_FALSE(isOpen(game, "PanelItemGet"));

    // The day's claim too: paid and saved at once, whether or not the pop-up is ever confirmed.
    game.ask(R"({"do":"open","screen":"PanelSign"})");
    game.ask(R"({"do":"run","seconds":1})");
    tap(game, "PanelSign", "cc_buttonSign");
    game.ask(R"({"do":"run","seconds":1})");
    EXPECT_EQ(coins(), before + 600);
    ASSERT_TRUE(isOpen(game, "PanelItemGet"));
    game.ask(R"({"do":"run","seconds":2})");
    game.restart();  // quit with the pop-up still up
    game.ask(kStart);
    EXPECT_EQ(coins(), before + 600);
    EXPECT_EQ(mgrSign::get7Signin().count, 1);
}
