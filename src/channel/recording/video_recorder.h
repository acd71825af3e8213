#pragma once
// mgrVideoRecorder: the game's side of screen recording, on the persistent root object. The phone side
// records; this keeps the player's switch for it (saved), whether a recording runs and how many seconds it
// holds, stops a recording by itself after a minute, and tells whether it is long enough to share.

#include <string>

#include "platform/scene/game_object.h"

class mgrVideoRecorder : public platform::Component {
public:
    void awake() override;
    static platform::Ref<mgrVideoRecorder> Inst();

    enum class RECORD_STATUS { PRE_RECORD = 1, RECORDING = 2, RECORD_FINISH = 3 };
    static inline const std::string RECORD_VIDEO_KEY = "RECORD_VIDEO_KEY";
    static constexpr int minRecordTime = 5;        // seconds a shared video needs at least
    static constexpr int minStageRecordTime = 15;  // the same in the stage-share mode
    static constexpr int maxRecordTime = 60;       // a recording stops by itself here
    static constexpr double kRecordDurationSeconds = 120;

    static RECORD_STATUS recordStatus();
    static void setRecordStatus(RECORD_STATUS status);
    /// A recording is running.
    static bool isStartRecording();
    /// Whole seconds of the current or last recording.
    static double lastRecordVideoTime();

    /// The channel can record and the player has not switched it off.
    static bool isSupportRecord();
    static bool isRcfOpenVideoRecord();
    static void setUserOpenVideoRecord(bool isOpen);
    static bool getUserOpenVideoRecord();
    /// Starts a recording when one can run and none does.
    static void startRecordGameVideo();
    /// Stops the running recording; its seconds stay for the share test.
    static void stopRecordGameVideo();
    /// The last recording is long enough to share (15 s in the stage-share mode, else 5 s).
    static bool canShareVideoRecord(bool shareMode);
    static int getShareVideoMinRecordTime(bool shareMode);

private:
    static void onTimerLoop();
};
