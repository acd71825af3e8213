// The thoughtful player: it follows the guide's pointer through the guided start, then keeps the
// restaurant going. Each tenth of a second it looks, picks the most pressing errand and walks to the place
// where that errand is done, where it stands still (areas serve a player only while the stick is let go).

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
#include "characters/player_script.h"
#include "drive/drive_context.h"
#include "drive/play/brains.h"
#include "drive/play/dialogs.h"
#include "drive/play/eyes.h"
#include "drive/play/guide_phase.h"
#include "drive/play/hand.h"
#include "host/game_host.h"
#include "platform/core/engine.h"

namespace drive::play {

namespace {

constexpr int kThinkFrames = 6;        // a decision every tenth of a second
constexpr float kArrived = 0.45f;      // how close to a place's centre the player stops
constexpr int kStuckFrames = 60;       // a second without getting closer
constexpr int kDetourFrames = 24;      // then a sidestep this long
constexpr int kKeepTakingFrames = 45;  // at a pick-up, wait this long for the next item
constexpr float kNoProgress = 0.15f;   // units gained over kStuckFrames that count as stuck

struct Errand {
    glm::vec2 at{0};
    const char* why = "";
};

class SensibleBrain : public Brain {
public:
    SensibleBrain(DriveContext& context, Hand& hand, const PlayOptions& options)
        : context_(context), hand_(hand), options_(options), dialogs_(context, hand, options.ads) {}

    void act() override {
        eyes_.look();
        if (!eyes_.player() || dialogs_.answer()) return think();
        if (guide_.act()) return;
        auto errand = choose();
        if (errand)
            go(*errand);
        else
            hand_.letGo();
        think();
    }

private:
    void think() { context_.runFrames(kThinkFrames); }
    int64_t frame() const { return static_cast<int64_t>(context_.engine().frameCount()); }

    std::optional<Errand> choose() {
        if (auto* box = eyes_.coinBox()) return Errand{Eyes::ground(*box), "the coin box"};
        if (auto errand = keepTaking()) return errand;
        takingAt_.reset();
        if (eyes_.carrying() > 0) return deliver();
        if (auto errand = collect()) return errand;
        if (auto errand = fetchForTables()) return errand;
        if (auto errand = supplyKitchen()) return errand;
        if (auto errand = cook()) return errand;
        return std::nullopt;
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
        return Errand{*takingAt_, "a pick-up still serving"};
    }

    /// Where the carried food is wanted: a table whose guests still need it, a stove or station that takes
    /// it, else the bin.
    std::optional<Errand> deliver() {
        int food = eyes_.topCarried();
        auto food_text = std::to_string(food);
        std::optional<Errand> best;
        float nearest = std::numeric_limits<float>::max();
        auto consider = [&](glm::vec2 at, const char* why) {
            float d = glm::distance(at, eyes_.playerAt());
            if (d < nearest) nearest = d, best = Errand{at, why};
        };
        for (auto& view : eyes_.buildings()) {
            auto* building = view.building.tryGet();
            if (!building || view.drops.empty()) continue;
            bool wanted =
                view.type == BUILDING_TYPE::EAT ? building->isBuildingCustomerNeedLeftFoodId(food) : view.takes == food;
            if (!wanted) continue;
            for (auto& drop : view.drops)
                if (drop && drop->getValidDropHolder(food_text)) consider(Eyes::ground(*drop), "where it is wanted");
        }
        if (best) return best;
        for (auto& bin : eyes_.trashCans())
            if (bin) consider(Eyes::ground(*bin), "the bin");
        return best;
    }

    /// Coins lying beside a building.
    std::optional<Errand> collect() {
        std::optional<Errand> best;
        float nearest = std::numeric_limits<float>::max();
        for (auto& view : eyes_.buildings()) {
            auto* building = view.building.tryGet();
            if (!building || !view.coinPad || building->getUnreceiveQianCount() == 0) continue;
            auto at = Eyes::ground(*view.coinPad);
            float d = glm::distance(at, eyes_.playerAt());
            if (d < nearest) nearest = d, best = Errand{at, "coins to collect"};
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

    /// Raw food for a stove or station that has none and nobody to bring it.
    std::optional<Errand> supplyKitchen() {
        for (auto& view : eyes_.buildings()) {
            if (view.takes == 0 || view.drops.empty() || view.type == BUILDING_TYPE::MAT_STORE) continue;
            bool hungry = false;
            for (auto& drop : view.drops)
                if (drop && drop->getValidDropHolder(std::to_string(view.takes))) hungry = true;
            if (!hungry || stocked(view)) continue;
            if (auto errand = pickUpOf(view.takes, "raw food for the kitchen")) return errand;
        }
        return std::nullopt;
    }

    /// A stove with raw food on it and no chef at work: the player cooks.
    std::optional<Errand> cook() {
        for (auto& view : eyes_.buildings()) {
            auto* spot = view.cookSpot.tryGet();
            auto stove = platform::refCast<zaotai01Script>(view.building);
            if (!spot || !stove || spot->isChefWorking() || stocked(view)) continue;
            if (!stove->dropHolder1 || stove->dropHolder1->childCount() == 0) continue;
            return Errand{Eyes::ground(*spot), "a stove to cook at"};
        }
        return std::nullopt;
    }

    bool stocked(const BuildingView& view) {
        int ready = 0;
        for (auto& pick : view.pickUps)
            if (pick) ready += Eyes::readyAt(*pick);
        return view.building && ready >= std::max(1, view.building->getStackCount());
    }

    std::optional<Errand> pickUpOf(int food, const char* why) {
        std::optional<Errand> best;
        float nearest = std::numeric_limits<float>::max();
        for (auto& view : eyes_.buildings()) {
            if (view.makes != food) continue;
            for (auto& pick : view.pickUps) {
                if (!pick || Eyes::readyAt(*pick) <= 0) continue;
                auto at = Eyes::ground(*pick);
                float d = glm::distance(at, eyes_.playerAt());
                if (d < nearest) nearest = d, best = Errand{at, why};
            }
        }
        if (best) takingAt_ = best->at;
        return best;
    }

    void go(const Errand& errand) {
        auto at = eyes_.playerAt();
        float distance = glm::distance(at, errand.at);
        if (distance <= kArrived) {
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
            target_ = errand.at;
            bestDistance_ = distance;
            stuckSince_ = frame();
        } else if (frame() - stuckSince_ > kStuckFrames) {
            // Pressed against something: step sideways, alternating sides, then head on again.
            auto ahead = glm::normalize(errand.at - at);
            detour_ = (detourSide_ ? glm::vec2(-ahead.y, ahead.x) : glm::vec2(ahead.y, -ahead.x)) * 3.0f;
            detourSide_ = !detourSide_;
            detourUntil_ = frame() + kDetourFrames;
            stuckSince_ = frame() + kDetourFrames;
            bestDistance_ = std::numeric_limits<float>::max();
        }
        hand_.steer(at, errand.at);
    }

    DriveContext& context_;
    Hand& hand_;
    PlayOptions options_;
    Eyes eyes_;
    Dialogs dialogs_;
    GuidePhase guide_{context_, hand_, eyes_};
    std::optional<glm::vec2> target_;
    std::optional<glm::vec2> takingAt_;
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
