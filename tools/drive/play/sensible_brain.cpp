// The thoughtful player: it follows the guide's pointer through the guided start, then keeps the
// restaurant going. Each tenth of a second it looks, picks the most pressing errand and walks to the place
// where that errand is done, where it stands still (areas serve a player only while the stick is let go).
// After the guided start its money goes to the next pad of the chain first; the share it sets aside buys
// staff at the recruit desk and upgrades at the upgrade desk, through their screens.

#include <glm/glm.hpp>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

#include "buildings/areas/carry_area.h"
#include "buildings/areas/drop_area.h"
#include "buildings/areas/trash_can.h"
#include "buildings/base/base_building.h"
#include "buildings/coins/receive_money_area.h"
#include "buildings/production/chef_area.h"
#include "buildings/production/stove.h"
#include "buildings/staff/staff_desks.h"
#include "buildings/unlock/money_unlock_area.h"
#include "characters/customers/customer_script.h"
#include "characters/player_script.h"
#include "drive/drive_context.h"
#include "drive/play/brains.h"
#include "drive/play/dialogs.h"
#include "drive/play/eyes.h"
#include "drive/play/guide_phase.h"
#include "drive/play/hand.h"
#include "drive/play/incidents.h"
#include "drive/play/purse.h"
#include "drive/play/shopping.h"
#include "framework/core/tools.h"
#include "framework/ui/director.h"
#include "host/game_host.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/node_query.h"
#include "platform/ui/ui_system.h"
#include "screens/panels/main_screen.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_store.h"
#include "stage/staff/back_assistant_manager.h"
#include "stage/staff/chef_manager.h"
#include "stage/staff/front_assistant_manager.h"

namespace drive::play {

namespace {

constexpr int kThinkFrames = 6;             // a decision every tenth of a second
constexpr float kArrived = 0.45f;           // how close to a place's centre the player stops
constexpr int kStuckFrames = 60;            // a second without getting closer
constexpr int kDetourFrames = 24;           // then a sidestep this long
constexpr int kKeepTakingFrames = 45;       // at a pick-up, wait this long for the next item
constexpr float kNoProgress = 0.15f;        // units gained over kStuckFrames that count as stuck
constexpr int kShopAgainFrames = 60 * 20;   // after a visit to a desk, the next one waits this long
constexpr float kCoinsOnTheWay = 6;         // coins this near are picked up before a pad or a desk
constexpr float kCornerReached = 0.25f;     // a corner of the way this near is passed
constexpr int kCoinsLyingFrames = 60 * 30;  // coins left lying this long come before anything else
constexpr float kDetour = 6;                // a place this much out of the way still lies on it
constexpr float kTopUpReach = 3;            // a pick-up this near tops up a stack before it is carried out
constexpr float kSecondsPerItem = 20;       // a group that has sat this long counts as one item nearer done
constexpr float kWalkPerItem = 4;           // and a place this much further off as one item further
constexpr float kStickiness = 2;            // the place headed for counts as this much nearer
constexpr int kUselessFrames = 60 * 15;     // food nobody wants is carried this long before it is thrown away
constexpr int kStillFrames = 60 * 4;        // standing this long with nothing changing hands, the player
                                            // steps aside for guests still walking to their seats
constexpr float kStepAside = 2.5f;          // how far, towards the plaza
constexpr int kStoveStartFrames = 90;       // a stove that does not start cooking for the player this long
constexpr int kShunFrames = 60 * 20;        // is left alone this long
constexpr int kStationAhead = 4;            // a station the player feeds is kept this many dishes ahead
constexpr int kSpeedTapFrames = 10;         // the speed-up button is pressed again this often while cooking

struct Errand {
    glm::vec2 at{0};
    const char* why = "";
    // The ground the area's trigger covers (x, z corners), when it has one: anywhere inside will do.
    std::optional<std::pair<glm::vec2, glm::vec2>> region;
};

constexpr float kInside = 0.3f;  // how far inside a trigger's edge the player means to stand

/// An errand to the trigger area of this component's object: to its covered ground, or to its place when
/// it has no trigger.
Errand errandTo(const platform::Component& area, const char* why) {
    Errand errand{Eyes::ground(area), why, std::nullopt};
    auto collider = area.gameObject().getComponent<platform::Collider>();
    if (!collider) {
        for (auto& child : area.gameObject().getComponentsInChildren<platform::Collider>())
            if (child->isTrigger) {
                collider = child;
                break;
            }
    }
    if (!collider || !collider->isTrigger) return errand;
    auto bounds = collider->bounds();
    glm::vec2 lo{bounds.min.x, bounds.min.z}, hi{bounds.max.x, bounds.max.z};
    glm::vec2 centre = (lo + hi) * 0.5f;
    glm::vec2 half = glm::max((hi - lo) * 0.5f - glm::vec2(kInside), glm::vec2(0.05f));
    errand.at = centre;
    errand.region = std::make_pair(centre - half, centre + half);
    return errand;
}

class SensibleBrain : public Brain {
public:
    SensibleBrain(DriveContext& context, Hand& hand, const PlayOptions& options)
        : context_(context), hand_(hand), options_(options), dialogs_(context, hand, options.ads) {}

