/*
 * Makes a save of a fully opened and staffed restaurant by running a real game without a player.
 * It steps the game to its main screen, marks the guides as done, then pays for and opens each
 * building and hires staff through the game's own managers. The order matters: the stoves must be
 * open and counted before the chefs are hired, because their number limits the chefs. Frames are
 * run between the steps so that the game can react to each change, and a game that exits during
 * those frames ends the work with an exception.
 */
#include "full_restaurant.h"

#include <algorithm>
#include <stdexcept>

#include "buildings/base/building_types.h"
#include "framework/data/db.h"
#include "framework/ui/director.h"
#include "host/game_host.h"
#include "platform/core/engine.h"
#include "screens/panels/main_screen.h"
#include "stage/game/mgr_game.h"
#include "stage/items/item_ids.h"
#include "stage/items/item_store.h"
#include "stage/staff/back_assistant_manager.h"
#include "stage/staff/chef_manager.h"
#include "stage/staff/front_assistant_manager.h"

namespace fs = std::filesystem;

namespace floor_bench {

namespace {

// An upper limit, not a fixed wait: the loop that uses it stops as soon as the main screen has
// loaded.
constexpr int kMainScreenFrames = 60 * 60;
constexpr int kUnlockFrames = 30;  // half a second after each opening, as a player would pay the next pad
constexpr int kSettleFrames = 60 * 5;
constexpr int kSpareCoins = 20000;
constexpr int kFrontRole = 3;  // role_db.roleType of the front-hall staff

// The panel may not exist yet in the early frames, so a null result counts as not loaded.
bool mainScreenLoaded() {
    auto screen = Director::findPanel<PanelGame>();
    return screen && screen->isLoaded();
}

void run(host::GameHost& game, int frames) {
    for (int i = 0; i < frames && !game.exited(); ++i) game.step();
    if (game.exited()) throw std::runtime_error("the game exited while the full restaurant was being made");
}

// Hires until the cap is reached or a hire is refused. A refusal is not an error: with a cap of 3
// and the third call refused, the result is 2.
int hireAll(int roleId, bool (*hire)(int, bool, bool), int cap) {
    int hired = 0;
    while (hired < cap && hire(roleId, true, false)) ++hired;
    return hired;
}

}  // namespace

FullRestaurant makeFullRestaurant(const fs::path& data, const fs::path& content, uint64_t seed) {
    // Checked before the game is created, so a folder that already has a save is left as it was.
    if (fs::exists(data / ".rd")) throw std::runtime_error(data.string() + " already holds a save");
    host::GameOptions options;
    options.dataFolder = data;
    options.contentFolder = content;
    options.seed = seed;
    host::GameHost game(options);
    game.start();
    game.engine().log().setEcho(false);
    for (int i = 0; i < kMainScreenFrames && !mainScreenLoaded(); ++i) game.step();
    if (!mainScreenLoaded()) throw std::runtime_error("the main screen did not load");

    // The opening and the guided start, as a player leaves them.
    mgrGame::markShowStartAni();
    mgrGame::markFirstGuidePlayer();
    for (auto& [id, row] : db::get_stage_guide_db_map()) mgrGame::markCompletedStageGuideId(std::stoi(id));
    mgrGame::currSaveInfo().bAllStageGuideCompleted = true;
    mgrGame::currSaveInfo().currStageGuidingId = 0;
    mgrGame::saveRecord();

    // Every pad of the chain paid in full, in the table's order, which is the chain's.
    FullRestaurant made;
    int stoves = 0;
    for (auto& [id, row] : db::get_building_db_map()) {
        int building = std::stoi(id);
        // Buildings that are open from the start are neither paid for nor opened again, but the
        // count below includes them.
        if (building <= 0 || mgrGame::isUnlockedBuildingId(building)) continue;
        mgrGame::markBuildingCameraWordGuide(id);
        // Adds only what is still owed: a cost of 500 with 200 already paid adds 300.
        mgrGame::addUnlockBuildingCostedMoney(building,
                                              row.costMoney - mgrGame::getUnlockBuildingCostedMoney(building));
        mgrGame::markUnlockedBuildingId(building);
        run(game, kUnlockFrames);
    }
    // A separate pass over the final state, so that the stove total is complete before it limits
    // the chefs.
    for (auto& [id, row] : db::get_building_db_map()) {
        if (!mgrGame::isUnlockedBuildingId(std::stoi(id))) continue;
        ++made.buildings;
        if (row.buildingType == BUILDING_TYPE::ZAO_TAI) ++stoves;
    }

    // Every kind of staff, as many as may be hired: a chef for each stove, the rest to their caps.
    for (auto& [id, row] : db::get_chef_db_map())
        made.staff += hireAll(std::stoi(id), mgrChef::tryAddChef, std::min(row.maxRecruitCount, stoves));
    for (auto& [id, row] : db::get_assistant_db_map()) {
        // An assistant with no role row is hired as back staff, as is one with any role type other
        // than kFrontRole.
        auto* role = db::get_role_db(id);
        auto hire = role && role->roleType == kFrontRole ? mgrFrontAssistant::tryAddAssistant
                                                         : mgrBackAssistant::tryAddAssistant;
        made.staff += hireAll(std::stoi(id), hire, row.maxRecruitCount);
    }
    if (auto items = mItem::Inst()) items->addItem(ITEM_ID::COIN, kSpareCoins);
    run(game, kSettleFrames);
    // Read after the settling frames, so the figure is what the game holds then and need not equal
    // kSpareCoins.
    if (auto items = mItem::Inst()) made.coins = items->getItemAmount(ITEM_ID::COIN);
    game.stop();
    return made;
}

}  // namespace floor_bench
