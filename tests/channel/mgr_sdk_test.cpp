#include <gtest/gtest.h>

#include "channel/mgr_sdk.h"
#include "framework/data/cfg_loader.h"
#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "platform/assets/content_folder.h"
#include "sdk_fixture.h"

namespace {

/// Loads the shipped config tables, so that gift codes can be checked against the item table.
void loadShippedTables() {
    platform::assets::ContentFolder folder;
    std::string error;
    // A failed assertion leaves only this helper. The test goes on without the tables, so its
    // later checks may fail as well.
    ASSERT_TRUE(folder.open(EATERY_CONTENT_DIR, error)) << error;
    auto* asset = folder.asset(CfgLoader::kAssetPath, error);
    ASSERT_TRUE(asset) << error;
    // The string is built from both ends of the byte array, so its length does not depend on a
    // closing zero.
    ASSERT_TRUE(CfgLoader::loadFromText(std::string(asset->bytes.begin(), asset->bytes.end())));
}

}  // namespace

TEST(ChannelInfo, TheStartUpConversationSetsTheChannelAndTheRemoteSwitches) {
    SdkRun run;
    mgrSdk::getBaseChannelInfo();
    mgrSdk::setVersion();
    auto sent = run.standIn->takeSent();
    // Checked as an assertion, since the two entries are read by index right after.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], R"({"cmd":"/c/getBaseChannelInfo","data":null})");
    EXPECT_EQ(sent[1], R"({"cmd":"/c/setVersion","data":null})");
    // Both requests are out, but their replies wait for the frame below.
    EXPECT_FALSE(mgrSdk::baseChannelInfo());
    EXPECT_FALSE(mgrSdk::isChnResult());

    run.frames(1);
    ASSERT_TRUE(mgrSdk::baseChannelInfo());
    EXPECT_FALSE(mgrSdk::baseChannelInfo()->isStartGameByTouch);
    EXPECT_TRUE(mgrSdk::isChnResult());
    EXPECT_EQ(mgrSdk::h5_channel(), "desktop");
    EXPECT_EQ(mgrSdk::uuid(), "desktop-player");
    const auto& rcf = db::rcf_db();
    // With round brackets this is 21 entries of 100. Curly ones, as used for the cool-downs below,
    // would make a list of the two numbers.
    EXPECT_EQ(rcf.ad_video_ratios, std::vector<int32_t>(21, 100));
    EXPECT_EQ(rcf.b_disable_mouse, 0);
    EXPECT_EQ(rcf.luck_money_startcd_and_cd, (std::vector<int32_t>{360, 180}));
    EXPECT_FALSE(rcf.isPayEnabled);  // the channel's flag replaces the built-in one
    EXPECT_TRUE(run.sentEvent("SDK_RCF_CHANGED"));
}

TEST(ChannelInfo, ASilentSetVersionHoldsUntilTheReplyIsDelivered) {
    SdkRun run(R"({"silent": ["/c/setVersion"]})");
    mgrSdk::setVersion();
    run.seconds(1);
    EXPECT_FALSE(mgrSdk::isChnResult());
    run.standIn->deliver(
        R"({"cmd":"/c/channelInfoResult","data":{"isShareEnabled":true,"rcfInfo":"{\"b_disable_mouse\":\"0\"}"}})");
    // Delivery alone changes nothing; the reply is handled in the frame that follows.
    EXPECT_FALSE(mgrSdk::isChnResult());
    run.frames(1);
    EXPECT_TRUE(mgrSdk::isChnResult());
    EXPECT_TRUE(db::rcf_db().isShareEnabled);
    // rcfInfo is JSON written as text inside the reply, and the value in it is the text "0", which
    // still ends up as a number.
    EXPECT_EQ(db::rcf_db().b_disable_mouse, 0);
}

