#include "stage/quests.h"

#include "platform/core/engine.h"

namespace {
platform::RunLocal<platform::Ref<mgrQuest>> instance;
}  // namespace

void mgrQuest::awake() { *instance = platform::Ref<mgrQuest>(this); }

platform::Ref<mgrQuest> mgrQuest::Inst() { return *instance; }
