/*
 * Answers who pays an ad point from one compile-time table, scanned from the top, so the first
 * matching row decides. The answer is a copy whose owner text is a view of a string literal, so
 * callers may keep it for the whole run.
 */
#include "channel/ads/ad_reward_owners.h"

#include <array>
#include <utility>

#include "framework/data/db.h"

namespace {

using Owner = AdvRewardOwner;
using Name = ADV_DB_ADVNAME;

struct Entry {
    std::string_view advName;
    AdvPointOwner owner;
};

// The two OnEvent rows are paid by the main screen when the success message arrives; the other
// rows are paid by the grant sent with the request.
constexpr std::array kOwners{
    Entry{Name::add_money, {Owner::offerDialogs, AdvPayment::WithRequest}},
    Entry{Name::lucky_money, {Owner::offerDialogs, AdvPayment::WithRequest}},
    Entry{Name::add_speed, {Owner::offerDialogs, AdvPayment::WithRequest}},
    Entry{Name::add_visitor, {Owner::offerDialogs, AdvPayment::WithRequest}},
    Entry{Name::ad_get_drive, {Owner::mainScreen, AdvPayment::OnEvent}},
    Entry{Name::limitless_stack, {Owner::mainScreen, AdvPayment::OnEvent}},
    Entry{Name::random_event_get, {Owner::randomEvents, AdvPayment::WithRequest}},
    Entry{Name::double_reward_quest, {Owner::dailyQuests, AdvPayment::WithRequest}},
    Entry{Name::ad_buy_rep_parlour, {Owner::reputation, AdvPayment::WithRequest}},
    Entry{Name::ad_ablity_upgrade_speed, {Owner::staff, AdvPayment::WithRequest}},
    Entry{Name::ad_ablity_upgrade_stack, {Owner::staff, AdvPayment::WithRequest}},
    Entry{Name::shop_ad_get, {Owner::shop, AdvPayment::WithRequest}},
    Entry{Name::free_lottery, {Owner::luckyWheel, AdvPayment::WithRequest}},
    Entry{Name::free_deco, {Owner::decorations, AdvPayment::WithRequest}},
    Entry{Name::double_reward_takeaway, {Owner::takeaway, AdvPayment::WithRequest}},
};

}  // namespace

AdvPointOwner advRewardOwner(std::string_view advName) {
    for (auto& e : kOwners)
        if (e.advName == advName) return e.owner;
    // A name without a row gets an empty owner and AdvPayment::None.
    return {};
}
