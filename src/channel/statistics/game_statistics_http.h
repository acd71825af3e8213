#pragma once
// GameStatisticsHttp: a second, direct uploader of statistics records. Records wait in a queue kept in the
// save record and go to the statistics service in batches over HTTP: at most 100 of the oldest a batch, at
// once when more than 10 wait, else one second after the latest record; a failed batch goes back behind
// the records queued meanwhile and is tried again a second later.
//
// It works only once setUploadParams has been given the statistics, channel and user ids; this build never
// gives them, so every record operation only logs that statistics are off.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class GameStatisticsHttp {
public:
    static constexpr int TYPE_GAME_START = 1;
    static constexpr int TYPE_PAY_INFO = 2;
    static constexpr int TYPE_ADV_INFO = 3;
    static constexpr int TYPE_RCF_LOG = 4;
    static constexpr int TYPE_CURRENCY_INFO = 5;
    static constexpr int TYPE_USER_ONLINE_INFO = 6;
    static constexpr int TYPE_CUSTOM_EVENT = 7;
    static constexpr int TYPE_LEVEL_START = 8;
    static constexpr int TYPE_LEVEL_COMPLETE = 9;
    static constexpr int TYPE_BUY_INFO = 10;
    static constexpr int TYPE_BUY_ACTION = 11;
    static constexpr int TYPE_VIDEO_POINT_SWITCH_INFO = 12;

    /// The save-record key of the queue.
    static inline const std::string KEY_ARR_DATA = "key_game_statistics";
    /// The batch-upload service.
    static inline const std::string MULT_UPLOAD_SERVER_URL = "https://stats.eatery.invalid/batchdataupload";
    /// The form field that carries a batch.
    static inline const std::string kFormField = "updata";
    static constexpr std::size_t kFlushAbove = 10;
    static constexpr std::size_t kBatchSize = 100;
    static constexpr float kUploadDelaySeconds = 1;

    /// One queued record: `typeid` is the statistics id, "-" and the record type; `updata` the record.
    struct CachedItem {
        std::string typeId;
        std::vector<std::string> updata;
    };

    /// Stores the four texts; with the statistics, channel and user ids all given it starts and enables.
    static void setUploadParams(const std::string& statisticsId, const std::string& channelId, const std::string& uid,
                                const std::string& md5);
    /// Creates the upload timer (not started), reads the saved queue and flushes it.
    static void init();

    static void onGameStart();
    static void onCommonEvent(int eventId, const std::string& p1, const std::string& p2, bool bGuiding);
    static void onVideoPointEvent(const std::string& statisId, const std::string& state, bool bGuiding);
    static void onAddItemAmount(const std::string& itemId, int amountDelta, const std::string& reason, bool bGuiding);
    static void onSubItemAmount(const std::string& itemId, int amountDelta, const std::string& reason, bool bGuiding);

    /// Queues a record of the type (stamped with the local time, the user id and the md5) and saves the queue.
    static void insertToCacheList(int typeId, const std::vector<std::string>& data);
    static void flushCache();
    /// Posts the oldest batch, unless the queue is empty.
    static void uploadToServer();
    /// Logs the records queued so far by kind, and writes the same lines to "statistics.txt".
    static void logAllData();

    static bool enable();
    static const std::vector<CachedItem>& postCachedList();
    static bool uploadTimerRunning();
};
