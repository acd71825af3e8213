#include "stage/notices/mgr_alert.h"

#include <vector>

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"

void mgrAlert::alertText(const std::string& text) { QZEventDispatcher::DispatchEventImm(BASE_MSG::UI_SHOW_TIP, text); }

void mgrAlert::alertIconAmount(const std::string& iconUrl, const std::string& text, const std::string& toPosX,
                               const std::string& toPosY) {
    QZEventDispatcher::DispatchEventImm("UI_SHOW_ICON_AMOUNT_TIP",
                                        std::vector<std::string>{iconUrl, text, toPosX, toPosY});
}

// The dialog itself comes with the generic dialogs; until then the question is not asked.
void mgrAlert::alertDialog(const std::string&, EmptyCallback, EmptyCallback) {}
