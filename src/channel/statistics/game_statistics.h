#pragma once
// GameStatistics: the game's statistics records, handed to the phone side, which uploads them. A record is
// a flat list of texts: its kind, the kind's fields, "1" or "0" for whether a tutorial step is running,
// then the caller's extra texts. Each goes out as the data of "/c/postVornadex". Events meant to be
// counted once per player are remembered in the save record under "key_statistics".

#include <map>
#include <optional>
#include <string>
#include <vector>

class GameStatistics {
public:
    static inline const std::string KEY_STATISTICS = "key_statistics";

    /// Reads the once-events already sent; called after the save record is read.
    static void init();

    static void statisOnStageStart(const std::string& stageName, const std::string& reason,
                                   const std::vector<std::string>& userParams = {});
    static void statisOnStageEnd(const std::string& stageName, const std::string& result, const std::string& reason,
                                 const std::vector<std::string>& userParams = {});
    /// An item gained or lost, for the reasons the item-statistics table reports.
    static void statisOnAddItemAmount(const std::string& itemId, int amountDelta, const std::string& reason,
                                      const std::vector<std::string>& userParams = {});
    static void statisOnSubItemAmount(const std::string& itemId, int amountDelta, const std::string& reason,
                                      const std::vector<std::string>& userParams = {});
    /// A purchase; the amount goes out without its sign, a missing shop id as "".
    static void statisOnItemBought(const std::optional<std::string>& shopId, int amount, const std::string& reason,
                                   const std::vector<std::string>& userParams = {});
    static void statisOnBuyAction(const std::string& reason, const std::string& shopName, const std::string& result,
                                  const std::vector<std::string>& userParams = {});
    static void statisCommonEvent(const std::string& id, const std::string& param1, const std::string& param2,
                                  const std::vector<std::string>& userParams = {});
    /// An ad offer shown ("1") or its ad requested ("2").
    static void statisVideoPointEvent(const std::string& adStatisticsId, const std::string& state,
                                      const std::vector<std::string>& userParams = {});
    /// A common event sent at most once per save, across restarts.
    static void statisCommonEventOnce(const std::string& id);

    /// Sends one record while sending is on, and tallies it.
    static void postVornadex(const std::vector<std::string>& data);
    static void insertUserParams(std::vector<std::string>& data, const std::vector<std::string>& userParams);
    /// Logs every record kind sent so far with its count, in key order.
    static void logAllData();
    static void saveData();

    static bool& enable();
    /// Records sent, by their entries joined with "-".
    static const std::map<std::string, int>& test_data();
};
