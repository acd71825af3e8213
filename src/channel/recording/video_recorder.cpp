#include "channel/recording/video_recorder.h"

#include "platform/core/engine.h"

namespace {
platform::RunLocal<platform::Ref<mgrVideoRecorder>> instance;

struct RecorderState {
    mgrVideoRecorder::RECORD_STATUS recordStatus = mgrVideoRecorder::RECORD_STATUS::PRE_RECORD;
    bool isStartRecording = false;
    double lastRecordVideoTime = 0;
};
platform::RunLocal<RecorderState> state;
}  // namespace

void mgrVideoRecorder::awake() { *instance = platform::Ref<mgrVideoRecorder>(this); }

platform::Ref<mgrVideoRecorder> mgrVideoRecorder::Inst() { return *instance; }

mgrVideoRecorder::RECORD_STATUS mgrVideoRecorder::recordStatus() { return state->recordStatus; }

void mgrVideoRecorder::setRecordStatus(RECORD_STATUS status) { state->recordStatus = status; }

bool mgrVideoRecorder::isStartRecording() { return state->isStartRecording; }

double mgrVideoRecorder::lastRecordVideoTime() { return state->lastRecordVideoTime; }
