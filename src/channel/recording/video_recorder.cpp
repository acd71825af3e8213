/*
 * Runs game video recording as a small state machine and measures its length by counting timer
 * ticks. Starting and stopping send commands through mgrSdk and change the state at once, without
 * waiting for a reply. The timer loop begun in awake advances the count while a recording runs and
 * ends it at the limit. The count outlives the stop, so sharing can be judged afterwards.
 */
#include "channel/recording/video_recorder.h"

#include "channel/mgr_sdk.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/timer.h"
#include "framework/data/db.h"
#include "framework/data/file_record.h"
#include "platform/core/engine.h"

namespace {
platform::RunLocal<platform::Ref<mgrVideoRecorder>> instance;

struct RecorderState {
    mgrVideoRecorder::RECORD_STATUS recordStatus = mgrVideoRecorder::RECORD_STATUS::PRE_RECORD;
    bool isStartRecording = false;
    bool userOpenVideoRecord = true;
    int lastRecordVideoTime = 0;
};
platform::RunLocal<RecorderState> state;
}  // namespace

void mgrVideoRecorder::awake() {
    *instance = platform::Ref<mgrVideoRecorder>(this);
    // The loop runs all the time and is not aligned with a start, so the count can be ahead by
    // part of an interval: a start 0.9 after one tick counts 1 only 0.1 later.
    Timer::callLoop(
        1.0f, [] { onTimerLoop(); }, object());
    auto saved = FileRecord::getData(RECORD_VIDEO_KEY);
    // With nothing saved, recording is switched on and that choice is written back. Otherwise only
    // the exact text "1" means on.
    if (!saved || saved->empty()) {
        state->userOpenVideoRecord = true;
        FileRecord::setData(RECORD_VIDEO_KEY, "1");
    } else {
        state->userOpenVideoRecord = *saved == "1";
    }
}

platform::Ref<mgrVideoRecorder> mgrVideoRecorder::Inst() { return *instance; }

mgrVideoRecorder::RECORD_STATUS mgrVideoRecorder::recordStatus() { return state->recordStatus; }

void mgrVideoRecorder::setRecordStatus(RECORD_STATUS status) { state->recordStatus = status; }

bool mgrVideoRecorder::isStartRecording() { return state->isStartRecording; }

double mgrVideoRecorder::lastRecordVideoTime() { return state->lastRecordVideoTime; }

// The switch in rcf_db and the user's own choice must both be on.
bool mgrVideoRecorder::isSupportRecord() { return isRcfOpenVideoRecord() && state->userOpenVideoRecord; }

bool mgrVideoRecorder::isRcfOpenVideoRecord() { return db::rcf_db().isSupportRecordShare; }

void mgrVideoRecorder::setUserOpenVideoRecord(bool isOpen) {
    state->userOpenVideoRecord = isOpen;
    FileRecord::setData(RECORD_VIDEO_KEY, isOpen ? "1" : "0");
}

bool mgrVideoRecorder::getUserOpenVideoRecord() { return state->userOpenVideoRecord; }

void mgrVideoRecorder::startRecordGameVideo() {
    // A second start during a recording is ignored, so it cannot reset the running count.
    if (!isSupportRecord() || state->isStartRecording) return;
    state->isStartRecording = true;
    state->lastRecordVideoTime = 0;
    mgrSdk::recordGameVideo("start", kRecordDurationSeconds);
    state->recordStatus = RECORD_STATUS::RECORDING;
}

void mgrVideoRecorder::stopRecordGameVideo() {
    if (!isSupportRecord() || !state->isStartRecording) return;
    state->isStartRecording = false;
    mgrSdk::recordGameVideo("stop", kRecordDurationSeconds);
    state->recordStatus = RECORD_STATUS::RECORD_FINISH;
}

bool mgrVideoRecorder::canShareVideoRecord(bool shareMode) {
    // The count is that of the latest recording, finished or still running, and reaching the
    // minimum exactly is enough.
    return isSupportRecord() && state->lastRecordVideoTime >= getShareVideoMinRecordTime(shareMode);
}

int mgrVideoRecorder::getShareVideoMinRecordTime(bool shareMode) {
    return shareMode ? minStageRecordTime : minRecordTime;
}

void mgrVideoRecorder::onTimerLoop() {
    if (!state->isStartRecording) return;
    // The count rises before the comparison, so the tick that reaches maxRecordTime is the one
    // that stops.
    if (++state->lastRecordVideoTime < maxRecordTime) return;
    stopRecordGameVideo();
    // Sent after the stop, so listeners read the state it left. Calling stopRecordGameVideo
    // directly sends no such message from here.
    QZEventDispatcher::DispatchEvent(BASE_MSG::VIDEO_RECORDER_ACTION_CHANGED);
}
