#include "drive/play/incidents.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "buildings/ad_pickups/ad_pickups.h"
#include "buildings/table/eat_table.h"
#include "characters/base_role_script.h"
#include "characters/visitors/begger.h"
#include "characters/visitors/mouse.h"
#include "drive/drive_context.h"
#include "drive/play/eyes.h"
#include "drive/play/hand.h"
#include "framework/ui/director.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/node_query.h"
#include "platform/ui/ui_system.h"
#include "screens/panels/main_screen.h"
#include "screens/widgets/hud/custom_hub_event_tip.h"
#include "stage/game/mgr_game.h"
#include "stage/markers/stage_markers.h"
#include "stage/stage_base.h"

namespace drive::play {

namespace {

constexpr int64_t kSecond = 60;                        // frames
constexpr int64_t kTapAgain = 3 * kSecond;             // a tapped tip or alarm answers meanwhile
constexpr int64_t kTipPatience = 20 * kSecond;         // walking towards one alarm at most this long
constexpr int64_t kMousePatience = 25 * kSecond;       // chasing one mouse at most this long
constexpr int64_t kLeaveAlone = 40 * kSecond;          // then it is left alone this long
constexpr int64_t kVisitorGroupAgain = 180 * kSecond;  // the visitor-group offer at most this often
constexpr int64_t kPickUpAgain = 120 * kSecond;        // a video pick-up at most this often
constexpr int64_t kPickUpPatience = 20 * kSecond;      // walking to one at most this long
constexpr float kTipFront = 3;                         // an alarm is tapped from this far in front of it
constexpr float kScreenMargin = 24;                    // pixels kept from the screen's edges

PanelGame* mainScreen() {
    for (auto& ref : Director::panels())
        if (auto* game = dynamic_cast<PanelGame*>(ref.tryGet()); game && game->isLoaded() && game->shown()) return game;
    return nullptr;
}

/// A key for a thing while it lives (its address). Keys are only compared, never ordered, so that the play
/// stays the same from run to run.
std::string keyOf(const char* kind, const platform::GameObject& object) {
    return std::string(kind) + std::to_string(reinterpret_cast<std::uintptr_t>(&object));
}

/// A world alarm that waits for a tap.
struct WorldTip {
    const platform::GameObject* object = nullptr;
    const char* why = "";
};

/// Where a tap reaches this object through the world (the game casts a ray from the camera), with no
/// button of the interface in the way; none when it is off the screen or something stands in front.
std::optional<glm::vec2> tapPointOf(DriveContext& context, const platform::GameObject& object) {
    auto camera = platform::render::Camera::main();
    if (!camera) return std::nullopt;
    auto& engine = context.engine();
    auto& ui = engine.system<platform::ui::UiSystem>();
    auto& physics = engine.system<platform::PhysicsSystem>();
    auto size = glm::vec2(static_cast<float>(engine.screen().width), static_cast<float>(engine.screen().height));
    // The alarm's centre first, then a little above and to either side of it.
    constexpr std::array<glm::vec3, 5> kAround{
        {{0, 0, 0}, {0, 0.35f, 0}, {0.35f, 0, 0}, {-0.35f, 0, 0}, {0, -0.35f, 0}}};
    for (auto offset : kAround) {
        auto at = camera->worldToScreenPoint(object.position() + offset);
        glm::vec2 point{at.x, at.y};
        if (at.z <= 0 || point.x < kScreenMargin || point.y < kScreenMargin || point.x > size.x - kScreenMargin ||
            point.y > size.y - kScreenMargin)
            continue;
        bool covered = false;
        for (auto node = ui.hitTest(point); node && !covered; node = node->parent())
            covered = dynamic_cast<const platform::ui::Button*>(node.tryGet()) != nullptr;
        if (covered) continue;
        auto ray = camera->screenPointToRay(point);
        auto hit =
            physics.raycast(ray.origin, ray.direction, platform::PhysicsSystem::kInfinity, platform::LayerMask::all());
        if (hit && hit->collider && &hit->collider->gameObject() == &object) return point;
    }
    return std::nullopt;
}

}  // namespace

int64_t Incidents::frame() const { return static_cast<int64_t>(context_.engine().frameCount()); }

bool Incidents::restingFrom(const std::string& key) const {
    auto it = leftAlone_.find(key);
    return it != leftAlone_.end() && frame() < it->second;
}

bool Incidents::stillFollowing(const std::string& key, int64_t patience, int64_t pause) {
    if (following_ != key) {
        following_ = key;
        followingSince_ = frame();
    }
    if (frame() - followingSince_ <= patience) return true;
    leftAlone_[key] = frame() + pause;
    following_.clear();
    return false;
}

std::optional<IncidentAim> Incidents::answer(const Eyes& eyes) {
    if (!eyes.player() || !mgrGame::currStageBase()) return std::nullopt;
    if (auto aim = eventTip()) return aim;
    if (auto aim = worldTip(eyes)) return aim;
    if (auto aim = mouse(eyes)) return aim;
    if (ads_)
        if (auto aim = offers(eyes)) return aim;
    following_.clear();
    return std::nullopt;
}

std::optional<IncidentAim> Incidents::eventTip() {
    if (frame() - tappedEventAt_ < kTapAgain) return std::nullopt;
    auto* screen = mainScreen();
    if (!screen) return std::nullopt;
    auto& ui = context_.engine().system<platform::ui::UiSystem>();
    for (auto& tip : {screen->customEventTip1, screen->customEventTip2, screen->customEventTip3}) {
        auto* t = tip.tryGet();
        if (!t || !t->currEventId || t->currEventId->empty() || !platform::ui::checkTap(ui, *t).ok) continue;
        if (!hand_.tap(*t)) continue;
        tappedEventAt_ = frame();
        return IncidentAim{std::nullopt, "a story event"};
    }
    return std::nullopt;
}

std::optional<IncidentAim> Incidents::worldTip(const Eyes& eyes) {
    auto& scene = context_.engine().scene();
    std::vector<WorldTip> tips;
    for (auto& marker : scene.findAll<drunknessEventColliderScript>()) {
        auto table = marker->gameObject().getComponentInParent<table3Script>();
        if (table && !table->drunkCustomerList.empty() && !table->bHandleDrunkness)
            tips.push_back({&marker->gameObject(), "a drunk customer"});
    }
    for (auto& marker : scene.findAll<evictionEventColliderScript>()) {
        auto beggar = marker->gameObject().getComponentInParent<baseBeggerPlayerScript>();
        if (beggar && beggar->targetBuilding && !beggar->targetBuilding->bHandleBegger)
            tips.push_back({&marker->gameObject(), "a beggar"});
    }
    for (auto& marker : scene.findAll<tiredEventColliderScript>())
        if (marker->gameObject().getComponentInParent<baseRoleScript>())
            tips.push_back({&marker->gameObject(), "a tired helper"});

    const WorldTip* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (auto& tip : tips) {
        if (restingFrom(keyOf("tip", *tip.object))) continue;
        auto at = tip.object->position();
        float d = glm::distance(glm::vec2(at.x, at.z), eyes.playerAt());
        if (d < best) best = d, nearest = &tip;
    }
    if (!nearest) return std::nullopt;
    if (auto point = tapPointOf(context_, *nearest->object)) {
        hand_.tapAt(*point);
        leftAlone_[keyOf("tip", *nearest->object)] = frame() + kTapAgain;
        return IncidentAim{std::nullopt, nearest->why};
    }
    if (!stillFollowing(keyOf("tip", *nearest->object), kTipPatience, kLeaveAlone)) return std::nullopt;
    // The camera looks from the front (towards +z): a few steps in front of the alarm bring it on screen.
    auto at = nearest->object->position();
    return IncidentAim{glm::vec2(at.x, at.z - kTipFront), nearest->why};
}

std::optional<IncidentAim> Incidents::mouse(const Eyes& eyes) {
    auto stage = mgrGame::currStageBase();
    const baseMouseScript* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (auto& ref : stage->showingMouseScriotList) {
        auto* m = ref.tryGet();
        if (!m || m->isCaught() || !m->gameObject().activeInHierarchy()) continue;
        if (restingFrom(keyOf("mouse", m->gameObject()))) continue;
        float d = glm::distance(Eyes::ground(*m), eyes.playerAt());
        if (d < best) best = d, nearest = m;
    }
    if (!nearest || !stillFollowing(keyOf("mouse", nearest->gameObject()), kMousePatience, kLeaveAlone))
        return std::nullopt;
    return IncidentAim{Eyes::ground(*nearest), "a mouse"};
}

std::optional<IncidentAim> Incidents::offers(const Eyes& eyes) {
    if (frame() - tappedOfferAt_ >= kVisitorGroupAgain)
        if (auto* screen = mainScreen(); screen && screen->buttonVisitorGroup) {
            auto& ui = context_.engine().system<platform::ui::UiSystem>();
            if (platform::ui::checkTap(ui, *screen->buttonVisitorGroup).ok && hand_.tap(*screen->buttonVisitorGroup)) {
                tappedOfferAt_ = frame();
                return IncidentAim{std::nullopt, "the visitor-group offer"};
            }
        }
    if (frame() < nextPickUp_) return std::nullopt;
    // The video pick-ups that show now: coins and a ride.
    auto& scene = context_.engine().scene();
    std::vector<const platform::GameObject*> shown;
    for (auto& money : scene.findAll<adMoneyScript>())
        if (money->contentObject && money->contentObject->activeInHierarchy()) shown.push_back(&money->gameObject());
    for (auto& ride : scene.findAll<adDriveScript>())
        if (!ride->isAway() && ride->rootObject && ride->rootObject->activeInHierarchy() && ride->getDriveId() != 0)
            shown.push_back(&ride->gameObject());
    // The pick-up visited has been used (it hid): the next one waits its turn.
    if (!visitingPickUp_.empty()) {
        bool still = false;
        for (auto* object : shown) still = still || keyOf("pick-up", *object) == visitingPickUp_;
        if (!still) {
            visitingPickUp_.clear();
            nextPickUp_ = frame() + kPickUpAgain;
            return std::nullopt;
        }
    }
    const platform::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (auto* object : shown) {
        auto at = object->position();
        float d = glm::distance(glm::vec2(at.x, at.z), eyes.playerAt());
        if (!visitingPickUp_.empty() && keyOf("pick-up", *object) == visitingPickUp_) d = -1;
        if (d < best) best = d, nearest = object;
    }
    if (!nearest) return std::nullopt;
    auto key = keyOf("pick-up", *nearest);
    if (!stillFollowing(key, kPickUpPatience, kPickUpAgain)) {
        visitingPickUp_.clear();
        nextPickUp_ = frame() + kPickUpAgain;
        return std::nullopt;
    }
    visitingPickUp_ = key;
    auto at = nearest->position();
    return IncidentAim{glm::vec2(at.x, at.z), "a video pick-up"};
}

}  // namespace drive::play
