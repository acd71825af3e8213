#pragma once
// How the rest of the game opens an offer: the stage's pick-ups, the player's full stack, the coin pad and
// the first collection. Each opener builds the offer's record the same way wherever it is opened from.
// The vehicle, skin and stacking offers pause the stage while they are up (they resume it on closing).

#include <functional>
#include <optional>

#include "screens/panels/offers/offer_contexts.h"

namespace offers {

/// The stacking offer's record: accepting clears the stacking pick-ups for their pause and asks for the
/// "limitless_stack" video, which the main screen pays.
AdDriveContext stackingContext();
/// A vehicle offer's record from the ride's drive_template_db row; `beforeAsking` runs first when the player
/// accepts. Nothing when the ride has no row.
std::optional<AdDriveContext> rideContext(int driveId, std::function<void()> beforeAsking = {});

/// The offers, opened with the stage paused for the vehicle, skin and stacking ones.
void openStackingOffer();
/// False when the ride has no row (nothing opens).
bool openRideOffer(int driveId, std::function<void()> beforeAsking = {});
void openSkinOffer(int skinId);
void openDailyMoneyOffer(int moneyAmount);
void openLuckMoneyOffer();

}  // namespace offers
