#include "stage/tutorial/guide_manager.h"

#include "platform/core/engine.h"

namespace {
platform::RunLocal<platform::Ref<mgrGuide>> instance;
}

void mgrGuide::awake() { *instance = platform::Ref<mgrGuide>(this); }

platform::Ref<mgrGuide> mgrGuide::Inst() { return *instance; }

bool mgrGuide::isAllGuideFinished() { return false; }

bool mgrGuide::isGuiding() { return false; }
