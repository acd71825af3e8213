#pragma once
// progressHorObjectScript: a horizontal bar that fills over a given time and then calls back once. A tap
// can make it run faster for a while (the stove's speed-up); the scale falls back to 1 a second after it
// was last set. Used by the stove, the rest chair and the player's own bar.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

class progressHorObjectScript : public platform::Component {
public:
    COMPONENT(progressHorObjectScript)

    static constexpr float DEFAULT_TIMER_PROGRESS_SPEED_SCALE = 1;
    static constexpr float REVERT_TIMER_PROGRESS_SPEED_SCALE_DUR = 1000;  // ms
    static constexpr int64_t kTickMs = 16;

    void awake() override;

    /// Runs the bar from empty to full over dur ms (scaled time), then calls back once.
    void startTimeProgress(float dur, std::function<void()> callback);
    /// Ends a run without its callback.
    void stopTimeProgress();
    bool isTimeProgressing() const { return bTimeProgress; }
    void startTimer();
    void stopTimer();
    void doTimerHandle();

    float progressValue() const { return _progressValue; }
    void setProgressValue(float value);
    float timerProgressSpeedScale() const { return _timerProgressSpeedScale; }
    /// Also stamps the time, so the scale holds for the next second.
    void setTimerProgressSpeedScale(float scale);

    // Authored fields.
    platform::Ref<platform::GameObject> fillObject;  // scaled on x from 0 to 1

    // Run-time state.
    float _progressValue = 0;  // 0 to 100
    int64_t startTime = 0;     // ms, at the last tick
    float dur = 0;             // ms
    float passedDur = 0;       // ms of scaled time
    float lastCalculatePassedDurTime = 0;
    std::string currTimerUid;
    bool bTimeProgress = false;
    std::function<void()> timeProgressCallback;
    float _timerProgressSpeedScale = DEFAULT_TIMER_PROGRESS_SPEED_SCALE;
    int64_t lastClickPlayerMakeSpeedTime = 0;  // ms
};
