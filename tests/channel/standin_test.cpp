#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "channel/native/qz_sdk_middleware.h"
#include "sdk_fixture.h"

TEST(StandIn, AnswersEachCommandWithItsReplyOnALaterFrameAndTheUserDataAsItCame) {
    struct Case {
        const char* cmd;
        const char* data;
        const char* reply;  // "" for a command without a reply
    };
    // The data column is spliced into the request without quotes, so each entry must itself be
    // valid JSON. Two commands, useCdkey and addGameToMyFavorite, are answered under their own
    // name with no Result ending.
    const Case cases[] = {
        {"/c/getBaseChannelInfo", "null", "/c/getBaseChannelInfoResult"},
        {"/c/setVersion", "null", "/c/channelInfoResult"},
        {"/c/recorderGameVideo", R"({"action":"start","durationTime":120})", "/c/recorderGameVideoResult"},
        {"/c/shareGameVideo", R"({"userData":"u1","videoTag":"t"})", "/c/shareGameVideoResult"},
        {"/c/installShortcut", R"({"userData":"u2"})", "/c/installShortcutResult"},
        {"/c/getShortcutState", R"({"userData":"u3"})", "/c/getShortcutStateResult"},
        {"/c/openShare", R"({"title":null,"userData":"u4"})", "/c/shareResult"},
        {"/c/openJump", R"({"gameIndex":"game731","type":"single","count":3})", "/c/openJumpResult"},
        {"/c/useCdkey", R"({"userId":"p","cdkStr":"LANTERN","channelId":"0"})", "/c/useCdkey"},
        {"/c/openPay", R"({"payId":"1","userData":"u5"})", "/c/payResult"},
        {"/c/setHeadlineIMRankData", R"({"dataType":0,"value":"5","priority":0,"userData":"u6"})",
         "/c/setHeadlineIMRankDataResult"},
        {"/c/getHeadlineIMRankData", R"({"rankType":"a","userData":"u7"})", "/c/getHeadlineIMRankDataResult"},
        {"/c/addGameToMyFavorite", R"({"typeId":1,"content":"c","userData":"u8"})", "/c/addGameToMyFavorite"},
        {"/c/openAdv", R"({"advId":"interstitial_unlock","userData":"{\"advName\":\"x\"}","tag":"x"})",
         "/c/openAdvResult"},
        {"/c/phoneVibrate", R"({"type":"short","intensity":"light","userData":null})", ""},
        {"/c/postVornadex", R"(["commonEvent","1"])", ""},
    };
    for (auto& c : cases) {
        SdkRun run;
        std::vector<std::string> replies;
        QZSdkMiddleware::respone([&](const std::string& text) { replies.push_back(text); });
        QZSdkMiddleware::request(std::string(R"({"cmd":")") + c.cmd + R"(","data":)" + c.data + "}");
        EXPECT_TRUE(replies.empty()) << c.cmd;
        run.frames(1);
        // An empty reply string starts with its terminator. Such a row ends here, because the size
        // assertion below would fail for it.
        if (!*c.reply) {
            EXPECT_TRUE(replies.empty()) << c.cmd;
            continue;
        }
        ASSERT_EQ(replies.size(), 1u) << c.cmd;
        auto reply = platform::Json::parse(replies[0]);
        EXPECT_EQ(reply["cmd"], c.reply);
        auto request = platform::Json::parse(c.data);
        // Rows with null data or no userData skip the echo check. The openAdv row sends a string
        // that holds JSON, and it must come back as that string, not as a parsed object.
        if (request.is_object() && request.contains("userData")) {
            EXPECT_EQ(reply["data"]["userData"], request["userData"]) << c.cmd;
        }
    }
}

TEST(StandIn, GiftCodesComeFromItsSettingsAndAnythingElseIsRefused) {
    SdkRun run;
    std::vector<std::string> replies;
    QZSdkMiddleware::respone([&](const std::string& text) { replies.push_back(text); });
    QZSdkMiddleware::request(R"({"cmd":"/c/useCdkey","data":{"cdkStr":"WELCOME"}})");
    QZSdkMiddleware::request(R"({"cmd":"/c/useCdkey","data":{"cdkStr":"GUESS"}})");
    run.frames(1);
    // Both requests were made before the frame, so one frame delivers both answers, in the order
    // of the requests.
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(platform::Json::parse(replies[0])["data"]["code"], 1);
    EXPECT_EQ(platform::Json::parse(replies[0])["data"]["data"][0]["goodsid"], "2");
    EXPECT_EQ(platform::Json::parse(replies[1])["data"]["code"], -1);
}
