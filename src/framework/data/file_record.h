#pragma once
// FileRecord: the game's one persistent store, a flat map of string keys to string values kept for the
// whole run. Every module keeps its own text under its own key; the record writes itself whole, as one
// JSON object, to the save file through the native bridge.
//
// When it writes: a check every 0.5 s writes a changed record, at most once a second of the monotonic
// clock, and a change stays pending until a write succeeds. Pause, focus loss and quit write at once, so
// an orderly end loses nothing and a crash loses at most the changes of the last 1.5 s or so.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/core/callbacks.h"
#include "platform/core/ordered_map.h"

class FileRecord {
public:
    using Record = platform::OrderedMap<std::string, std::string>;

    static inline const std::string RECORD_VERSION_KEY = "__version__";
    static inline const std::string RECORD_AGE_KEY = "__age__";
    static inline const std::string RECORD_FILES_KEY = "__files__";
    static inline const std::string RECORD_VERSION = "1";
    static inline const std::string kSaveFileName = "record_game731_tmp7";
    static constexpr int64_t SAVE_SEC_GAP = 1;
    static constexpr double kFlushCheckSeconds = 0.5;

    /// Reads the save file (or its backup) and starts the flush check; the callback always gets true,
    /// because the game goes on with a new record when no saved one can be read.
    static void init(SuccessCallback callback);

    /// The value under the key; none when the key was never stored.
    static std::optional<std::string> getData(const std::string& key);
    /// Stores the value, counts "__age__" up and marks the record for writing.
    static void setData(const std::string& key, const std::string& value);
    static void markFlush();
    /// Writes a marked record now, whatever the gap; true when nothing is left unwritten.
    static bool flush();

    static void resetRecord();
    /// Deletes every side file named in "__files__".
    static void deletFileData();
    /// The debug deletion: the save file goes, and the record in memory carries a foreign version so that
    /// the next start begins anew.
    static void deletAllData(bool clear);

    /// Keeps a value in a side file of its own; `file` must be a plain base name.
    static bool setDataToFile(const std::string& file, const std::string& value);
    static void getDataFromFile(const std::string& file, std::function<void(const std::string&)> callback);

    static std::string _encodeData(const Record& record);
    /// A JSON object whose members are all strings; none (with an error log) for anything else.
    static std::optional<Record> _decodeData(const std::string& text);

    /// The record as it is in memory (empty before `init`).
    static const Record& record();
    static bool needsFlush();
    /// Save-file writes done in this run.
    static uint64_t writesDone();
    static std::string RECORD_DATA_FILE();

private:
    static void _readRecord(const SuccessCallback& callback);
    enum class Taken { Yes, Damaged, OtherVersion };
    static Taken takeSaved(const std::string& text, const char* source);
    /// Moves the save file, or its backup, aside for good, or stops saving for the run when it cannot.
    static void keepAside(bool backup);
    static void reportSaveFailure(const std::string& why);
    static void _onTimerSpan();
    static bool _writeRecord(bool ignoreGap);
    static void onApplication(int kind, bool flag);
};
