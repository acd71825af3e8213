// Small shared services for the stage, characters and buildings: pool keys, stack geometry, throttled
// pick-up, drop and payment sounds, customer counts and the throttle of the automatic tip dialogs.

#include "channel/mgr_sdk.h"
#include "framework/core/tools.h"
#include "framework/data/db.h"
#include "framework/sound/sound_manager.h"
#include "stage/game/mgr_game.h"
#include "stage/game/mgr_game_state.h"

namespace {
// Keeps the stage's pool names and feedback consistent: callers build their keys here, so the code
// that stores an object and the code that fetches it agree on the text. The carry, drop and
// payment sounds share one routine that advances through a list during quick series, with an index
// and a time stamp for each sound in the shared game state. The tip dialog throttle is split in
// two: callers first ask whether a dialog may appear and then mark that it did.
const std::array<const char*, 10> kCarrySounds = {"10001", "10002", "10003", "10004", "10005",
                                                  "10006", "10007", "10008", "10009", "10010"};
// The carry list in reverse, so a series of drops runs through the same sounds backwards.
const std::array<const char*, 10> kDropSounds = {"10010", "10009", "10008", "10007", "10006",
                                                 "10005", "10004", "10003", "10002", "10001"};
// With a single entry the index stays at 0, and the sequence serves only to limit how often the
// sound plays.
const std::array<const char*, 1> kCostMoneySounds = {"10054"};
constexpr int64_t kStampAheadMs = 10;

std::optional<std::string> keyed(const char* prefix, int id) {
    // Id 0 means no object and gives no key, so callers must test the result. Otherwise food 12
    // becomes "foodId12".
    if (id == 0) return std::nullopt;
    return std::string(prefix) + std::to_string(id);
}
std::optional<std::string> keyed(const char* prefix, const std::string& id) {
    if (id.empty()) return std::nullopt;
    return std::string(prefix) + id;
}

// One step of a throttled sound sequence: a quick series walks the list and stays on its last entry.
template <std::size_t N>
void playSequence(const std::array<const char*, N>& list, int& index, int64_t& stamp) {
    int64_t now = Tools::runMillisecond();
    int64_t gap = now - stamp;
    // The stamp lies 10 ms ahead of the last sound. After a sound at 1000 the stamp is 1010: a
    // call at 1010 is silent, calls from 1011 to 1209 move to the next entry, and from 1210 the
    // list starts over.
    if (gap < 1) return;
    if (gap < mgrGame::MAX_SOUND_TOGTHER_GAP) {
        if (index < static_cast<int>(N) - 1) ++index;
    } else {
        index = 0;
    }
    mgrSound::playSoundById(list[static_cast<std::size_t>(index)]);
    // Vibration follows the sound, so a call dropped by the throttle does not vibrate either.
    mgrGame::vibrate();
    stamp = now + kStampAheadMs;
}
}  // namespace

std::optional<std::string> mgrGame::getFoodObjectPoolKey(int foodId) { return keyed("foodId", foodId); }
// Carried food has its own prefix, which keeps it in a different pool from the plain food object
// with the same id.
std::optional<std::string> mgrGame::getCarryObjectPoolKey(int foodId) { return keyed("carryFoodObject", foodId); }
std::optional<std::string> mgrGame::getDriveObjectPoolKey(int driveId) { return keyed("driveId", driveId); }
std::optional<std::string> mgrGame::getSkinObjectPoolKey(int skinId) { return keyed("skinId", skinId); }
std::optional<std::string> mgrGame::getCustomerObjectPoolKey(const std::string& roleId) {
    return keyed("customerId", roleId);
}
std::optional<std::string> mgrGame::getDecoObjectPoolKey(const std::string& decoId) { return keyed("decoId", decoId); }
std::string mgrGame::getTrainCustomerObject() { return "customerId_train_customer"; }
std::string mgrGame::getStageEffectObject(const std::string& name) { return "state_effect_object_" + name; }
std::string mgrGame::getMouseObjectPoolKey() { return "_mouseObject"; }

float mgrGame::getNewCarryObjectPosY(const std::vector<float>& heights, float nextCarryHeight) {
    // Positions are item centres, so the first item sits half its height above the holder's
    // origin.
    if (heights.empty()) return nextCarryHeight / 2;
    float c = heights[0] / 2;
    // Moves from centre to centre by half of both heights. For heights 0.2 and 0.4 and a next item
    // of 0.2, c goes from 0.1 to 0.4 and the result is 0.7, which is the full stack of 0.6 plus
    // half the new item.
    for (std::size_t i = 1; i < heights.size(); ++i) c += (heights[i - 1] + heights[i]) / 2;
    return c + (heights.back() + nextCarryHeight) / 2;
}

void mgrGame::playCarrySound() {
    auto& s = gameState();
    playSequence(kCarrySounds, s.carrySoundPlayedIndex, s.lastPlayCarrySoundTime);
}
void mgrGame::playDropSound() {
    auto& s = gameState();
    playSequence(kDropSounds, s.dropSoundPlayedIndex, s.lastPlayDropSoundTime);
}
void mgrGame::playCostMoneySound() {
    auto& s = gameState();
    playSequence(kCostMoneySounds, s.costMoneySoundPlayedIndex, s.lastPlayCostMoneySoundTime);
}

void mgrGame::playMouseSoundTime() {
    auto& s = gameState();
    int64_t now = Tools::runMillisecond();
    if (now - s.lastPlayMouseSoundTime < 1) return;
    mgrSound::playSoundById("10059");
    // The stamp is set 100 ms ahead, so the next sound can play 101 ms after this one at the
    // earliest.
    s.lastPlayMouseSoundTime = now + 100;
}

void mgrGame::vibrate() {
    if (getVibrateEnable()) mgrSdk::vibrate("short", std::string("light"));
}

int mgrGame::getExistCustomerCountByBuildingType(int buildingType) {
    auto* v = gameState().buildingType2ExistCustomerCountDict.find(std::to_string(buildingType));
    return v ? *v : 0;
}

bool mgrGame::canAutoShowGotSomethingUiTime(int type) {
    auto& gaps = db::rcf_db().auto_show_got_something_ui_gap;
    // A type without an entry in the configured gaps never shows its dialog.
    if (type < 0 || static_cast<int>(gaps.size()) < type + 1) return false;
    auto& stamps = gameState().autoShowGotSomethingUiTimeDict;
    auto key = std::to_string(type);
    int64_t now = Tools::runSecond();
    auto* stamp = stamps.find(key);
    if (!stamp) {
        // The first question only starts the clock, so no dialog appears before one full gap has
        // passed in this run.
        stamps.set(key, now);
        return false;
    }
    // The gap must be exceeded: with a gap of 60 and a stamp of 100, 160 is refused and 161
    // allowed. The stamp is not renewed here, so the answer stays true until
    // markAutoShowGotSomethingUiTime is called.
    return now - *stamp > gaps[static_cast<std::size_t>(type)];
}

void mgrGame::markAutoShowGotSomethingUiTime(int type) {
    gameState().autoShowGotSomethingUiTimeDict.set(std::to_string(type), Tools::runSecond());
}

// Returns a reference to the shared state, so assigning to the result changes the current stage
// for every caller.
platform::Ref<stageBase>& mgrGame::currStageBase() { return gameState().currStageBase; }

void mgrGame::setCustomCameraAppendDistanceRatio(float ratio) { gameState().customCameraAppendDistanceRatio = ratio; }
float mgrGame::getCustomCameraAppendDistanceRatio() { return gameState().customCameraAppendDistanceRatio; }
