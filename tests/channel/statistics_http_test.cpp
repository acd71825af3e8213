// The direct statistics uploader: off until it is given its ids, then a saved queue that uploads in batches
// and keeps what a failed upload did not deliver.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "channel/statistics/game_statistics_http.h"
#include "channel/web/web_request.h"
#include "framework/data/file_record.h"
#include "sdk_fixture.h"

namespace {
using H = GameStatisticsHttp;

std::vector<std::string> tail(const H::CachedItem& item) {
    return {item.updata.begin() + 3, item.updata.end()};  // past the time, the user id and the md5
}
}  // namespace

TEST(StatisticsHttp, StaysOffUntilItHasItsThreeIdsAndThenOnlyLogs) {
    SdkRun run;
    H::onCommonEvent(5, "a", "b", false);
    EXPECT_TRUE(run.logged("统计不可用"));
    H::setUploadParams("S", "", "u1", "m");  // no channel id
    H::onGameStart();
    EXPECT_FALSE(H::enable());
    EXPECT_TRUE(H::postCachedList().empty());
    EXPECT_FALSE(FileRecord::getData(H::KEY_ARR_DATA));
}

TEST(StatisticsHttp, QueuesRecordsUploadsPastTenAndKeepsAFailedBatchForTheNextTry) {
    SdkRun run;
    QZWebRequest::Init();
    H::setUploadParams("S", "ch", "u1", "m5");
    ASSERT_TRUE(H::enable());
    H::onCommonEvent(5, "a", "b", true);
    ASSERT_EQ(H::postCachedList().size(), 1u);
    auto& first = H::postCachedList()[0];
    EXPECT_EQ(first.typeId, "S-7");
    EXPECT_EQ(first.updata[1], "u1");
    EXPECT_EQ(first.updata[2], "m5");
    EXPECT_EQ(first.updata[0].size(), std::string("2026-01-05 09:00:00").size());
    EXPECT_EQ(tail(first), (std::vector<std::string>{"5", "a", "b", "1.0.0", "sdk.ver", "ch", "1"}));
    EXPECT_TRUE(H::uploadTimerRunning());  // one second later

    for (int i = 0; i < 9; ++i) H::onSubItemAmount("2", 50, "3", false);
    EXPECT_FALSE(run.logged("vorna fail."));  // ten wait for the timer
    H::onVideoPointEvent("v1", "2", false);   // the eleventh goes at once
    EXPECT_TRUE(run.logged("vorna fail."));
    // This build has no web posts: the batch is back, in order, and saved.
    ASSERT_EQ(H::postCachedList().size(), 11u);
    EXPECT_EQ(H::postCachedList()[0].typeId, "S-7");
    EXPECT_EQ(tail(H::postCachedList()[1]),
              (std::vector<std::string>{"2", "0", "50", "3", "1.0.0", "sdk.ver", "ch", "0"}));
    EXPECT_EQ(H::postCachedList()[10].typeId, "S-12");
    auto saved = FileRecord::getData(H::KEY_ARR_DATA);
    ASSERT_TRUE(saved);
    auto json = platform::Json::parse(*saved);
    ASSERT_EQ(json.size(), 11u);
    EXPECT_EQ(json[0]["typeid"], "S-7");
    EXPECT_EQ(json[0]["updata"][3], "5");
    EXPECT_TRUE(H::uploadTimerRunning());
}
