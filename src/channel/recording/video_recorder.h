#pragma once
// mgrVideoRecorder: the screen-recording manager, on the persistent root object.
// Its rules are not built yet: the component only makes itself reachable.

#include "platform/scene/game_object.h"

class mgrVideoRecorder : public platform::Component {
public:
    void awake() override;
    static platform::Ref<mgrVideoRecorder> Inst();

    enum class RECORD_STATUS { PRE_RECORD = 1, RECORDING = 2, RECORD_FINISH = 3 };
    static RECORD_STATUS recordStatus();
    static void setRecordStatus(RECORD_STATUS status);
    /// A recording is running.
    static bool isStartRecording();
    /// Seconds of the last recording.
    static double lastRecordVideoTime();
};
