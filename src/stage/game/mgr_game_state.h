#pragma once
// The static state of mgrGame, shared by its .cpp files. It belongs to the running engine, so every run
// starts from the initial values below.

#include <map>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "stage/game/mgr_game.h"

namespace db_d {
struct deco_template_db;
}

struct MgrGameState {
    mgrGame::SaveInfo record;

    // The millisecond timer loop.
    platform::OrderedMap<std::string, TimerDataStruct> timerLoopCallDict;
    platform::OrderedMap<std::string, TimerDataStruct> waitAddTimerLoopCallDict;
    std::vector<std::string> willRemoveTimerUidList;
    int timerLoopCallUniId = 0;
    int64_t tempNowTime = 0;
    int tmpWillRemoveCurrCount = 0;

    // Decorations, by type text, each sorted by level.
    platform::OrderedMap<std::string, std::vector<const db_d::deco_template_db*>> decoType2LevelDatasDict;

    // Sounds.
    int carrySoundPlayedIndex = 0, dropSoundPlayedIndex = 0, costMoneySoundPlayedIndex = 0;
    int64_t lastPlayCarrySoundTime = 0, lastPlayDropSoundTime = 0, lastPlayCostMoneySoundTime = 0;
    int64_t lastPlayMouseSoundTime = 0;

    platform::OrderedMap<std::string, int> buildingType2ExistCustomerCountDict;
    platform::OrderedMap<std::string, int64_t> autoShowGotSomethingUiTimeDict;

    int64_t lastAutoAlertLimitLessStackTime = 0;
    int64_t lastPopLuckMoneyTime = 0;
    int64_t beginTime = 0;
    glm::vec3 cameraOriginPos{0};
    float customCameraAppendDistanceRatio = 0;
    glm::quat mainCameraLookRot{1, 0, 0, 0};
    platform::Ref<stageBase> currStageBase;
};

MgrGameState& gameState();
