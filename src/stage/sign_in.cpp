#include "stage/sign_in.h"

#include "platform/core/engine.h"

namespace {
platform::RunLocal<platform::Ref<mgrSign>> instance;
}  // namespace

void mgrSign::awake() { *instance = platform::Ref<mgrSign>(this); }

platform::Ref<mgrSign> mgrSign::Inst() { return *instance; }
