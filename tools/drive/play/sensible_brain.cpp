// The thoughtful player: it follows the guide's pointer through the guided start, then keeps the
// restaurant going. Each tenth of a second it looks, picks the most pressing errand and walks to the place
// where that errand is done, where it stands still (areas serve a player only while the stick is let go).
// After the guided start its money goes to the next pad of the chain first; the share it sets aside buys
// staff at the recruit desk and upgrades at the upgrade desk, through their screens.

#include <glm/glm.hpp>

#include <limits>
#include <optional>

#include "buildings/areas/carry_area.h"
#include "buildings/areas/drop_area.h"
#include "buildings/areas/trash_can.h"
#include "buildings/base/base_building.h"
#include "buildings/coins/receive_money_area.h"
#include "buildings/production/chef_area.h"
#include "buildings/production/stove.h"
#include "buildings/staff/staff_desks.h"
#include "buildings/unlock/money_unlock_area.h"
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
#include "host/game_host.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace drive::play {

namespace {

constexpr int kThinkFrames = 6;            // a decision every tenth of a second
constexpr float kArrived = 0.45f;          // how close to a place's centre the player stops
constexpr int kStuckFrames = 60;           // a second without getting closer
constexpr int kDetourFrames = 24;          // then a sidestep this long
constexpr int kKeepTakingFrames = 45;      // at a pick-up, wait this long for the next item
constexpr float kNoProgress = 0.15f;       // units gained over kStuckFrames that count as stuck
constexpr int kShopAgainFrames = 60 * 20;  // after a visit to a desk, the next one waits this long
constexpr float kCoinsOnTheWay = 6;        // coins this near are picked up before a pad or a desk
constexpr float kCornerReached = 0.25f;    // a corner of the way this near is passed
constexpr int kKeepFrames = 60 * 8;        // an errand is kept this long on the way unless it is reached
constexpr int kDwellFrames = 120;          // and this long once there, unless something changes hands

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
        if (auto incident = incidents_.answer(eyes_)) {
            if (incident->walkTo) go(Errand{*incident->walkTo, incident->why, std::nullopt});
            return think();
        }
        auto errand = choose();
        // A way once taken is kept a while, so that two errands of nearly equal weight do not pull the player
        // to and fro; once there, the player stays until something changes hands or a while has passed.
        if (errand && current_ && current_->why != errand->why) {
            bool underway = !arrivedAt_ && frame() < keepUntil_;
            bool dwelling = arrivedAt_ && frame() - *arrivedAt_ < kDwellFrames &&
                            eyes_.carrying() == carriedOnArrival_ && eyes_.coins() == coinsOnArrival_;
            if (underway || dwelling) errand = current_;
        }
        if (errand && (!current_ || current_->why != errand->why || glm::distance(current_->at, errand->at) > 0.01f)) {
            keepUntil_ = frame() + kKeepFrames;
            arrivedAt_.reset();
        }
        current_ = errand;
        if (errand)
            go(*errand);
        else
            hand_.letGo();
        if (arrived_ && !arrivedAt_) {
            arrivedAt_ = frame();
            carriedOnArrival_ = eyes_.carrying();
            coinsOnArrival_ = eyes_.coins();
        }
        think();
    }