    void act() override {
        eyes_.look();
        purse_.look(eyes_.coins());
        if (!eyes_.player()) return think();
        if (shopping_.answer()) {
            shoppedAt_ = frame();
            return;
        }
        if (dialogs_.answer()) return think();
        if (guide_.act()) return;
        noteSeated();
        noteCoins();
        if (auto incident = incidents_.answer(eyes_)) {
            if (incident->walkTo) go(Errand{*incident->walkTo, incident->why, std::nullopt});
            return think();
        }
        auto errand = choose();
        current_ = errand;
        if (auto from = errand ? standingInTheWay(*errand) : std::nullopt) {
            // Guests on their way to a seat can be held up by a player standing in their path: step aside.
            auto away = eyes_.playerAt() - *from;
            detour_ = (glm::length(away) > 0.01f ? glm::normalize(away) : glm::vec2(0, -1)) * kStepAside;
            detourUntil_ = frame() + kDetourFrames;
            stillSince_ = frame();
        }
        if (errand)
            go(*errand);
        else
            hand_.letGo();
        speedUpCooking();
        think();
    }

private:
    /// When the player has stood on this errand's ground a while with nothing changing hands while guests
    /// still walk to their seats, where the nearest of them is.
    std::optional<glm::vec2> standingInTheWay(const Errand& errand) {
        bool same = stillErrand_ && glm::distance(stillErrand_->at, errand.at) < 0.01f &&
                    eyes_.carrying() == stillCarrying_ && eyes_.coins() == stillCoins_ && arrived_;
        if (!same) {
            stillErrand_ = errand;
            stillCarrying_ = eyes_.carrying();
            stillCoins_ = eyes_.coins();
            stillSince_ = frame();
            return std::nullopt;
        }
        if (frame() - stillSince_ < kStillFrames || std::string_view(errand.why) == "a stove to cook at")
            return std::nullopt;
        std::optional<glm::vec2> nearest;
        for (auto& c : context_.engine().scene().findAll<customerScript>()) {
            if (c->customerActionStep != CUSTOMER_ACTION_STEP::TO_TARGET) continue;
            auto at = Eyes::ground(*c);
            if (!nearest || glm::distance(at, eyes_.playerAt()) < glm::distance(*nearest, eyes_.playerAt()))
                nearest = at;
        }
        return nearest;
    }

    /// Cooking at a stove, the player keeps pressing the screen's speed-up button, as a person would.
    void speedUpCooking() {
        if (frame() - speedTappedAt_ < kSpeedTapFrames || !current_ || !arrived_) return;
        bool cooking = false;
        for (auto& view : eyes_.buildings()) {
            auto* spot = view.cookSpot.tryGet();
            auto stove = platform::refCast<zaotai01Script>(view.building);
            if (spot && stove && !spot->chefRole() && stove->bWorking && spot->firstPlayer()) cooking = true;
        }
        if (!cooking) return;
        auto panel = Director::findPanel<PanelGame>();
        auto* button = panel ? panel->buttonMakeSpeed.tryGet() : nullptr;
        if (!button || !platform::ui::checkTap(context_.engine().system<platform::ui::UiSystem>(), *button).ok) return;
        hand_.tap(*button);
        speedTappedAt_ = frame();
    }

    void think() {
        trace();
        context_.runFrames(kThinkFrames);
    }

