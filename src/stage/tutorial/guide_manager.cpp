/*
 * Keeps the current mgrGuide in engine-local storage and answers false to both progress questions;
 * its one working action is to pass a tutorial id straight to the event dispatcher.
 */
#include "stage/tutorial/guide_manager.h"

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "platform/core/engine.h"

namespace {
platform::RunLocal<platform::Ref<mgrGuide>> instance;
}

void mgrGuide::awake() { *instance = platform::Ref<mgrGuide>(this); }

platform::Ref<mgrGuide> mgrGuide::Inst() { return *instance; }

bool mgrGuide::isAllGuideFinished() { return false; }

bool mgrGuide::isGuiding() { return false; }

void mgrGuide::createGuide(const std::string&) {}

void mgrGuide::sendGuideMsg(const std::string& id) {
    QZEventDispatcher::DispatchEventImm(BASE_MSG::MSG_GUIDE_EVENT, id);
}
