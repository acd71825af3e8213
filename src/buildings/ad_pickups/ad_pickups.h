#pragma once
// The pick-ups on the stage that offer a reward for a rewarded video when the player steps onto them: a
// ride to drive (adDriveScript), coins (adMoneyScript), a skin trial (adSkinScript) and unlimited stacking
// (adStackLimitnessScript). Each display component sits on the pick-up; its trigger component sits on a
// child with a trigger collider and finds the display on its nearest ancestor.
//
// With the remote switch b_auto_show_ad_drive at 1 a pick-up asks for its video at once (and shows a small
// video icon); otherwise it pauses the stage and opens its offer, whose button asks. The main screen pays
// the ride, skin and stacking videos; the coin offer pays its own. After use a pick-up hides for a while.

#include <cstdint>
#include <memory>

#include "framework/core/event_listener.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

class Timer;
class playerScript;
namespace platform {
class Collider;
}

namespace ad_pickups {
/// The remote switch is on: pick-ups ask for their video without an offer.
bool autoShow();
/// Turns a pick-up's model about +y: a full turn every kTurnSeconds, without end.
void turn(platform::GameObject& model, double dt);
inline constexpr double kTurnSeconds = 10;
/// Where a used ride pick-up waits out of sight.
inline constexpr float kAwayY = -10;
}  // namespace ad_pickups

class adDriveScript : public platform::Component {
public:
    COMPONENT(adDriveScript)

    static constexpr float kHideSeconds = 30;

    void start() override;
    void update() override;

    /// Used: moved out of sight, and back (and re-rolled) after its pause.
    void onTriggered();
    /// Rolls the ride shown among the rides held and open to the player, then shows it.
    void tryRegenDriveId();
    int getDriveId() const { return driveId; }
    bool isAway() const { return bAway; }

    // Authored fields.
    bool bRandomDrive = true;
    int32_t driveId = 0;
    platform::Ref<platform::GameObject> rootObject;            // shown once a ride is there
    platform::Ref<platform::GameObject> iconAdObject;          // the video icon
    platform::Ref<platform::GameObject> driveContainerObject;  // the turning holder of the ride
    int32_t CHANGE_GAP = 6;                                    // s between re-rolls

    // Run-time state.
    platform::Ref<platform::GameObject> driveObject;  // the ride model shown
    std::shared_ptr<Timer> changeTimer;

private:
    void startChangeTimer();
    void loadDrive();
    void showDrive(platform::Ref<platform::GameObject> model, int id);
    void comeBack();
    void placeUnderHolder();
    bool bAway = false;
    uint64_t loadToken_ = 0;
};

class adMoneyScript : public platform::Component, public IEventListener {
public:
    COMPONENT(adMoneyScript)

    static constexpr float kHideSeconds = 30;

    bool isListenerValid() override { return !destroyed(); }
    void start() override;
    void update() override;
    int getMoneyValue() const { return moneyValue; }

    // Authored fields.
    int32_t moneyValue = 200;                           // not read: the coin offer sets its own amount
    platform::Ref<platform::GameObject> contentObject;  // what hides after use, the trigger with it
    platform::Ref<platform::GameObject> iconAdObject;
    platform::Ref<platform::GameObject> driveObject;  // the turning model

    std::shared_ptr<Timer> showTimer;
};

class adSkinScript : public platform::Component, public IEventListener {
public:
    COMPONENT(adSkinScript)

    bool isListenerValid() override { return !destroyed(); }
    void start() override;
    void onEnable() override;
    int getSkinId() const { return skinId; }

    // Authored fields.
    int32_t skinId = 0;  // a skin_template_db id
    platform::Ref<platform::GameObject> iconAdObject;
    platform::Ref<platform::GameObject> driveObject;
};

class adStackLimitnessScript : public platform::Component, public IEventListener {
public:
    COMPONENT(adStackLimitnessScript)

    static constexpr float kHideSeconds = 60;

    bool isListenerValid() override { return !destroyed(); }
    void start() override;
    void update() override;

    // Authored fields.
    platform::Ref<platform::GameObject> contentObject;
    platform::Ref<platform::GameObject> iconAdObject;
    platform::Ref<platform::GameObject> driveObject;

    std::shared_ptr<Timer> showTimer;
};

// ---- The triggers

class adDriveTriggerAreaScript : public platform::Component {
public:
    COMPONENT(adDriveTriggerAreaScript)
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
    void resetColliderInfo() { bHiting = false; }

    bool bHiting = false;
    platform::Ref<playerScript> hitedPlayerScript;
};

class adMoneyTriggerAreaScript : public platform::Component {
public:
    COMPONENT(adMoneyTriggerAreaScript)
    /// How long the player stands on the coins before the offer opens.
    static constexpr int64_t kStandMs = 1500;
    /// What the coin offer's opener names (the offer reckons its own amount).
    static constexpr int32_t kOfferAmount = 200;

    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
    void resetColliderInfo() { bHiting = false; }

    bool bHiting = false;
    platform::Ref<playerScript> hitedPlayerScript;
};

class adSkinTriggerAreaScript : public platform::Component {
public:
    COMPONENT(adSkinTriggerAreaScript)
    void onTriggerEnter(platform::Collider& other) override;
    void update() override;
    void resetColliderInfo();

    bool bHiting = false;
    int64_t lastHandleHitTime = 0;  // run-clock ms
    int64_t HandleHitGap = 300;     // ms
    bool bHandled = false;
};

class adStackLimitnessTriggerAreaScript : public platform::Component {
public:
    COMPONENT(adStackLimitnessTriggerAreaScript)
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
    void resetColliderInfo() { bHiting = false; }

    bool bHiting = false;
    platform::Ref<playerScript> hitedPlayerScript;
};