    /// With EATERY_PLAY_TRACE naming a file, a line a game second of what the player is about and what
    /// it sees, for working out where the time and the coins go.
    void trace() {
        static FILE* out = [] {
            const char* path = std::getenv("EATERY_PLAY_TRACE");
            return path && *path ? std::fopen(path, "w") : nullptr;
        }();
        static bool every = std::getenv("EATERY_PLAY_TRACE_EVERY") != nullptr;
        if (!out || (!every && frame() / 60 == tracedSecond_)) return;
        tracedSecond_ = frame() / 60;
        auto at = eyes_.playerAt();
        std::fprintf(out,
                     "{\"f\":%lld,\"taking\":%d,\"s\":%lld,\"coins\":%d,\"why\":\"%s\",\"at\":[%.1f,%.1f],\"carry\":%d,"
                     "\"top\":%d,\"tables\":[",
                     static_cast<long long>(frame()), arrived_ ? 1 : 0, static_cast<long long>(tracedSecond_),
                     eyes_.coins(), current_ ? current_->why : "", at.x, at.y, eyes_.carrying(), eyes_.topCarried());
        bool first = true;
        for (auto& view : eyes_.buildings()) {
            auto* b = view.building.tryGet();
            if (!b || view.type != BUILDING_TYPE::EAT) continue;
            int left = 0;
            if (auto need = b->getCustomerLeftNeedFoodInfoDict())
                for (auto& [food, info] : *need) left += std::max(0, info.needCount - info.gotCount);
            std::fprintf(out, "%s[%d,%d,%d,%d,%d,%d,%d]", first ? "" : ",", view.id,
                         static_cast<int>(b->customerObjectList.size()), left, b->getUnreceiveQianCount(),
                         b->buildingStatus,
                         static_cast<int>(b->drunkCustomerList.size()) + (b->bHandleDrunkness ? 10 : 0),
                         static_cast<int>(b->beggerScriptList.size()) + (b->bHandleBegger ? 10 : 0));
            first = false;
        }
        std::fprintf(out, "],\"ready\":[");
        first = true;
        for (auto& view : eyes_.buildings()) {
            if (view.makes == 0 || view.type == BUILDING_TYPE::EAT) continue;
            auto* spot = view.cookSpot.tryGet();
            auto chef = spot ? spot->chefRole() : platform::Ref<baseRoleScript>();
            std::fprintf(out, "%s[%d,%d,%d,%d]", first ? "" : ",", view.id, view.ready, rawOn(view),
                         chef ? chef->assistantStep : -1);
            first = false;
        }
        int queued = 0, walking = 0;
        for (auto& c : context_.engine().scene().findAll<customerScript>()) {
            if (c->customerActionStep == CUSTOMER_ACTION_STEP::LINE_WAIT) ++queued;
            if (c->customerActionStep == CUSTOMER_ACTION_STEP::TO_TARGET) ++walking;
        }
        std::map<int, int> need;
        for (auto& view : eyes_.buildings()) {
            auto* b = view.building.tryGet();
            if (!b || view.type != BUILDING_TYPE::EAT) continue;
            if (auto left = b->getCustomerLeftNeedFoodInfoDict())
                for (auto& [food, info] : *left)
                    need[Tools::safeParseInt(food, 0)] += std::max(0, info.needCount - info.gotCount);
        }
        std::fprintf(out, "],\"need\":{");
        first = true;
        for (auto& [food, left] : need) {
            std::fprintf(out, "%s\"%d\":%d", first ? "" : ",", food, left);
            first = false;
        }
        auto items = mItem::Inst();
        auto owned = [&](const char* id) { return items ? items->getItemAmount(id, true) : 0; };
        auto next = Purse::next();
        std::fprintf(out,
                     "},\"aside\":%d,\"next\":[%d,%d,%d,%d],\"staff\":[%d,%d,%d],\"levels\":[%d,%d,%d,%d,%d,%d,%d,%d],"
                     "\"queue\":%d,\"walking\":%d}\n",
                     purse_.aside(), next ? static_cast<int>(next->desk) : -1, next ? next->id : 0,
                     next ? next->roleType : 0, next ? next->cost : 0, owned("320"), owned("300"), owned("310"),
                     mgrGame::getCurrAbilityLevel(1), mgrGame::getCurrAbilityLevel(2), mgrChef::getAblityLevelByType(1),
                     mgrChef::getAblityLevelByType(2), mgrFrontAssistant::getAblityLevelByType(1),
                     mgrFrontAssistant::getAblityLevelByType(2), mgrBackAssistant::getAblityLevelByType(1),
                     mgrBackAssistant::getAblityLevelByType(2), queued, walking);
        std::fflush(out);
    }
    int64_t frame() const { return static_cast<int64_t>(context_.engine().frameCount()); }

