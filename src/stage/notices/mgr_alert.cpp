#include "stage/notices/mgr_alert.h"

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"

void mgrAlert::alertText(const std::string& text) { QZEventDispatcher::DispatchEventImm(BASE_MSG::UI_SHOW_TIP, text); }

void mgrAlert::alertDialog(const std::string& /*text*/, EmptyCallback /*onYes*/, EmptyCallback /*onNo*/) {}
