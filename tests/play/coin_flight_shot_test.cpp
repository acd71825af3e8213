// The first guest's bill on its way to the player: from a fresh save the test player plays the guided start by
// touches until it steps on table 1's coin pad; the frame is drawn while the coins fly, and the bill arrives
// whole. The picture goes to the build folder as guide_coins_flying.png (and over the committed one in
// docs/screens when EATERY_UPDATE_DOCS=1).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "buildings/coins/coin.h"
#include "buildings/table/eat_table.h"
#include "characters/player_script.h"
#include "drive_game.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "support/test_pictures.h"

using namespace play;

namespace {

constexpr int kStartFrames = 60 * 20;
constexpr double kGuideSeconds = 300;
constexpr int kGuestBill = 80;

platform::Ref<table3Script> tableOne() {
    for (auto& table : platform::Engine::current().scene().findAll<table3Script>())
        if (table->_buildingId == 8101) return table;
    return {};
}

/// The coins out of their pile and on the way, and how many of those already hop onto the player.
struct Flight {
    int flying = 0;
    int onPlayer = 0;
};

/// Only the table's own coins count: the pads the player pays at throw coins of their own.
Flight lookAtTheCoins(const platform::Ref<table3Script>& table) {
    Flight seen;
    auto& scene = platform::Engine::current().scene();
    auto player = scene.findFirst<playerScript>();
    for (auto& coin : scene.findAll<QianScript>()) {
        auto& body = coin->gameObject();
        if (!table || coin->targetBuildingScript != table) continue;
        if (!body.activeInHierarchy() || !coinInFlight(body)) continue;
        ++seen.flying;
        if (player && body.parent() == player->object()) ++seen.onPlayer;
    }
    return seen;
}

int creditedSinceLastLook(DriveGame& game) {
    int sum = 0;
    auto events = game.ask(R"({"do":"events"})");
    for (auto& message : events["sent"])
        if (message["id"] == "MSG_MAIN_ROLE_RECEIVE_MONEY") sum += std::stoi(message["payload"].get<std::string>());
    return sum;
}

}  // namespace

TEST(CoinFlight, TheFirstGuestsBillFliesFromTableOneToThePlayerAndArrivesWhole) {
    DriveGame game("coin-flight", DriveSettings{.channelPatch = {}, .seed = 9});
    game.askFor({{"do", "run"}, {"frames", kStartFrames}, {"until_screen", "PanelGame"}});
    // Played in short stretches until table 1 has had its guest and coins are out of its pile. The player may
    // stand on the pad as the bill is laid, so the pile can go the moment it lands: its coins' flight is watched.
    bool served = false, flying = false;
    for (double played = 0; played < kGuideSeconds && !flying;) {
        const double stretch = served ? 0.1 : 0.5;
        auto reply = game.askFor({{"do", "play"}, {"seconds", stretch}, {"until", "guide"}});
        played += stretch;
        ASSERT_FALSE(reply.value("reached", false)) << "the guided start ended before the bill was seen";
        auto table = tableOne();
        if (!served) creditedSinceLastLook(game);  // forget the box's coins
        served = served || (table && !table->customerObjectList.empty());
        flying = served && lookAtTheCoins(table).flying > 0;
    }
    ASSERT_TRUE(flying);

    // The coins scatter beside the pad for 0.8 s, then hop onto the player in 0.3 s.
    game.askFor({{"do", "run"}, {"seconds", 0.85}});
    auto seen = lookAtTheCoins(tableOne());
    EXPECT_GT(seen.flying, 0);
    EXPECT_GT(seen.onPlayer, 0);
    auto file = test_support::testPicture("guide_coins_flying.png");
    auto reply = game.askFor({{"do", "shot"}, {"file", file}});
    if (reply.value("ok", false)) test_support::refreshDocsPicture(file, "screens/guide_coins_flying.png");
    std::cout << "coins flying: " << file << "\n";

    game.askFor({{"do", "run"}, {"seconds", 2}});
    EXPECT_EQ(lookAtTheCoins(tableOne()).flying, 0);
    EXPECT_EQ(creditedSinceLastLook(game), kGuestBill);
}