    std::optional<Errand> choose() {
        if (auto* box = eyes_.coinBox()) return errandTo(*box, "the coin box");
        if (auto errand = keepTaking()) return errand;
        if (auto errand = keepCooking()) return errand;
        // Coins keep their table shut: those close by, those on the way and those left lying a while are
        // picked up first.
        auto coins = collect();
        if (coins && glm::distance(coins->at, eyes_.playerAt()) < kCoinsOnTheWay) return coins;
        if (auto old = collect(kCoinsLyingFrames)) return old;
        // The next pad and the desk come before any carrying: a stack can wait a moment, and while the
        // player is never without one the chain would wait for good.
        if (auto errand = payPad()) return errand;
        if (auto errand = shop()) return errand;
        if (auto errand = feedStations()) return errand;
        if (eyes_.carrying() > 0) {
            // A stack with room is topped up at a pick-up close by before it is carried out.
            if (!eyes_.player()->isMaxCarryed())
                if (auto errand = fetchForTables(kTopUpReach)) return errand;
            if (auto errand = deliver()) {
                if (coins && onTheWay(coins->at, errand->at)) return coins;
                return errand;
            }
        }
        if (coins) return coins;
        if (auto errand = fetchForTables(std::numeric_limits<float>::max())) return errand;
        // What the seated guests wait for is cooked and stocked first, the chefs' stoves before the player's
        // own cooking, then the stoves are kept ahead.
        if (auto errand = feedChefs()) return errand;
        if (auto errand = cook(true)) return errand;
        if (auto errand = supplyKitchen(true)) return errand;
        if (auto errand = cook(false)) return errand;
        if (auto errand = supplyKitchen(false)) return errand;
        if (auto errand = throwAway()) return errand;
        return std::nullopt;
    }

    /// The next pad of the chain, once the coins not set aside for the desks pay it off in one stay.
    std::optional<Errand> payPad() {
        auto pad = Purse::nextPad();
        if (!pad || pad->missing <= 0 || eyes_.coins() - purse_.aside() < pad->missing + pad->thenStore)
            return std::nullopt;
        return errandTo(*pad->area.tryGet(), "the next pad");
    }

    /// The desk selling the next hire or upgrade, once the money set aside pays for it.
    std::optional<Errand> shop() {
        auto purchase = Purse::next();
        if (!purchase) {
            purse_.release();
            return std::nullopt;
        }
        if (frame() - shoppedAt_ < kShopAgainFrames || (!purchase->urgent && purchase->cost > purse_.aside()) ||
            purchase->cost > eyes_.coins())
            return std::nullopt;
        auto& scene = context_.engine().scene();
        platform::Component* desk = nullptr;
        if (purchase->desk == Purchase::Recruit)
            desk = scene.findFirst<AssistantRecruitTriggerAreaScript>().tryGet();
        else
            desk = scene.findFirst<roleUpgradeTriggerAreaScript>().tryGet();
        if (!desk) return std::nullopt;
        return errandTo(*desk, "a desk");
    }

    /// Whether the player stands on this errand's ground.
    bool standsOn(const Errand& errand) const {
        auto at = eyes_.playerAt();
        if (!errand.region) return glm::distance(at, errand.at) <= kArrived;
        return glm::all(glm::greaterThanEqual(at, errand.region->first - glm::vec2(kInside))) &&
               glm::all(glm::lessThanEqual(at, errand.region->second + glm::vec2(kInside)));
    }

    /// Standing in a pick-up that still hands out something wanted, the player stays while the items keep
    /// coming: a full stack, or as many as are wanted.
    std::optional<Errand> keepTaking() {
        int carried = eyes_.carrying();
        if (carried != lastCarried_) {
            if (carried > lastCarried_) lastGain_ = frame();
            lastCarried_ = carried;
        }
        auto* p = eyes_.player();
        if (!p || p->isMaxCarryed()) return std::nullopt;
        for (auto& view : eyes_.buildings()) {
            if (view.makes == 0) continue;
            for (auto& pick : view.pickUps) {
                if (!pick) continue;
                auto errand = errandTo(*pick, "a pick-up still serving");
                if (!standsOn(errand)) continue;
                if (view.ready <= 0 && frame() - lastGain_ > kKeepTakingFrames) continue;
                if (stillWanted(view.makes) <= 0) continue;
                return errand;
            }
        }
        return std::nullopt;
    }

    /// How many more of a food the player would take now: what the guests wait for, or for raw food, the room
    /// on the stoves and stations that take it; less what is carried already.
    int stillWanted(int food) const {
        int want = wanted(food);
        if (want > 0) return want;
        int room = 0;
        for (auto& view : eyes_.buildings())
            if (view.takes == food && view.type != BUILDING_TYPE::MAT_STORE) room += roomFor(view);
        return room - eyes_.carrying(food);
    }

