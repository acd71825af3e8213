#include <gtest/gtest.h>

#include "channel/sdk_bridge.h"
#include "channel/sdk_struct.h"
#include "sdk_fixture.h"

using namespace SdkStruct;

TEST(SdkBridge, SendsOneEnvelopeWithItsKeysInOrderAndNullForUnsetTexts) {
    SdkRun run;
    // Empties the list of sent messages, so the first comparison sees just this request.
    run.standIn->takeSent();
    C_openAdv ad;
    ad.advId = "video_add_money";
    ad.userData = R"({"advName":"add_money"})";
    SdkBridge::sendToSdk("/c/openAdv", ad);
    EXPECT_EQ(run.lastSent(),
              R"({"cmd":"/c/openAdv","data":{"advId":"video_add_money","userData":"{\"advName\":\"add_money\"}",)"
              R"("tag":null,"multitonRewardMsg":[]}})");
    SdkBridge::sendToSdk("/c/setVersion");
    EXPECT_EQ(run.lastSent(), R"({"cmd":"/c/setVersion","data":null})");
    // The text is already JSON and goes in as a value, without the quoting that userData gets
    // above.
    SdkBridge::sendJsonToSdk("/c/postVornadex", R"(["commonEvent","7","0","0","0"])");
    EXPECT_EQ(run.lastSent(), R"({"cmd":"/c/postVornadex","data":["commonEvent","7","0","0","0"]})");
}

TEST(SdkBridge, DropsWhatItCannotReadAndStaysReady) {
    SdkRun run;
    int calls = 0;
    R_shareResult got;
    SdkBridge::registerCmd<R_shareResult>("/c/test", [&](const R_shareResult& r) {
        ++calls;
        got = r;
    });
    // A second registration is refused and the first callback stays. If this one had replaced it,
    // calls would jump by 100 instead of 1.
    SdkBridge::registerCmd<R_shareResult>("/c/test", [&](const R_shareResult&) { calls += 100; });
    EXPECT_TRUE(run.logged("the cmd has registed:/c/test"));

    struct Case {
        const char* text;
        const char* log;
        bool fault;
    };
    // The first five are turned away before the struct is filled and leave just a log line. The
    // last two fail while data is being read, which also records an engine fault.
    const Case dropped[] = {
        {"not json", "解析sdk消息失败:", false},
        {R"({"data":{}})", "消息没有cmd字段", false},
        {R"({"cmd":"/c/test"})", "消息没有data字段", false},
        {R"({"cmd":"/c/nobody","data":{}})", "can't find callback with cmd: /c/nobody", false},
        {R"({"cmd":"/c/test","data":null})", "data为空,cmd: /c/test", false},
        {R"({"cmd":"/c/test","data":{"code":"one"}})", "解析[{\"code\":\"one\"}]失败", true},
        {R"({"cmd":"/c/test","data":[1,2]})", "执行cmd:[/c/test]异常", true},
    };
    for (auto& c : dropped) {
        run.engine.log().clearCaptured();
        SdkBridge::recieveFromSdk(c.text);
        EXPECT_TRUE(run.logged(c.log)) << c.text;
        // take empties the list of faults, so each row counts its own.
        EXPECT_EQ(run.engine.faults().take().size(), c.fault ? 1u : 0u) << c.text;
    }
    EXPECT_EQ(calls, 0);

    // The unknown key extra does no harm, and the callback still works after all the dropped
    // messages.
    SdkBridge::recieveFromSdk(R"({"cmd":"/c/test","data":{"code":1,"userData":"u","extra":[1]}})");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got.code, 1);
    EXPECT_EQ(got.userData, "u");
    EXPECT_FALSE(got.msg);  // a text the reply lacks stays null
}

TEST(SdkBridge, AnswersComeOnALaterFrameThroughTheReceiverObject) {
    SdkRun run;
    int answers = 0;
    SdkBridge::registerCmd<R_openAdvResult>("/c/openAdvResult", [&](const R_openAdvResult& r) {
        ++answers;
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.userData, R"({"advName":"add_money"})");
        EXPECT_EQ(r.advId, "video_add_money");
    });
    EXPECT_TRUE(SdkBridge::isAllowStartGame());
    ASSERT_TRUE(run.engine.scene().find("QZAndroidBridge"));
    ASSERT_TRUE(run.engine.scene().find("SdkBridge"));

    // A rewarded video covers the game for two seconds, and the card hears every touch meanwhile.
    C_openAdv ad;
    ad.advId = "video_add_money";
    ad.userData = R"({"advName":"add_money"})";
    SdkBridge::sendToSdk("/c/openAdv", ad);
    run.frames(1);
    EXPECT_TRUE(run.standIn->showingVideo());
    // One frame and 1.85 seconds stay short of the two seconds; the 0.2 below go past them.
    run.seconds(1.85);
    EXPECT_EQ(answers, 0);
    run.seconds(0.2);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(run.standIn->showingVideo());
}
