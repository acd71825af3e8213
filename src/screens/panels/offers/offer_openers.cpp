/*
 * Builds the records that offer dialogs read and opens the dialogs with them. Vehicle and stacking
 * records carry a callback that PanelAdDrive runs only when the player accepts, so nothing is
 * asked for or cleared by merely opening one. For vehicle, skin and stacking offers the pause goes
 * out just before the dialog opens, and RideOffer::Dispose sends the matching resume.
 */
#include "screens/panels/offers/offer_openers.h"

#include "channel/ads/ad_points.h"
#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/data/db.h"
#include "framework/ui/director.h"
#include "platform/core/log.h"
#include "screens/panels/offers/money_offers.h"
#include "screens/panels/offers/ride_offers.h"

namespace offers {

namespace {
// The reason must stay the same string that RideOffer::Dispose resumes with, which is why both use
// kPauseReason.
void pauseStage() { QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_PAUSE_STAGE, std::string(RideOffer::kPauseReason)); }
}  // namespace

AdDriveContext stackingContext() {
    return {ADV_DB_ADVNAME::limitless_stack,
            "ui://skin/stack_nolimit",
            "ui://skin/stack_icon",
            "无限堆叠",
            "持续时长：180秒",
            [] {
                QZEventDispatcher::DispatchEvent(BASE_MSG::MSG_CLEAN_AD_STACK_LIMITNESS);
                mgrAdv::dispatchAdv(ADV_DB_ADVNAME::limitless_stack);
            }};
}

std::optional<AdDriveContext> rideContext(int driveId, std::function<void()> beforeAsking) {
    const auto id = std::to_string(driveId);
    const auto* row = db::get_drive_template_db(id);
    if (!row) return std::nullopt;
    // The texts come from the row now, while the callback keeps its own copy of the id and needs
    // neither the row nor this call's arguments later.
    return AdDriveContext{ADV_DB_ADVNAME::ad_get_drive,
                          row->uiName,
                          row->uiIcon,
                          row->uiDesc,
                          row->uiTime,
                          [id, before = std::move(beforeAsking)] {
                              if (before) before();
                              mgrAdv::dispatchAdv(ADV_DB_ADVNAME::ad_get_drive, id);
                          }};
}

void openStackingOffer() {
    pauseStage();
    Director::openPanel<PanelAdDrive>(stackingContext());
}

bool openRideOffer(int driveId, std::function<void()> beforeAsking) {
    auto context = rideContext(driveId, std::move(beforeAsking));
    // Leaves before pauseStage, since without a dialog no Dispose would follow to resume the
    // stage.
    if (!context) return false;
    platform::logInfo("ride offer {} opened", driveId);
    pauseStage();
    Director::openPanel<PanelAdDrive>(std::move(*context));
    return true;
}

void openSkinOffer(int skinId) {
    pauseStage();
    Director::openPanel<PanelAdSkin>(AdSkinContext{skinId});
}

void openDailyMoneyOffer(int moneyAmount) {
    Director::openPanel<PanelDailyMoneyDialog>(PanelDailyMoneyDialogContext{moneyAmount});
}

void openLuckMoneyOffer() { Director::openPanel<PanelLuckMoneyDialog>(); }

}  // namespace offers
