#include "channel/statistics/game_statistics.h"

void GameStatistics::init() {}

void GameStatistics::statisOnStageStart(const std::string&, const std::string&, const std::vector<std::string>&) {}

void GameStatistics::statisOnStageEnd(const std::string&, const std::string&, const std::string&,
                                      const std::vector<std::string>&) {}

void GameStatistics::statisCommonEvent(const std::string&, const std::string&, const std::string&,
                                       const std::vector<std::string>&) {}

void GameStatistics::statisOnAddItemAmount(const std::string&, int, const std::string&,
                                           const std::vector<std::string>&) {}

void GameStatistics::statisOnSubItemAmount(const std::string&, int, const std::string&,
                                           const std::vector<std::string>&) {}
