/*
 * Adds up scaled time on a 16 ms loop and shows it as the fill's width. startTimeProgress resets
 * the run and doTimerHandle adds to it; it ends either full, with the callback, or through
 * stopTimeProgress, without it. Times are in milliseconds.
 */
#include "buildings/production/timed_bar.h"

#include <algorithm>

#include "buildings/base/building_clock.h"
#include "platform/core/record_impl.h"
#include "stage/game/mgr_game.h"

COMPONENT_FIELDS(progressHorObjectScript, fillObject)

void progressHorObjectScript::awake() { setProgressValue(0); }

void progressHorObjectScript::setProgressValue(float value) {
    _progressValue = std::clamp(value, 0.0f, 100.0f);
    if (fillObject) fillObject->setLocalScale({_progressValue / 100.0f, 1, 1});
}

void progressHorObjectScript::setTimerProgressSpeedScale(float scale) {
    _timerProgressSpeedScale = scale;
    lastClickPlayerMakeSpeedTime = buildings::nowMs();
}

void progressHorObjectScript::startTimeProgress(float duration, std::function<void()> callback) {
    bTimeProgress = true;
    setProgressValue(0);
    startTime = buildings::nowMs();
    dur = duration;
    passedDur = 0;
    timeProgressCallback = std::move(callback);
    // A speed-up left from the last run ends here, so each run starts at 1.
    setTimerProgressSpeedScale(DEFAULT_TIMER_PROGRESS_SPEED_SCALE);
    startTimer();
}

void progressHorObjectScript::stopTimeProgress() {
    if (!bTimeProgress) return;
    bTimeProgress = false;
    timeProgressCallback = nullptr;
    stopTimer();
}

void progressHorObjectScript::startTimer() {
    // A restart replaces the old loop, so two never add time to the same run.
    stopTimer();
    TimerDataStruct data;
    data.dur = kTickMs;
    data.caller = object();
    platform::Ref<progressHorObjectScript> self(this);
    data.timerCall = [self] {
        if (self) self->doTimerHandle();
    };
    currTimerUid = mgrGame::addTimerLoopCall(std::move(data));
}

void progressHorObjectScript::stopTimer() {
    if (!currTimerUid.empty()) mgrGame::stopTimerLoop(currTimerUid);
    currTimerUid.clear();
}

void progressHorObjectScript::doTimerHandle() {
    if (!bTimeProgress) return;
    // A duration of 0 or less skips the sum and completes on the first tick.
    if (dur > 0) {
        const int64_t now = buildings::nowMs();
        const auto elapsed = static_cast<float>(now - startTime);
        // Moved on with each tick, so a change of scale touches only the time since the last one,
        // not what has been added already.
        startTime = now;
        float scale = _timerProgressSpeedScale;
        if (scale != DEFAULT_TIMER_PROGRESS_SPEED_SCALE &&
            static_cast<float>(now - lastClickPlayerMakeSpeedTime) > REVERT_TIMER_PROGRESS_SPEED_SCALE_DUR) {
            _timerProgressSpeedScale = DEFAULT_TIMER_PROGRESS_SPEED_SCALE;
            scale = DEFAULT_TIMER_PROGRESS_SPEED_SCALE;
        }
        // With dur 6000 and one tap at the start, the first second adds about 3000 and the other
        // 3000 takes 3 s, about 4 s in all.
        passedDur += scale * elapsed;
        if (passedDur < dur) {
            setProgressValue(passedDur / dur * 100.0f);
            return;
        }
    }
    setProgressValue(100);
    // The callback may start the next run, so it is taken out and the run marked over first.
    auto done = std::move(timeProgressCallback);
    timeProgressCallback = nullptr;
    bTimeProgress = false;
    if (done) done();
}