TEST(ChannelInfo, BadRemoteParametersNeverStopTheStartUp) {
    SdkRun run(R"({"channelInfo": {"isShareEnabled": true}})");
    mgrSdk::hotfixRcf_V6(std::string("not json"));
    EXPECT_TRUE(run.logged("hot fix rcf [not json] error:"));
    // The change is announced even when the text could not be read.
    EXPECT_TRUE(run.sentEvent("SDK_RCF_CHANGED"));

    // Fields are read one by one. A number in place of true or false is logged and skipped, while
    // the text 2.5 beside it is still taken over as a number.
    mgrSdk::hotfixRcf_V6(std::string(R"({"isShareEnabled": 1, "ad_inst_cd": "2.5"})"));
    EXPECT_TRUE(run.logged("解析rcf字段[isShareEnabled]失败"));
    EXPECT_FALSE(db::rcf_db().isShareEnabled);
    EXPECT_FLOAT_EQ(db::rcf_db().ad_inst_cd, 2.5f);

    run.standIn->deliver(R"({"cmd":"/c/channelInfoResult","data":{"rcfInfo":"[broken"}})");
    run.frames(1);
    EXPECT_TRUE(mgrSdk::isChnResult());
}

TEST(GiftCodes, AreGrantedWholeOrNotAtAll) {
    struct Case {
        const char* reply;
        bool granted;
        const char* tip;
    };
    // Code and item id may be numbers or texts, and an empty list counts as a success. One unknown
    // item, a count of 0, a missing or unreadable count or a missing code refuses the whole reply.
    // When the code is a refusal, the text in data becomes the tip.
    const Case cases[] = {
        {R"({"code":1,"data":[{"goodsid":"2","count":300},{"goodsid":6,"count":1}]})", true, "兑换码兑换成功！"},
        {R"({"code":"1","data":[]})", true, "兑换码兑换成功！"},
        {R"({"code":1,"data":[{"goodsid":"2","count":300},{"goodsid":"99999","count":1}]})", false, "兑换码兑换失败"},
        {R"({"code":1,"data":[{"goodsid":"2","count":300},{"goodsid":"6","count":0}]})", false, "兑换码兑换失败"},
        {R"({"code":1,"data":[{"goodsid":"2","count":"many"}]})", false, "兑换码兑换失败"},
        {R"({"code":1,"data":[{"goodsid":"2"}]})", false, "兑换码兑换失败"},
        {R"({"code":1,"data":{"goodsid":"2","count":1}})", false, "兑换码兑换失败"},
        {R"({"code":-1,"data":"兑换码已使用"})", false, "兑换码已使用"},
        {R"({"data":[{"goodsid":"2","count":1}]})", false, "兑换码兑换失败"},
    };
    for (auto& c : cases) {
        SdkRun run;
        loadShippedTables();
        run.standIn->deliver(std::string(R"({"cmd":"/c/useCdkey","data":)") + c.reply + "}");
        run.frames(1);
        EXPECT_EQ(run.sentEvent("SDK_USE_CDK_SUC"), c.granted) << c.reply;
        EXPECT_TRUE(run.sentEvent(std::string("UI_SHOW_TIP ") + c.tip)) << c.reply;
        // A refused reply is an ordinary result and must not be recorded as an engine fault.
        EXPECT_TRUE(run.engine.faults().take().empty()) << c.reply;
    }
}

TEST(GiftCodes, AreRedeemedThroughTheStandInAndNeverLoggedInTheClear) {
    SdkRun run;
    loadShippedTables();
    mgrSdk::sendCDK("WELCOME");
    EXPECT_NE(run.lastSent().find(R"("cdkStr":"WELCOME")"), std::string::npos);
    EXPECT_FALSE(run.logged("WELCOME"));
    // The first two characters stay readable, and the other five become one star each.
    EXPECT_TRUE(run.logged("请求验证码:WE*****"));
    run.frames(1);
    ASSERT_TRUE(run.sentEvent("SDK_USE_CDK_SUC"));

    mgrSdk::sendCDK("");
    // lastSent is empty because the empty code is turned away before a request is made.
    EXPECT_EQ(run.lastSent(), "");
    EXPECT_TRUE(run.sentEvent("UI_SHOW_TIP 请输入兑换码!"));
    EXPECT_EQ(mgrSdk::maskedCode("ABC"), "***");
    // Masking counts characters and not bytes: two of the six stay, although each takes three
    // bytes in UTF-8. A code of three characters, as above, is hidden completely.
    EXPECT_EQ(mgrSdk::maskedCode("兑换码兑换码"), "兑换****");
}

TEST(JumpRewards, GrantNothingForAMalformedPair) {
    struct Case {
        const char* rewards;
        bool rewarded;
    };
    // A reward is a pair of item id and count. Unlike in gift codes the id must be a number, and
    // one short pair at the end spoils the good one before it. An empty list is still a valid
    // reply.
    const Case cases[] = {
        {"[[2,500]]", true},     {"[]", true},       {"[[2]]", false},      {"[[99999,5]]", false},
        {R"([["2",5]])", false}, {"[[2,0]]", false}, {R"("2;500")", false}, {"[[2,500],[6]]", false},
    };
    for (auto& c : cases) {
        SdkRun run;
        loadShippedTables();
        run.standIn->deliver(
            std::string(R"({"cmd":"/c/jumpOtherGameRewardResult","data":{"code":1,"userData":"u","rewards":)") +
            c.rewards + "}}");
        run.frames(1);
        EXPECT_EQ(run.sentEvent("SDK_JUMP_GAME_REWARD"), c.rewarded) << c.rewards;
    }
}

TEST(ChannelFeatures, ReadOnlyWhatTheRemoteListsHold) {
    struct Case {
        bool shareEnabled;
        std::vector<int32_t> someFunction;
        bool canShare, canJump;
    };
    // Sharing needs the channel's flag and a 1 in the first place of the list; jumping needs a 1
    // in the tenth and ignores the flag. A list that is too short means no: the last row ends at
    // the ninth place.
    const Case cases[] = {
        {true, {}, false, false},
        {true, {1}, true, false},
        {false, {1}, false, false},
        {true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, false, true},
        {true, {1, 0, 0, 0, 0, 0, 0, 0, 1}, true, false},
    };
    for (auto& c : cases) {
        SdkRun run;
        db::rcf_db().isShareEnabled = c.shareEnabled;
        db::rcf_db().some_function = c.someFunction;
        EXPECT_EQ(mgrSdk::canShare(), c.canShare);
        EXPECT_EQ(mgrSdk::canRewardJumpOtherGame(), c.canJump);
    }
}

TEST(ChannelFeatures, APrePaySuccessWaitsForTheSplashSceneOnlyBeforeIt) {
    SdkRun run;
    mgrSdk::onBeforePayResult({1, std::string("early"), {}, {}});
    EXPECT_FALSE(run.sentEvent("SDK_PAY_GOODS_SUC"));
    // Releases what was held back. From here on a result goes straight through, as the late one
    // shows.
    mgrSdk::startAllLaterMsg();
    EXPECT_TRUE(run.sentEvent("SDK_PAY_GOODS_SUC early"));
    mgrSdk::onBeforePayResult({1, std::string("late"), {}, {}});
    EXPECT_TRUE(run.sentEvent("SDK_PAY_GOODS_SUC late"));
}

TEST(ChannelFeatures, ShortcutsVibrationAndTheExit) {
    SdkRun run;
    // The last value is the result code: 2 counts as installed, and 0 is a failure.
    mgrSdk::onInstallShortcutResult({std::string("u"), {}, 2});
    EXPECT_TRUE(mgrSdk::isInstallShortcut());
    EXPECT_TRUE(run.sentEvent("UI_SHOW_TIP 添加桌面成功~"));
    mgrSdk::onInstallShortcutResult({std::string("u"), std::string("no"), 0});
    EXPECT_TRUE(run.sentEvent("UI_SHOW_TIP 添加桌面失败~"));

    // Throws away what was sent so far, so that lastSent sees just the vibration request.
    run.standIn->takeSent();
    // An intensity that is not given goes out as light, while the missing userData stays null.
    mgrSdk::vibrate("short", std::nullopt);
    EXPECT_EQ(run.lastSent(),
              R"({"cmd":"/c/phoneVibrate","data":{"type":"short","intensity":"light","userData":null}})");

    // Without the channel info the game's own dialog does not open; with the channel's exit it goes at once.
    mgrSdk::exitGame();
    EXPECT_FALSE(mgrSdk::bExitPanelPoped());
    EXPECT_EQ(run.lastSent(), "");
    db::rcf_db().isThirdExit = true;
    mgrSdk::exitGame();
    EXPECT_EQ(run.lastSent(), R"({"cmd":"/c/exitGame","data":null})");
    EXPECT_TRUE(run.engine.quitRequested());
}
