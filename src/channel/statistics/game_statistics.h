#pragma once
// GameStatistics: turns game events into statistics records for the platform SDK to upload. Each record
// is a flat list of texts whose first entry names its kind.

#include <optional>
#include <string>
#include <vector>

class GameStatistics {
public:
    using UserParams = std::optional<std::vector<std::string>>;

    /// Reads the once-sent events from the save.
    static void init();
    static void statisOnStageStart(const std::string& stageName, const std::string& reason, UserParams userParams = {});
    static void statisOnStageEnd(const std::string& stageName, const std::string& result, const std::string& reason,
                                 UserParams userParams = {});
    static void statisOnAddItemAmount(const std::string& itemId, int amountDelta, const std::string& reason,
                                      UserParams userParams = {});
    static void statisOnSubItemAmount(const std::string& itemId, int amountDelta, const std::string& reason,
                                      UserParams userParams = {});
    static void statisCommonEvent(const std::string& id, const std::string& param1, const std::string& param2,
                                  UserParams userParams = {});

    /// The records built since the start, in order (read by tests and the debug dump).
    static const std::vector<std::vector<std::string>>& sentRecords();
};
