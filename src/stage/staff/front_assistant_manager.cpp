#include "stage/staff/front_assistant_manager.h"

#include "platform/core/engine.h"

namespace {
platform::RunLocal<platform::Ref<mgrFrontAssistant>> instance;
}  // namespace

void mgrFrontAssistant::awake() { *instance = platform::Ref<mgrFrontAssistant>(this); }

platform::Ref<mgrFrontAssistant> mgrFrontAssistant::Inst() { return *instance; }
