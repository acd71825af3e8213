#include "stage/staff/back_assistant_manager.h"

#include "platform/core/engine.h"

namespace {
platform::RunLocal<platform::Ref<mgrBackAssistant>> instance;
}  // namespace

void mgrBackAssistant::awake() { *instance = platform::Ref<mgrBackAssistant>(this); }

platform::Ref<mgrBackAssistant> mgrBackAssistant::Inst() { return *instance; }