    /// How many raw items a stove or station would take now.
    int roomFor(const BuildingView& view) const {
        auto* building = view.building.tryGet();
        if (!building || view.drops.empty()) return 0;
        auto food = std::to_string(view.takes);
        bool open = false;
        for (auto& drop : view.drops)
            if (drop && drop->getValidDropHolder(food)) open = true;
        if (!open) return 0;
        if (platform::refCast<zaotai01Script>(view.building))
            return std::max(0, building->getStackCount() - rawOn(view));
        return std::max(0, std::max(1, building->getStackCount()) - view.ready - rawOn(view));
    }

    /// At a stove's cook spot with raw food still on it and room on its pile, the player cooks on; a stove
    /// that does not start for the player (a chef of its own stands there, off work) is left alone a while.
    std::optional<Errand> keepCooking() {
        for (auto& view : eyes_.buildings()) {
            if (!cookable(view)) continue;
            auto stove = platform::refCast<zaotai01Script>(view.building);
            auto errand = errandTo(*view.cookSpot.tryGet(), "a stove to cook at");
            if (!standsOn(errand)) continue;
            if (rawOn(view) == 0 && !stove->bWorking) continue;
            if (view.ready >= stove->getStackCount() && !stove->bWorking) continue;
            if (stove->bWorking) {
                idleAtStoveSince_.reset();
            } else if (!idleAtStoveSince_) {
                idleAtStoveSince_ = frame();
            } else if (frame() - *idleAtStoveSince_ > kStoveStartFrames) {
                shunned_[view.id] = frame() + kShunFrames;
                idleAtStoveSince_.reset();
                continue;
            }
            return errand;
        }
        idleAtStoveSince_.reset();
        return std::nullopt;
    }

    /// A stove the player may cook at: one without a chef of its own, not left alone just now.
    bool cookable(const BuildingView& view) const {
        auto* spot = view.cookSpot.tryGet();
        if (!spot || !platform::refCast<zaotai01Script>(view.building) || spot->chefRole()) return false;
        auto shunned = shunned_.find(view.id);
        return shunned == shunned_.end() || shunned->second <= frame();
    }

    /// How pressing a seated group is, the lower the sooner: a group pays only once it has all it asked for,
    /// so the one with the least still to come goes first, and a group waits less the longer it has sat.
    float urgency(const BuildingView& table) {
        auto* building = table.building.tryGet();
        auto left = building ? building->getCustomerLeftNeedFoodInfoDict() : std::nullopt;
        if (!left) return std::numeric_limits<float>::max();
        int missing = 0;
        for (auto& [food, info] : *left) missing += std::max(0, info.needCount - info.gotCount);
        auto [it, fresh] = seatedAt_.try_emplace(table.id, frame());
        if (!fresh && building->customerObjectList.empty()) it->second = frame();
        float waited = static_cast<float>(frame() - it->second) / 60.0f;
        return static_cast<float>(missing) - waited / kSecondsPerItem;
    }

    /// Notes when each table's group sat down, for `urgency`.
    void noteSeated() {
        for (auto& view : eyes_.buildings()) {
            if (view.type != BUILDING_TYPE::EAT || !view.building) continue;
            if (view.building->customerObjectList.empty())
                seatedAt_.erase(view.id);
            else
                seatedAt_.try_emplace(view.id, frame());
        }
    }

    /// Where the carried food is wanted: the most pressing table whose seated guests still need some of it,
    /// the nearer the better, or a stove or station that takes it.
    std::optional<Errand> deliver() {
        std::optional<Errand> best;
        float bestScore = std::numeric_limits<float>::max();
        auto consider = [&](const platform::Component& area, const char* why, float weight) {
            auto errand = errandTo(area, why);
            float score = (glm::distance(errand.at, eyes_.playerAt()) + stickiness(errand)) / kWalkPerItem + weight;
            if (score < bestScore) bestScore = score, best = errand;
        };
        for (auto& view : eyes_.buildings()) {
            auto* building = view.building.tryGet();
            if (!building || view.drops.empty()) continue;
            bool wanted = false;
            float weight = 0;
            if (view.type == BUILDING_TYPE::EAT) {
                // A table takes food only once its whole group sits.
                auto left = building->getCustomerLeftNeedFoodInfoDict();
                if (!left || !building->isBuildingCustomerArrived()) continue;
                for (auto& [food, info] : *left)
                    if (info.needCount > info.gotCount && eyes_.carrying(Tools::safeParseInt(food, 0)) > 0)
                        wanted = true;
                weight = urgency(view);
            } else if (view.takes != 0 && view.type != BUILDING_TYPE::MAT_STORE) {
                wanted = eyes_.carrying(view.takes) > 0 && roomFor(view) > 0;
            }
            if (!wanted) continue;
            for (auto& drop : view.drops)
                if (drop) consider(*drop, "where it is wanted", weight);
        }
        return best;
    }

