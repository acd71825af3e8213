/*
 * Reports the screen missing and disposes it before answering false, so the message that resumes
 * the stage goes out before the caller's callback runs.
 */
#include "screens/panels/dog_house_screen.h"

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "platform/core/missing.h"

PanelDogHouse::PanelDogHouse() { bOpenAndCloseAnim = true; }

void PanelDogHouse::create(SuccessCallback callback) {
    platform::reportMissing("screen " + getSourceName());
    Dispose();
    if (callback) callback(false);
}

void PanelDogHouse::Dispose() {
    PanelBase::Dispose();
    QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_RESUME_STAGE, std::string(kPauseReason));
}
