#include "stage/takeaway.h"

#include "platform/core/engine.h"

namespace {
platform::RunLocal<platform::Ref<mgrTakeaway>> instance;
}  // namespace

void mgrTakeaway::awake() { *instance = platform::Ref<mgrTakeaway>(this); }

platform::Ref<mgrTakeaway> mgrTakeaway::Inst() { return *instance; }
