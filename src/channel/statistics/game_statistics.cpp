#include "channel/statistics/game_statistics.h"

#include "platform/core/engine.h"

// The records are built here; handing them to the platform SDK ("/c/postVornadex") comes with the
// channel's statistics work, which also adds the guide flag from the tutorial engine.

namespace {
platform::RunLocal<std::vector<std::vector<std::string>>> sent;

void post(std::vector<std::string> record, const GameStatistics::UserParams& user) {
    record.push_back("0");  // guide flag: no tutorial step runs in the shipped flow
    if (user && !user->empty()) record.insert(record.end(), user->begin(), user->end());
    sent->push_back(std::move(record));
}
}  // namespace

void GameStatistics::init() {}

void GameStatistics::statisOnStageStart(const std::string& stageName, const std::string& reason, UserParams u) {
    post({"levelStart", stageName, reason}, u);
}

void GameStatistics::statisOnStageEnd(const std::string& stageName, const std::string& result,
                                      const std::string& reason, UserParams u) {
    post({"levelComplete", stageName, result, reason, "0", "0", "0", "0", "0"}, u);
}

void GameStatistics::statisOnAddItemAmount(const std::string& itemId, int amountDelta, const std::string& reason,
                                           UserParams u) {
    post({"coinChange", itemId, "1", std::to_string(amountDelta), reason}, u);
}

void GameStatistics::statisOnSubItemAmount(const std::string& itemId, int amountDelta, const std::string& reason,
                                           UserParams u) {
    post({"coinChange", itemId, "0", std::to_string(amountDelta), reason}, u);
}

void GameStatistics::statisCommonEvent(const std::string& id, const std::string& param1, const std::string& param2,
                                       UserParams u) {
    post({"commonEvent", id, param1, param2}, u);
}

const std::vector<std::vector<std::string>>& GameStatistics::sentRecords() { return *sent; }
