/*
 * Drives a story event's tip with two endless loops started in onCreate: a tween that wobbles the
 * badge and a per-frame countdown. The countdown stays idle until setEventId stores an id. From
 * then on it looks the event up by that id each frame, so the tip holds no pointer to an event
 * that may be gone.
 */
#include "screens/widgets/hud/custom_hub_event_tip.h"

#include "framework/core/timer.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/ui/widget_classes.h"
#include "platform/core/log.h"
#include "platform/tween/sequence.h"
#include "platform/ui/ui_tween.h"
#include "stage/story_events.h"

REGISTER_WIDGET(CustomHubEventTip::kAddress, CustomHubEventTip)

namespace tween = platform::tween;
namespace ui = platform::ui;

void CustomHubEventTip::getExportNodeNames() {
    loaderEventBgIcon = bindNode<ui::Loader>("cc_loaderEventBgIcon");
    loaderEventIcon = bindNode<ui::Loader>("cc_loaderEventIcon");
    labelCountDown = bindNode<ui::TextField>("cc_labelCountDown");
}

void CustomHubEventTip::onCreate() {
    if (auto badge = findChild("badge")) {
        // One turn takes 0.4 s: from 0 to 25, to -25, and back to 0 degrees. The middle leg covers
        // twice the angle in twice the time, and ending at 0 lets the loop restart without a jump.
        auto& wobble = tween::sequence();
        wobble.setTarget(badge);
        wobble.append(ui::tweenRotate(badge, kWobbleDegrees, 0.1));
        wobble.append(ui::tweenRotate(badge, -kWobbleDegrees, 0.2));
        wobble.append(ui::tweenRotate(badge, 0, 0.1));
        wobble.loops(tween::kInfiniteLoops);
    }
    platform::Ref<CustomHubEventTip> self(this);
    Timer::callLoopFrame(
        [self] {
            if (self) self->refreshCountDown();
        },
        self);
}

void CustomHubEventTip::setEventId(const std::string& eventId) {
    // Stored before the row check, so the countdown follows the new event even when it has no row.
    currEventId = eventId;
    auto* row = db::get_bbq_event_db(eventId);
    if (!row) return;
    if (!row->eventRes.empty() && loaderEventIcon) loaderEventIcon->setUrl(row->eventRes);
    if (!row->eventBgRes.empty() && loaderEventBgIcon) loaderEventBgIcon->setUrl(row->eventBgRes);
}

void CustomHubEventTip::refreshCountDown() {
    if (!currEventId || currEventId->empty() || !labelCountDown) return;
    auto* waiting = mgrEvent::getExistRandomEventInfo(*currEventId);
    if (!waiting) return;
    int64_t remaining = waiting->startTime + mgrEvent::PER_TIME_GAP_EVENT_STANDBY_TIME_SEC - Tools::nowSecond();
    if (remaining > 0) labelCountDown->setText(Tools::formatTime(remaining));
}

void CustomHubEventTip::on_click_labelCountDown() { platform::logInfo("CustomHubEventTip labelCountDown"); }
