#pragma once
// mgrQuest: the quests: counters of the player's carries, drops and coin collections, and the rewards taken,
// kept for good. Its counting is not built yet: every quest reads as not started and nothing can be
// claimed, so the quest screen and the main screen's badge stay quiet.

#include <string>

#include "platform/scene/game_object.h"

class mgrQuest : public platform::Component {
public:
    void awake() override;
    static platform::Ref<mgrQuest> Inst();

    /// Some quest is reached and its reward not yet taken.
    static bool containCanRewardQuest();
    /// The quest's progress, capped at its target.
    static int getCompletedCount(const std::string& questId);
    /// The progress has reached the target.
    static bool isArrivedCount(const std::string& questId);
    static bool isRewarded(const std::string& questId);
    /// Pays a reached quest's reward once, doubled after its video; false when not reached or taken already.
    static bool tryReward(const std::string& questId, bool bDouble);
};
