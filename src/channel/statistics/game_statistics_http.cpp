/*
 * Turns game events into flat text records, queues them and posts them in batches as one JSON form
 * field. The event methods put together a record's own fields and hand them to insertToCacheList,
 * which stamps, queues and saves the record, then either flushes or arms the timer. uploadToServer
 * takes a batch off the queue, and the answer to the post decides whether the batch comes back.
 * All steps work on one shared state. setUploadParams has to come first, since records are dropped
 * until it enables the queue.
 */
#include "channel/statistics/game_statistics_http.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>

#include "channel/web/web_request.h"
#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/file_record.h"
#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/core/log.h"

namespace {

struct HttpState {
    bool enable = false;
    std::string updataUid, channelId, statisticsId, updataMd5;
    std::vector<GameStatisticsHttp::CachedItem> postCachedList;
    std::shared_ptr<Timer> uploadTimer;
    std::map<std::string, int> test_data;
};
platform::RunLocal<HttpState> state;

platform::Json toJson(const GameStatisticsHttp::CachedItem& item) {
    return platform::Json{{"typeid", item.typeId}, {"updata", item.updata}};
}

void saveQueue() {
    platform::Json list = platform::Json::array();
    for (auto& item : state->postCachedList) list.push_back(toJson(item));
    FileRecord::setData(GameStatisticsHttp::KEY_ARR_DATA, list.dump());
}

/// The saved queue; entries of another shape are left out.
void loadQueue() {
    auto saved = FileRecord::getData(GameStatisticsHttp::KEY_ARR_DATA);
    if (!saved || saved->empty()) return;
    auto json = platform::parseJson(*saved);
    // Text that parses to anything but an array leaves the queue as it is.
    if (!json.is_array()) {
        platform::logError("GameStatisticsHttp: the saved queue cannot be read");
        return;
    }
    for (auto& entry : json) {
        if (!entry.is_object() || !entry.contains("typeid") || !entry["typeid"].is_string()) continue;
        GameStatisticsHttp::CachedItem item{entry["typeid"].get<std::string>(), {}};
        // An entry with a type text but no "updata" array is still queued, with an empty record.
        if (auto it = entry.find("updata"); it != entry.end() && it->is_array())
            for (auto& text : *it)
                if (text.is_string()) item.updata.push_back(text.get<std::string>());
        state->postCachedList.push_back(std::move(item));
    }
}

void startTimer() {
    // A timer already running is left alone, so records that arrive during the wait share its
    // upload instead of pushing it back. Before init there is no timer and nothing happens.
    if (state->uploadTimer && !state->uploadTimer->running()) state->uploadTimer->start();
}

std::string guide(bool bGuiding) { return bGuiding ? "1" : "0"; }

}  // namespace

void GameStatisticsHttp::setUploadParams(const std::string& statisticsId, const std::string& channelId,
                                         const std::string& uid, const std::string& md5) {
    state->statisticsId = statisticsId;
    state->channelId = channelId;
    state->updataUid = uid;
    state->updataMd5 = md5;
    if (statisticsId.empty() || channelId.empty() || uid.empty()) return;
    // An existing timer means init has run; running it again would append the saved queue a second
    // time. The ids are stored above because the flush inside init stops on an empty user id.
    if (!state->uploadTimer) init();
    state->enable = true;
}

void GameStatisticsHttp::init() {
    // The timer has to exist before the flush: a post that fails at once goes to startTimer, which
    // does nothing without one. The queue is loaded in between so that the flush has records to
    // send.
    state->uploadTimer = Timer::create(
        kUploadDelaySeconds, 1, [] { flushCache(); }, {}, false);
    loadQueue();
    flushCache();
}

void GameStatisticsHttp::onGameStart() {
    // The texts carry no names, so each is known only by its place in the list.
    insertToCacheList(TYPE_GAME_START, {"IMSI", "ICCID", "game731", "game731", "", state->channelId, "1.0.0",
                                        "android.ver", "gameStart"});
}

void GameStatisticsHttp::onCommonEvent(int eventId, const std::string& p1, const std::string& p2, bool bGuiding) {
    insertToCacheList(TYPE_CUSTOM_EVENT,
                      {std::to_string(eventId), p1, p2, "1.0.0", "sdk.ver", state->channelId, guide(bGuiding)});
}

void GameStatisticsHttp::onVideoPointEvent(const std::string& statisId, const std::string& videoState, bool bGuiding) {
    insertToCacheList(TYPE_VIDEO_POINT_SWITCH_INFO,
                      {statisId, videoState, "1.0.0", "sdk.ver", state->channelId, guide(bGuiding)});
}

