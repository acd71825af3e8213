// The 0.03 s loop that runs the stage's millisecond timers, on the run clock (a wall clock set back or forward
// neither freezes nor hurries them). Registrations, stops and self-stops made while
// the loop walks only touch the waiting table or the removal list, so the running table never changes
// under the walk.

#include <algorithm>

#include "framework/core/tools.h"
#include "stage/game/mgr_game.h"
#include "stage/game/mgr_game_state.h"

namespace {
constexpr int64_t kMinPeriodMs = 16;
}

std::string mgrGame::addTimerLoopCall(TimerDataStruct data) {
    auto& s = gameState();
    ++s.timerLoopCallUniId;
    data.uId = std::to_string(s.timerLoopCallUniId);
    data.dur = std::max(kMinPeriodMs, data.dur);
    std::string id = data.uId;
    s.waitAddTimerLoopCallDict.set(id, std::move(data));
    return id;
}

void mgrGame::stopTimerLoop(const std::string& uId) {
    auto& s = gameState();
    if (uId.empty()) return;
    // A timer stopped before it joined is dropped from the waiting table too, so it never starts.
    s.waitAddTimerLoopCallDict.erase(uId);
    auto& list = s.willRemoveTimerUidList;
    if (std::find(list.begin(), list.end(), uId) == list.end()) list.push_back(uId);
}

std::size_t mgrGame::runningTimerLoopCount() { return gameState().timerLoopCallDict.size(); }

void mgrGame::onCustomTimerLoopCall() {
    auto& s = gameState();
    if (!s.willRemoveTimerUidList.empty()) {
        s.tmpWillRemoveCurrCount = static_cast<int>(s.willRemoveTimerUidList.size());
        for (auto it = s.willRemoveTimerUidList.rbegin(); it != s.willRemoveTimerUidList.rend(); ++it)
            s.timerLoopCallDict.erase(*it);
        s.willRemoveTimerUidList.clear();
    }
    if (!s.waitAddTimerLoopCallDict.empty()) {
        for (auto& [id, t] : s.waitAddTimerLoopCallDict) s.timerLoopCallDict.set(id, t);
        s.waitAddTimerLoopCallDict.clear();
    }
    s.tempNowTime = Tools::runMillisecond();
    for (auto& [id, t] : s.timerLoopCallDict) {
        if (!t.caller) {
            stopTimerLoop(id);
            continue;
        }
        if (s.tempNowTime < t.nextExecTime) continue;
        t.nextExecTime = s.tempNowTime + t.dur;
        // A throw ends the tick here; the timer's next run has already moved on.
        if (t.timerCall) t.timerCall();
    }
}
