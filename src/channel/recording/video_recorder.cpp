#include "channel/recording/video_recorder.h"

#include "platform/core/engine.h"

namespace {
platform::RunLocal<platform::Ref<mgrVideoRecorder>> instance;
}  // namespace

void mgrVideoRecorder::awake() { *instance = platform::Ref<mgrVideoRecorder>(this); }

platform::Ref<mgrVideoRecorder> mgrVideoRecorder::Inst() { return *instance; }
