#include "stage/staff/chef_manager.h"

#include "platform/core/engine.h"

namespace {
platform::RunLocal<platform::Ref<mgrChef>> instance;
}  // namespace

void mgrChef::awake() { *instance = platform::Ref<mgrChef>(this); }

platform::Ref<mgrChef> mgrChef::Inst() { return *instance; }
