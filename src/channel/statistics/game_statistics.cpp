/*
 * Turns game events into flat lists of texts and sends them to the SDK. Each event method builds a
 * list that starts with the event's name, post appends the caller's extra parameters, and
 * postVornadex counts and sends the result. Events meant to go out once are checked against a
 * saved set of ids. Call init before the first of those: otherwise old ids count as new, and the
 * next save replaces the stored set with the ids in memory alone.
 */
#include "channel/statistics/game_statistics.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "channel/sdk_bridge.h"
#include "framework/data/file_record.h"
#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "stage/tutorial/guide_manager.h"

namespace {

// onceEventId serves as a set, where only the presence of an id matters. test_data counts posted
// events by their joined text.
struct StatisticsState {
    bool enable = true;
    std::map<std::string, int> test_data;
    std::map<std::string, int> onceEventId;
};
platform::RunLocal<StatisticsState> state;

// The guide flag closes the fixed part of an event, and user parameters follow it, so the fixed
// entries keep their positions however many parameters a caller adds.
std::string guide() { return mgrGuide::isGuiding() ? "1" : "0"; }

void post(std::vector<std::string> data, const std::vector<std::string>& userParams) {
    GameStatistics::insertUserParams(data, userParams);
    GameStatistics::postVornadex(data);
}

}  // namespace

bool& GameStatistics::enable() { return state->enable; }
const std::map<std::string, int>& GameStatistics::test_data() { return state->test_data; }

void GameStatistics::init() {
    auto saved = FileRecord::getData(KEY_STATISTICS);
    if (!saved || saved->empty()) return;
    auto json = platform::parseJson(*saved);
    // Text that fails to parse also ends here, and the set stays as it was.
    if (!json.is_object()) {
        platform::logError("GameStatistics: the saved once-events cannot be read");
        return;
    }
    // Saved values are ignored and set to 1; ids already in memory stay.
    for (auto& [id, value] : json.items()) state->onceEventId[id] = 1;
}

void GameStatistics::statisOnStageStart(const std::string& stageName, const std::string& reason,
                                        const std::vector<std::string>& userParams) {
    post({"levelStart", stageName, reason, guide()}, userParams);
}

void GameStatistics::statisOnStageEnd(const std::string& stageName, const std::string& result,
                                      const std::string& reason, const std::vector<std::string>& userParams) {
    // The five zeros hold fixed places, which keeps the guide flag as the tenth entry.
    post({"levelComplete", stageName, result, reason, "0", "0", "0", "0", "0", guide()}, userParams);
}

void GameStatistics::statisOnAddItemAmount(const std::string& itemId, int amountDelta, const std::string& reason,
                                           const std::vector<std::string>& userParams) {
    // The third entry gives the direction, "1" here and "0" for a loss. The amount keeps the sign
    // it is given, so -3 goes out as "-3".
    post({"coinChange", itemId, "1", std::to_string(amountDelta), reason, guide()}, userParams);
}

void GameStatistics::statisOnSubItemAmount(const std::string& itemId, int amountDelta, const std::string& reason,
                                           const std::vector<std::string>& userParams) {
    post({"coinChange", itemId, "0", std::to_string(amountDelta), reason, guide()}, userParams);
}

void GameStatistics::statisOnItemBought(const std::optional<std::string>& shopId, int amount, const std::string& reason,
                                        const std::vector<std::string>& userParams) {
    // Widened before the absolute value is taken, because the smallest int has no positive
    // counterpart in int. An amount of -3 is sent as "3".
    auto unsignedAmount = std::llabs(static_cast<long long>(amount));
    post({"itemBuy", shopId.value_or(""), std::to_string(unsignedAmount), reason, guide()}, userParams);
}

void GameStatistics::statisOnBuyAction(const std::string& reason, const std::string& shopName,
                                       const std::string& result, const std::vector<std::string>& userParams) {
    post({"buyAction", reason, shopName, result, guide()}, userParams);
}

void GameStatistics::statisCommonEvent(const std::string& id, const std::string& param1, const std::string& param2,
                                       const std::vector<std::string>& userParams) {
    post({"commonEvent", id, param1, param2, guide()}, userParams);
}

void GameStatistics::statisVideoPointEvent(const std::string& adStatisticsId, const std::string& stateText,
                                           const std::vector<std::string>& userParams) {
    post({"videoPointEvent", adStatisticsId, stateText, guide()}, userParams);
}

void GameStatistics::statisCommonEventOnce(const std::string& id) {
    if (state->onceEventId.count(id)) return;
    // The id is marked and saved before the event is posted, whatever the enable switch says.
    state->onceEventId[id] = 1;
    saveData();
    statisCommonEvent(id, "0", "0");
}

void GameStatistics::postVornadex(const std::vector<std::string>& data) {
    // While switched off, an event is neither counted nor sent.
    if (!state->enable) return;
    std::string key;
    // The entries commonEvent, 7, 0, 0, 0 give the key "commonEvent-7-0-0-0"; posting the same
    // event twice leaves its count at 2.
    for (auto& entry : data) key += (key.empty() ? "" : "-") + entry;
    state->test_data[key] += 1;
    // The list becomes a JSON array of strings, so numbers travel as text too.
    SdkBridge::sendJsonToSdk("/c/postVornadex", platform::Json(data).dump());
}

void GameStatistics::insertUserParams(std::vector<std::string>& data, const std::vector<std::string>& userParams) {
    data.insert(data.end(), userParams.begin(), userParams.end());
}

void GameStatistics::logAllData() {
    platform::logInfo("--- statistics start ---");
    for (auto& [key, count] : state->test_data) platform::logInfo("[{}] [{}]", key, count);
    platform::logInfo("--- statistics end ---");
}

// Writes the whole set each time, as an object such as {"7":1}, the shape init reads back.
void GameStatistics::saveData() {
    platform::Json out = platform::Json::object();
    for (auto& [id, value] : state->onceEventId) out[id] = value;
    FileRecord::setData(KEY_STATISTICS, out.dump());
}
