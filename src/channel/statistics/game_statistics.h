#pragma once
// GameStatistics: the game's statistics events, posted to the phone side. Until the statistics are built
// nothing is posted.

#include <string>
#include <vector>

class GameStatistics {
public:
    /// Reads the once-table of events sent once; called after the save record is read.
    static void init();
    static void statisOnStageStart(const std::string& stageName, const std::string& reason,
                                   const std::vector<std::string>& userParams = {});
    static void statisOnStageEnd(const std::string& stageName, const std::string& result, const std::string& reason,
                                 const std::vector<std::string>& userParams = {});
    static void statisCommonEvent(const std::string& id, const std::string& param1, const std::string& param2,
                                  const std::vector<std::string>& userParams = {});
    /// An item gained or lost, for the reasons the item-statistics table reports.
    static void statisOnAddItemAmount(const std::string& itemId, int amountDelta, const std::string& reason,
                                      const std::vector<std::string>& userParams = {});
    static void statisOnSubItemAmount(const std::string& itemId, int amountDelta, const std::string& reason,
                                      const std::vector<std::string>& userParams = {});
};
