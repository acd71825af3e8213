#pragma once
// moneyUnlockAreaScript: the pad on which the player buys a building. Hidden until its conditions hold
// (a prerequisite pad's building unlocked, a reputation level, a finished guide step), it then comes into
// view, loads its building as a see-through ghost, and takes the player's coins while the player stands
// still on it. Paid in full (or granted by an event) it vanishes, the ghost becomes the building, and the
// building is given its id. What was paid is saved as it is paid, so a half-paid pad keeps its progress.

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildings/unlock/unlock_cadence.h"
#include "framework/core/event_listener.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace db_d {
struct building_db;
}
namespace platform {
class Collider;
namespace render {
class Material;
class MeshRenderer;
}  // namespace render
namespace tween {
class Tween;
}
}  // namespace platform
class playerScript;
class ProgressUnlockScript;

/// What the ghost look changed on one element of the building: a renderer's own material, or a solid
/// collider's trigger flag. The models here have rigid parts only, so there are no skinned renderers.
struct TMP_unlock_building_material {
    platform::Ref<platform::render::MeshRenderer> meshRender;
    std::shared_ptr<platform::render::Material> materials;  // the renderer's material before the ghost
    platform::Ref<platform::Collider> boxCollider;
    bool bBoxColliderIsTrigger = false;
};

class moneyUnlockAreaScript : public platform::Component, public IEventListener {
public:
    COMPONENT(moneyUnlockAreaScript)

    static constexpr float kGhostAlpha = 0.3f;
    static constexpr float kAppearSeconds = 0.5f;
    static constexpr float kCameraGuideDelay = 0.5f;
    static constexpr float kHitScale = 1.3f;
    static constexpr float kHitScaleSeconds = 0.04f;
    static constexpr float kFireworkSeconds = 2;
    static constexpr float kCoinFlightSeconds = 0.3f;
    static constexpr float kCoinJumpPower = 1.2f;
    static constexpr float kCoinStartHeight = 2.2f;
    static constexpr int64_t kTickMs = 16;
    static inline const glm::vec3 kHiddenOffset{-1000, -10, 0};

    bool isListenerValid() override { return !destroyed(); }
    void start() override;
    void onDestroy() override;
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;

    /// Unlocks once paid in full, or at once when forced; below the cost it shows what is missing.
    void tryUnlockBuilding(bool force);
    /// Turns the loaded ghost into the working building once the pad is unlocked.
    void tryInitBuildingObjectDataComponent();
    bool isUnlocked() const { return bUnlockedBuilding; }
    bool isShown() const { return bCanShowUnlockArea; }

    // Authored fields.
    int requireStageGuideStep = 0;
    int requireMinRepId = 0;
    platform::Ref<platform::GameObject> preUnlockAreaObject;  // the prerequisite pad
    platform::Ref<platform::GameObject> numberHolder;         // carries the missing-coins number
    int buildingId = 0;
    bool bCameraGuide = false;

    // Run-time state.
    platform::Ref<platform::GameObject> buildingObject;
    int costedMoneyNum = 0;
    platform::Ref<platform::tween::Tween> costSeq;
    UnlockCadence cadence;  // hitStartTime, lastHandleHitTime, currHandleHitGap
    platform::Ref<playerScript> hitedPlayerScript;
    bool bUnlockedBuilding = false;
    const db_d::building_db* buildingData = nullptr;
    bool bCanShowUnlockArea = false;
    glm::vec3 originPos{0};
    bool bStartLoadingBuildingObject = false;
    std::optional<std::vector<TMP_unlock_building_material>> buildingWholeObjectMaterils;
    bool bTipedMoneyNotEnough = false;
    std::string currTimerUid;
    platform::Ref<moneyUnlockAreaScript> preUnlockAreaScript;

private:
    bool conditionsHold();
    void checkShowUnlockArea();
    void showUnlockArea();
    void tryStartLoadingBuildingObject();
    void onBuildingLoaded(const platform::ObjectTemplate& prefab);
    void applyGhostLook();
    void restoreLook();
    void onHitTick();
    void flyCoin();
    void forceUnlock();
    void stopTimer();
    void scaleContainer(float to);
    void showMissing();
    platform::Ref<platform::GameObject> container() const;
    ProgressUnlockScript* ring() const;
};
