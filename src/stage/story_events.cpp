#include "stage/story_events.h"

#include "platform/core/engine.h"

namespace {
platform::RunLocal<platform::Ref<mgrEvent>> instance;
}  // namespace

void mgrEvent::awake() { *instance = platform::Ref<mgrEvent>(this); }

platform::Ref<mgrEvent> mgrEvent::Inst() { return *instance; }