    /// Food nobody wants any more goes to the bin, once it has been carried about a while for nothing.
    std::optional<Errand> throwAway() {
        if (eyes_.carrying() == 0) {
            uselessSince_.reset();
            return std::nullopt;
        }
        if (!uselessSince_) uselessSince_ = frame();
        if (frame() - *uselessSince_ < kUselessFrames && !eyes_.player()->isMaxCarryed()) return std::nullopt;
        std::optional<Errand> best;
        float nearest = std::numeric_limits<float>::max();
        for (auto& bin : eyes_.trashCans()) {
            if (!bin) continue;
            auto errand = errandTo(*bin, "the bin");
            float d = glm::distance(errand.at, eyes_.playerAt());
            if (d < nearest) nearest = d, best = errand;
        }
        return best;
    }

    /// Whether a place lies near the way from the player to where it heads.
    bool onTheWay(glm::vec2 place, glm::vec2 to) const {
        auto at = eyes_.playerAt();
        return glm::distance(at, place) + glm::distance(place, to) - glm::distance(at, to) < kDetour;
    }

    /// Notes how long each building's coins have lain.
    void noteCoins() {
        for (auto& view : eyes_.buildings()) {
            if (!view.building || !view.coinPad) continue;
            if (view.building->getUnreceiveQianCount() == 0)
                coinsSince_.erase(view.id);
            else
                coinsSince_.try_emplace(view.id, frame());
        }
    }

    /// The nearest coins lying beside a building, of those that have lain at least `lyingFrames`.
    std::optional<Errand> collect(int64_t lyingFrames = 0) {
        std::optional<Errand> best;
        float nearest = std::numeric_limits<float>::max();
        for (auto& view : eyes_.buildings()) {
            auto* building = view.building.tryGet();
            if (!building || !view.coinPad || building->getUnreceiveQianCount() == 0) continue;
            if (lyingFrames > 0) {
                auto since = coinsSince_.find(view.id);
                if (since == coinsSince_.end() || frame() - since->second < lyingFrames) continue;
            }
            auto errand = errandTo(*view.coinPad, "coins to collect");
            float d = glm::distance(errand.at, eyes_.playerAt()) + stickiness(errand);
            if (d < nearest) nearest = d, best = errand;
        }
        return best;
    }

    /// A pick-up within reach holding a food that guests wait for: the food of the most pressing table first,
    /// the nearer pick-up the better.
    std::optional<Errand> fetchForTables(float reach) {
        std::optional<Errand> best;
        float bestScore = std::numeric_limits<float>::max();
        for (auto& view : eyes_.buildings()) {
            if (view.makes == 0 || view.ready <= 0 || view.type == BUILDING_TYPE::MAT_STORE) continue;
            int want = wanted(view.makes);
            if (want <= 0) continue;
            // Empty hands do not fetch a stove's pile item by item while more is cooking: they come for a
            // batch.
            if (eyes_.carrying() == 0 && stillCooking(view) &&
                view.ready < std::min(want, view.building->getStackCount()))
                continue;
            float weight = std::numeric_limits<float>::max();
            for (auto& table : eyes_.buildings()) {
                if (table.type != BUILDING_TYPE::EAT || !table.building) continue;
                if (auto left = table.building->getCustomerLeftNeedFoodInfoDict())
                    if (auto* info = left->find(std::to_string(view.makes)); info && info->needCount > info->gotCount)
                        weight = std::min(weight, urgency(table));
            }
            for (auto& pick : view.pickUps) {
                if (!pick) continue;
                auto errand = errandTo(*pick, "food a table waits for");
                float d = glm::distance(errand.at, eyes_.playerAt()) + stickiness(errand);
                if (d >= reach) continue;
                float score = d / kWalkPerItem + weight;
                if (score < bestScore) bestScore = score, best = errand;
            }
        }
        return best;
    }

    /// A stove whose pile is still growing: raw food on it or an item in the making.
    static bool stillCooking(const BuildingView& view) {
        auto stove = platform::refCast<zaotai01Script>(view.building);
        return stove && (stove->bWorking || rawOn(view) > 0);
    }