void GameStatisticsHttp::onAddItemAmount(const std::string& itemId, int amountDelta, const std::string& reason,
                                         bool bGuiding) {
    // The second text tells a gain from a loss: "1" here, "0" in onSubItemAmount. The amount goes
    // out as passed, sign included.
    insertToCacheList(TYPE_CURRENCY_INFO, {itemId, "1", std::to_string(amountDelta), reason, "1.0.0", "sdk.ver",
                                           state->channelId, guide(bGuiding)});
}

void GameStatisticsHttp::onSubItemAmount(const std::string& itemId, int amountDelta, const std::string& reason,
                                         bool bGuiding) {
    insertToCacheList(TYPE_CURRENCY_INFO, {itemId, "0", std::to_string(amountDelta), reason, "1.0.0", "sdk.ver",
                                           state->channelId, guide(bGuiding)});
}

void GameStatisticsHttp::insertToCacheList(int typeId, const std::vector<std::string>& data) {
    if (!state->enable) {
        platform::logInfo("统计不可用");
        return;
    }
    // With statistics id "s1" and type 7 the type text is "s1-7". Three stamps come first in the
    // record, so the caller's fields start at index 3.
    CachedItem item{state->statisticsId + "-" + std::to_string(typeId),
                    {Tools::formatFullTime(), state->updataUid, state->updataMd5}};
    item.updata.insert(item.updata.end(), data.begin(), data.end());
    // The tally key joins the whole record, time stamp included, so equal events at different
    // stamped times are counted apart.
    std::string key;
    for (auto& entry : item.updata) key += (key.empty() ? "" : "-") + entry;
    state->test_data[key] += 1;
    state->postCachedList.push_back(std::move(item));
    saveQueue();
    // The 11th waiting record triggers an upload at once; up to ten wait for the timer.
    if (state->postCachedList.size() > kFlushAbove)
        flushCache();
    else
        startTimer();
}

void GameStatisticsHttp::flushCache() {
    if (state->updataUid.empty()) {
        platform::logWarning("未设置上传参数.");
        return;
    }
    uploadToServer();
}

void GameStatisticsHttp::uploadToServer() {
    auto& queue = state->postCachedList;
    if (queue.empty()) return;
    // With 130 records waiting, 100 go now and 30 stay for the next upload.
    const auto n = static_cast<std::ptrdiff_t>(std::min(queue.size(), kBatchSize));
    std::vector<CachedItem> batch(queue.begin(), queue.begin() + n);
    // The batch leaves the queue before the post, so an upload started before the answer takes
    // other records. The saved copy is not rewritten here, but by the answer or the next insert.
    queue.erase(queue.begin(), queue.begin() + n);
    platform::Json body = platform::Json::array();
    for (auto& item : batch) body.push_back(toJson(item));
    auto web = QZWebRequest::Inst();
    // The answer keeps its own copy of the batch, as it may run after this method has returned.
    auto answer = [batch](bool ok, const std::string&) {
        if (!ok) {
            auto& q = state->postCachedList;
            q.insert(q.end(), batch.begin(), batch.end());
            saveQueue();
            startTimer();
            platform::logWarning("vorna fail.");
            return;
        }
        // Success drops the batch from the saved copy too; records still waiting follow after the
        // timer's delay.
        saveQueue();
        if (!state->postCachedList.empty()) startTimer();
    };
    // Without a web component the batch goes back the same way as after a failed post.
    if (!web) return answer(false, "no web requests");
    web->PostRequest(MULT_UPLOAD_SERVER_URL, {{kFormField, body.dump()}}, answer);
}

void GameStatisticsHttp::logAllData() {
    std::vector<std::string> lines{"--- statistics start ---"};
    for (auto& [key, count] : state->test_data) lines.push_back(fmt::format("[{}] [{}]", key, count));
    lines.push_back("--- statistics end ---");
    // Opening the file this way empties it, so it holds the latest dump only.
    std::ofstream file(platform::Engine::current().host().dataFolder / "statistics.txt");
    for (auto& line : lines) {
        platform::logInfo("{}", line);
        file << line << '\n';
    }
}

bool GameStatisticsHttp::enable() { return state->enable; }
const std::vector<GameStatisticsHttp::CachedItem>& GameStatisticsHttp::postCachedList() {
    return state->postCachedList;
}
bool GameStatisticsHttp::uploadTimerRunning() { return state->uploadTimer && state->uploadTimer->running(); }
