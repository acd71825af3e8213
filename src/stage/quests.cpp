/*
 * Answers each quest question with a fixed value and ignores the id, so tryReward, which needs a
 * reached and unrewarded quest, gives false; awake's instance is the sole state.
 */
#include "stage/quests.h"

#include "platform/core/engine.h"

namespace {
platform::RunLocal<platform::Ref<mgrQuest>> instance;
}  // namespace

void mgrQuest::awake() { *instance = platform::Ref<mgrQuest>(this); }

platform::Ref<mgrQuest> mgrQuest::Inst() { return *instance; }

bool mgrQuest::containCanRewardQuest() { return false; }

int mgrQuest::getCompletedCount(const std::string&) { return 0; }

bool mgrQuest::isArrivedCount(const std::string&) { return false; }

bool mgrQuest::isRewarded(const std::string&) { return false; }

bool mgrQuest::tryReward(const std::string& questId, bool) { return isArrivedCount(questId) && !isRewarded(questId); }
