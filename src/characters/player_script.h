#pragma once
// playerScript: the player's character. The stage moves it from the joystick and tells it to run or stand;
// the areas move food between its head stack and the buildings. It chooses the run and idle animations
// that fit its ride and load, mounts and dismounts rides and skins, shows its own timed bar and the word
// bubble of the opening.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "characters/base_role_script.h"

class progressHorObjectScript;

class playerScript : public baseRoleScript {
public:
    COMPONENT(playerScript)

    static constexpr float kWordTipShowSeconds = 0.3f;
    static constexpr float kWordTipHideSeconds = 0.1f;
    static constexpr int64_t kProgressFacingMs = 16;
    static constexpr float kMountSettleSeconds = 0.016f;

    // Authored.
    platform::Ref<platform::GameObject> realBodyObject;
    platform::Ref<platform::GameObject> wordGuideTipObject;
    platform::Ref<progressHorObjectScript> progressScript;
    platform::Ref<platform::GameObject> speedMakeEffectObject;
    // Run-time state.
    platform::Ref<platform::GameObject> driveObject;
    int32_t driveToolId = 0;
    platform::Ref<platform::GameObject> skinObject;
    int32_t skinId = 0;
    bool bRunning = false;
    bool bCarrying = false;
    std::string currProgressTimerUid;

    void awake() override;
    void start() override;
    int getMaxCarryCount() override;

    // Animations.
    void doPlayRun();
    void doPlayIdle();
    void playRun(bool carrying);
    void playIdle(bool carrying);
    void adaptAni();

    // Rides and skins.
    void addDriveTool(int id);
    void removeDriveTool(int driveId, bool bDisableAdaptAni);
    void tryHideDriveTools();
    void tryShowDriveTools();
    void cleanDriveId() { driveToolId = 0; }
    void addSkin(int id);
    void removeSkin(int id);
    void cleanSkinId() { skinId = 0; }

    // The timed bar over the head.
    void startProgress(int64_t dur, std::function<void()> callback);
    void stopProgress();

    // The word bubble of the opening.
    void showWordTip(std::function<void()> callback);
    void hideWordTip(std::function<void()> callback);

private:
    void playChosen(bool run);
    void mountDriveBody(platform::Ref<platform::GameObject> body, int id);
    void mountSkinBody(platform::Ref<platform::GameObject> body, int id);
    void placeCarryMountDefault();

    // Each load of a ride or skin body carries the token that was current when it was asked for; a body
    // that arrives after a later mount, removal or load is stale and goes to its own pool instead.
    uint64_t driveLoadToken_ = 0;
    uint64_t skinLoadToken_ = 0;
    // The ids the attached bodies were mounted with: a body always goes back to its own pool.
    int32_t driveObjectId_ = 0;
    int32_t skinObjectId_ = 0;
};