    /// A station nobody but the player feeds (the cold-dish station) running short of what the guests wait
    /// for and a few more: its raw food is fetched before any carrying, as nobody else brings it and the
    /// waiters walk to it for nothing while it stands empty.
    std::optional<Errand> feedStations() {
        if (eyes_.player()->isMaxCarryed()) return std::nullopt;
        std::optional<Errand> best;
        for (auto& view : eyes_.buildings()) {
            if (view.type != BUILDING_TYPE::CHAO_CAI_MACHINE || view.takes == 0) continue;
            int room = roomFor(view) - eyes_.carrying(view.takes);
            if (room <= 0) continue;
            int stock = view.ready + rawOn(view) + eyes_.carrying(view.takes);
            if (stock >= wanted(view.makes) + kStationAhead) continue;
            if (auto errand = pickUpOf(view.takes, "raw food for a station")) best = errand;
        }
        return best;
    }

    /// A stove a chef works at that is about to run out of raw food, with room for a stack of it.
    std::optional<Errand> feedChefs() {
        std::optional<Errand> best;
        for (auto& view : eyes_.buildings()) {
            auto* spot = view.cookSpot.tryGet();
            if (!spot || !spot->chefRole() || rawOn(view) > 1 || roomFor(view) < 2) continue;
            if (eyes_.carrying(view.takes) > 0) continue;
            if (auto errand = pickUpOf(view.takes, "raw food for the kitchen")) best = errand;
        }
        return best;
    }

    /// How far short the stoves fall of a food: what the guests wait for beyond what lies ready and is carried.
    int shortOf(int food) const {
        int ready = 0;
        for (auto& view : eyes_.buildings())
            if (view.makes == food && view.type != BUILDING_TYPE::MAT_STORE) ready += view.ready;
        return wanted(food) - ready;
    }

    /// A stove with raw food on it, room on its pile and no chef at work: the player cooks, for what the
    /// guests wait for first (`forGuests`), else to have a pile ready for the next ones.
    std::optional<Errand> cook(bool forGuests) {
        std::optional<Errand> best;
        int most = 0;
        for (auto& view : eyes_.buildings()) {
            auto stove = platform::refCast<zaotai01Script>(view.building);
            if (!cookable(view) || rawOn(view) == 0) continue;
            if (view.ready >= stove->getStackCount()) continue;
            int need = forGuests ? shortOf(view.makes) : stove->getStackCount() - view.ready;
            if (need <= most) continue;
            most = need;
            best = errandTo(*view.cookSpot.tryGet(), "a stove to cook at");
        }
        return best;
    }

    /// Raw food for a stove or station with room for it: for what the guests wait for first, else to keep
    /// the kitchen stocked. A full stack is taken at the store.
    std::optional<Errand> supplyKitchen(bool forGuests) {
        std::optional<Errand> best;
        int most = 0;
        for (auto& view : eyes_.buildings()) {
            if (view.takes == 0 || view.drops.empty() || view.type == BUILDING_TYPE::MAT_STORE) continue;
            if (roomFor(view) <= eyes_.carrying(view.takes)) continue;
            int need = forGuests ? shortOf(view.makes) - rawOn(view) : roomFor(view);
            if (need <= most) continue;
            if (auto errand = pickUpOf(view.takes, "raw food for the kitchen")) most = need, best = errand;
        }
        return best;
    }

    /// How many of a food the seated guests still wait for, less what the player carries.
    int wanted(int food) const {
        int left = 0;
        for (auto& table : eyes_.buildings()) {
            if (table.type != BUILDING_TYPE::EAT || !table.building) continue;
            if (auto need = table.building->getCustomerLeftNeedFoodInfoDict())
                if (auto* info = need->find(std::to_string(food)))
                    left += std::max(0, info->needCount - info->gotCount);
        }
        return left - eyes_.carrying(food);
    }

    /// The raw items lying on a stove's or station's drop holders.
    static int rawOn(const BuildingView& view) {
        int raw = 0;
        if (auto* building = view.building.tryGet())
            for (const char* holder : {"dropHolder1", "dropHolder2"})
                if (auto h = building->gameObject().findDeep(holder)) raw += static_cast<int>(h->childCount());
        return raw;
    }

    /// A little in favour of the place already headed for, so that two near alike do not pull to and fro.
    float stickiness(const Errand& errand) const {
        return current_ && glm::distance(current_->at, errand.at) < 0.01f ? -kStickiness : 0;
    }

