/*
 * Keeps the component and its two switches in run-local slots: awake fills the first, and the
 * switches are handed out by reference for reading and writing.
 */
#include "channel/debug_switches.h"

#include "platform/core/engine.h"

namespace {
platform::RunLocal<platform::Ref<mgrDebug>> instance;
platform::RunLocal<bool> tired;
platform::RunLocal<bool> drunkenness;
}  // namespace

void mgrDebug::awake() { *instance = platform::Ref<mgrDebug>(this); }

platform::Ref<mgrDebug> mgrDebug::Inst() { return *instance; }

bool& mgrDebug::bTired() { return *tired; }

bool& mgrDebug::bDrunkneess() { return *drunkenness; }