private:
    void think() { context_.runFrames(kThinkFrames); }
    int64_t frame() const { return static_cast<int64_t>(context_.engine().frameCount()); }

    std::optional<Errand> choose() {
        if (auto* box = eyes_.coinBox()) return errandTo(*box, "the coin box");
        if (auto errand = keepTaking()) return errand;
        takingAt_.reset();
        if (eyes_.carrying() > 0) return deliver();
        auto coins = collect();
        if (coins && glm::distance(coins->at, eyes_.playerAt()) < kCoinsOnTheWay) return coins;
        if (auto errand = payPad()) return errand;
        if (auto errand = shop()) return errand;
        if (coins) return coins;
        // Raw food on a stove is cooked before its products are carried out, and a stove is stocked again
        // only once it has nothing left to cook.
        if (auto errand = cook()) return errand;
        if (auto errand = fetchForTables()) return errand;
        if (auto errand = supplyKitchen()) return errand;
        return std::nullopt;
    }

    /// The next pad of the chain, once the coins pay it off in one stay: the pads come first, and what was set
    /// aside for the desks goes to a pad that it completes.
    std::optional<Errand> payPad() {
        auto pad = Purse::nextPad();
        if (!pad || pad->missing <= 0 || eyes_.coins() < pad->missing + pad->thenStore) return std::nullopt;
        return errandTo(*pad->area.tryGet(), "the next pad");
    }

    /// The desk selling the cheapest hire or upgrade, once the money set aside pays for it.
    std::optional<Errand> shop() {
        auto purchase = Purse::cheapest();
        if (!purchase) {
            purse_.release();
            return std::nullopt;
        }
        if (frame() - shoppedAt_ < kShopAgainFrames || purchase->cost > purse_.aside() ||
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

    /// Standing in a pick-up that still hands out items, the player waits for a full stack.
    std::optional<Errand> keepTaking() {
        int carried = eyes_.carrying();
        if (carried != lastCarried_) {
            if (carried > lastCarried_) lastGain_ = frame();
            lastCarried_ = carried;
        }
        if (!takingAt_ || carried == 0 || frame() - lastGain_ > kKeepTakingFrames) return std::nullopt;
        auto* p = eyes_.player();
        if (!p || p->isMaxCarryed()) return std::nullopt;
        auto errand = *takingAt_;
        errand.why = "a pick-up still serving";
        return errand;
    }

    /// Where the carried food is wanted: a table whose guests still need it, a stove or station that takes
    /// it, else the bin.
    std::optional<Errand> deliver() {
        int food = eyes_.topCarried();
        auto food_text = std::to_string(food);
        std::optional<Errand> best;
        float nearest = std::numeric_limits<float>::max();
        auto consider = [&](const platform::Component& area, const char* why) {
            auto errand = errandTo(area, why);
            float d = glm::distance(errand.at, eyes_.playerAt());
            if (d < nearest) nearest = d, best = errand;
        };
        for (auto& view : eyes_.buildings()) {
            auto* building = view.building.tryGet();
            if (!building || view.drops.empty()) continue;
            bool wanted =
                view.type == BUILDING_TYPE::EAT ? building->isBuildingCustomerNeedLeftFoodId(food) : view.takes == food;
            if (!wanted) continue;
            for (auto& drop : view.drops)
                if (drop && drop->getValidDropHolder(food_text)) consider(*drop, "where it is wanted");
        }
        if (best) return best;
        for (auto& bin : eyes_.trashCans())
            if (bin) consider(*bin, "the bin");
        return best;
    }

    /// Coins lying beside a building.
    std::optional<Errand> collect() {
        std::optional<Errand> best;
        float nearest = std::numeric_limits<float>::max();
        for (auto& view : eyes_.buildings()) {
            auto* building = view.building.tryGet();
            if (!building || !view.coinPad || building->getUnreceiveQianCount() == 0) continue;
            auto errand = errandTo(*view.coinPad, "coins to collect");
            float d = glm::distance(errand.at, eyes_.playerAt());
            if (d < nearest) nearest = d, best = errand;
        }
        return best;
    }

    /// A pick-up holding a food that a seated group is waiting for.
    std::optional<Errand> fetchForTables() {
        for (auto& table : eyes_.buildings()) {
            if (table.type != BUILDING_TYPE::EAT || !table.building) continue;
            auto left = table.building->getCustomerLeftNeedFoodInfoDict();
            if (!left) continue;
            for (auto& [food, info] : *left) {
                if (info.needCount - info.gotCount <= 0) continue;
                if (auto errand = pickUpOf(std::stoi(food), "food a table waits for")) return errand;
            }
        }
        return std::nullopt;
    }

    /// Raw food for a stove or station that has none left and nobody to bring it.
    std::optional<Errand> supplyKitchen() {
        for (auto& view : eyes_.buildings()) {
            if (view.takes == 0 || view.drops.empty() || view.type == BUILDING_TYPE::MAT_STORE) continue;
            bool hungry = false;
            for (auto& drop : view.drops)
                if (drop && drop->getValidDropHolder(std::to_string(view.takes))) hungry = true;
            if (!hungry || stocked(view) || rawOn(view) > 0) continue;
            if (auto errand = pickUpOf(view.takes, "raw food for the kitchen")) return errand;
        }
        return std::nullopt;
    }

    /// A stove with raw food on it and no chef at work: the player cooks.
    std::optional<Errand> cook() {
        for (auto& view : eyes_.buildings()) {
            auto* spot = view.cookSpot.tryGet();
            auto stove = platform::refCast<zaotai01Script>(view.building);
            if (!spot || !stove || spot->isChefWorking() || view.ready >= wanted(view.makes)) continue;
            if (!stove->dropHolder1 || stove->dropHolder1->childCount() == 0) continue;
            return errandTo(*spot, "a stove to cook at");
        }
        return std::nullopt;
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

    bool stocked(const BuildingView& view) {
        return view.building && view.ready >= std::max(1, view.building->getStackCount());
    }

    std::optional<Errand> pickUpOf(int food, const char* why) {
        std::optional<Errand> best;
        float nearest = std::numeric_limits<float>::max();
        for (auto& view : eyes_.buildings()) {
            if (view.makes != food || view.ready <= 0) continue;
            for (auto& pick : view.pickUps) {
                if (!pick) continue;
                auto errand = errandTo(*pick, why);
                float d = glm::distance(errand.at, eyes_.playerAt());
                if (d < nearest) nearest = d, best = errand;
            }
        }
        if (best) takingAt_ = best;
        return best;
    }

    void go(const Errand& errand) {
        auto at = eyes_.playerAt();
        // An area's ground is reached at its nearest point; inside it, the player is there already.
        glm::vec2 aim = errand.region ? glm::clamp(at, errand.region->first, errand.region->second) : errand.at;
        float distance = glm::distance(at, aim);
        arrived_ = distance <= (errand.region ? 0.01f : kArrived);
        if (arrived_) {
            hand_.letGo();
            stuckSince_ = frame();
            bestDistance_ = distance;
            return;
        }
        if (detourUntil_ > frame()) {
            hand_.steer(at, at + detour_);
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
    std::optional<Errand> takingAt_;
    std::optional<Errand> current_;
    int64_t keepUntil_ = 0;
    bool arrived_ = false;
    std::optional<int64_t> arrivedAt_;
    int carriedOnArrival_ = 0;
    int coinsOnArrival_ = 0;
    float bestDistance_ = std::numeric_limits<float>::max();
    int64_t stuckSince_ = 0;
    int64_t detourUntil_ = 0;
    glm::vec2 detour_{0};
    bool detourSide_ = false;
    int lastCarried_ = 0;
    int64_t lastGain_ = 0;
};

}  // namespace

std::unique_ptr<Brain> makeSensibleBrain(DriveContext& context, Hand& hand, const PlayOptions& options) {
    return std::make_unique<SensibleBrain>(context, hand, options);
}

}  // namespace drive::play