    std::optional<Errand> pickUpOf(int food, const char* why) {
        std::optional<Errand> best;
        float nearest = std::numeric_limits<float>::max();
        for (auto& view : eyes_.buildings()) {
            if (view.makes != food || view.ready <= 0) continue;
            for (auto& pick : view.pickUps) {
                if (!pick) continue;
                auto errand = errandTo(*pick, why);
                float d = glm::distance(errand.at, eyes_.playerAt()) + stickiness(errand);
                if (d < nearest) nearest = d, best = errand;
            }
        }
        return best;
    }

    void go(const Errand& errand) {
        auto at = eyes_.playerAt();
        // An area's ground is reached at its nearest point; inside it, the player is there already.
        glm::vec2 aim = errand.region ? glm::clamp(at, errand.region->first, errand.region->second) : errand.at;
        float distance = glm::distance(at, aim);
        arrived_ = distance <= (errand.region ? 0.01f : kArrived);
        if (detourUntil_ > frame()) {
            hand_.steer(at, at + detour_);
            return;
        }
        if (arrived_) {
            hand_.letGo();
            stuckSince_ = frame();
            bestDistance_ = distance;
            return;
        }
        if (!target_ || glm::distance(*target_, errand.at) > 0.01f || distance < bestDistance_ - kNoProgress) {
            if (!target_ || glm::distance(*target_, errand.at) > 0.01f) detourSide_ = false;
            target_ = errand.at;
            bestDistance_ = distance;
            stuckSince_ = frame();
        } else if (frame() - stuckSince_ > kStuckFrames) {
            // Pressed against something: step sideways, alternating sides, then head on again.
            auto ahead = glm::normalize(aim - at);
            detour_ = (detourSide_ ? glm::vec2(-ahead.y, ahead.x) : glm::vec2(ahead.y, -ahead.x)) * 3.0f;
            detourSide_ = !detourSide_;
            detourUntil_ = frame() + kDetourFrames;
            stuckSince_ = frame() + kDetourFrames;
            bestDistance_ = std::numeric_limits<float>::max();
        }
        auto way = wayTowards(at, aim);
        hand_.steer(at, way);
    }

    /// The next corner of the walkable way from the player to the aim, round what stands between; the aim
    /// itself when the way is straight or not known.
    glm::vec2 wayTowards(glm::vec2 at, glm::vec2 aim) {
        auto* navigation = context_.engine().findSystem<platform::NavigationSystem>();
        auto* player = eyes_.player();
        if (!navigation || !player) return aim;
        float y = player->gameObject().position().y;
        auto corners = navigation->mesh().pathCorners({at.x, y, at.y}, {aim.x, y, aim.y});
        if (!corners) return aim;
        for (std::size_t i = 1; i + 1 < corners->size(); ++i) {
            glm::vec2 corner{(*corners)[i].x, (*corners)[i].z};
            if (glm::distance(corner, at) > kCornerReached) return corner;
        }
        return aim;
    }

    DriveContext& context_;
    Hand& hand_;
    PlayOptions options_;
    Eyes eyes_;
    Dialogs dialogs_;
    GuidePhase guide_{context_, hand_, eyes_};
    Incidents incidents_{context_, hand_, options_.ads};
    Purse purse_;
    Shopping shopping_{context_, hand_, purse_};
    int64_t shoppedAt_ = -kShopAgainFrames;
    std::optional<glm::vec2> target_;
    std::optional<Errand> current_;
    bool arrived_ = false;
    std::optional<int64_t> uselessSince_;
    int64_t speedTappedAt_ = 0;
    std::optional<Errand> stillErrand_;
    int stillCarrying_ = 0;
    int stillCoins_ = 0;
    int64_t stillSince_ = 0;
    std::map<int, int64_t> seatedAt_;
    std::map<int, int64_t> coinsSince_;        // building id → the frame its coins were first seen lying
    std::optional<int64_t> idleAtStoveSince_;  // the frame the player began to wait at a stove that does not cook
    std::map<int, int64_t> shunned_;  // stove id → the frame until which the player leaves it alone  // table id → the
                                      // frame its group was first seen seated
    float bestDistance_ = std::numeric_limits<float>::max();
    int64_t stuckSince_ = 0;
    int64_t detourUntil_ = 0;
    glm::vec2 detour_{0};
    bool detourSide_ = false;
    int lastCarried_ = 0;
    int64_t lastGain_ = 0;
    int64_t tracedSecond_ = -1;
};

}  // namespace

std::unique_ptr<Brain> makeSensibleBrain(DriveContext& context, Hand& hand, const PlayOptions& options) {
    return std::make_unique<SensibleBrain>(context, hand, options);
}

}  // namespace drive::play
