#pragma once
// mgrEvent: the random story events. It decides when an event comes and which one (by time, by the player
// picking up food, or after a change of reputation), keeps at most three waiting for the player, lets each
// expire 180 s after it came, and remembers how every finished event was decided, since later events may
// require an earlier one and a particular choice in it. The record is saved under "mgrEvent"; its times are
// wall-clock seconds.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/event_listener.h"
#include "platform/core/ordered_map.h"
#include "platform/core/record.h"
#include "platform/scene/game_object.h"

namespace db_d {
struct bbq_event_db;
}

/// The values of bbq_event_db.triggerType.
struct EVENT_TRIGGER_TYPE {
    static constexpr int TIME_GAP = 0;
    static constexpr int CARRY = 1;
    static constexpr int REP_CHANGED = 2;
};

/// An event waiting for the player.
struct RandomEventInfo {
    std::string eventId;
    int64_t startTime = 0;  // wall-clock seconds, when it came
    RECORD(RandomEventInfo)
};

/// A finished event and the choice it was finished with (choice N is stored as N + 1).
struct CompleteEventInfo {
    std::string eventId;
    int64_t completeTime = 0;  // wall-clock seconds
    int32_t choiceIndex = 0;
    RECORD(CompleteEventInfo)
};

class mgrEvent : public platform::Component, public IEventListener {
public:
    struct SaveInfo {
        std::vector<RandomEventInfo> waitingRandomEventInfoList;  // oldest first
        platform::OrderedMap<std::string, CompleteEventInfo> completedEventDict;
        RECORD(SaveInfo)
    };

    static constexpr int MAX_EVENT_SHOW_COUNT = 3;
    static constexpr int64_t PER_ADD_TIME_GAP_EVENT_TIME_GAP_SEC = 120;
    static constexpr int64_t PER_TIME_GAP_EVENT_STANDBY_TIME_SEC = 180;
    static constexpr int64_t PER_ADD_CARRY_EVENT_TIME_GAP_SEC = 60;
    static constexpr int64_t kLoopMs = 1000;
    static constexpr const char* kSaveKey = "mgrEvent";

    void awake() override;
    void start() override;
    bool isListenerValid() override { return !destroyed(); }
    static platform::Ref<mgrEvent> Inst();

    static SaveInfo& currSaveInfo();
    static void loadRecord();
    static void saveRecord();

    /// The one-second job: the time trigger, then the expiry.
    static void timerCallLoop();
    static void tryAddEvent(int trigger = EVENT_TRIGGER_TYPE::TIME_GAP);
    static void onMsgPlayerCarryFood();
    static void tryRemoveExpriedEvent();

    static bool isRandomEventFulled();
    /// The events of that trigger that may come now, in table order.
    static std::vector<const db_d::bbq_event_db*> getValidEventList(int trigger);
    /// Makes the event wait; the caller has tested the limit.
    static void addRandomEvent(const std::string& eventId);
    static void removeRandomEvent(const std::string& eventId);
    /// Records the finished event (replacing an earlier record of it) and drops it from the waiting list.
    static void completeEvent(const CompleteEventInfo& info);

    static std::vector<RandomEventInfo>& getRandomEventInfoList();
    static const RandomEventInfo* getExistRandomEventInfo(const std::string& eventId);
    static bool isExistRandomEvent(const std::string& eventId);
    /// True for 0, else whether the event has a completion record.
    static bool isCompletedEvent(int eventId);
    static const CompleteEventInfo* getEventCompleteInfo(int eventId);

    /// When the two triggers last tried; both start at 0 in every run.
    static int64_t& lastCheckTimeGapEventTime();
    static int64_t& lastCheckCarryEventTime();

private:
    static bool qualifies(const db_d::bbq_event_db& row, int trigger, int reputation);
    static bool hasFreeStove();
    static void addOneOf(int trigger);
};
