// Buying and supplying in the whole game, through the driver's own words: a pad paid down by a player standing on
// it, the same pad after the program was killed half-way, the goods cart's rounds and the beer machine's fills,
// and the takeaway window's income from a served courier to the coins it is collected into.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "buildings/unlock/money_unlock_area.h"
#include "drive_game.h"
#include "drive_program.h"
#include "platform/core/engine.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "support/returning_player.h"
#include "support/test_pictures.h"

namespace fs = std::filesystem;
using platform::Json;
using play::DriveGame;
using play::DriveProgram;
using play::DriveSettings;

namespace {

constexpr double kFrameMs = 1000.0 / 60;

/// A save of a player past the guided start who owns these buildings, coins and reputation.
std::string saveOwning(const std::vector<int>& buildings, int coins, int reputation) {
    return returning_player::saveText(
        {.buildings = buildings, .coins = coins, .reputation = reputation, .guideStepsRecorded = true});
}

// The guided start's four buildings: the next pad of the chain is the second table's, 120 coins in 30 payments of 4.
const std::vector<int> kGuidedStart = {8101, 8102, 8103, 8106};
constexpr int kSecondTableCost = 120;
const glm::vec3 kSecondTablePad{5, 0, 3};

int coinsIn(const Json& record) {
    return Json::parse(record["items_data"].get<std::string>())["2"]["amount"].get<int>();
}
int paidIn(const Json& record, const std::string& building) {
    auto game = Json::parse(record["mgrGame"].get<std::string>());
    return game["unlockBuildingId2CostedMoneyDict"].value(building, 0);
}

template <class Game>
Json record(Game& game) {
    return game.ask(R"({"do":"record"})")["record"];
}
template <class Game>
int frameOf(Game& game) {
    Json reply = game.ask(R"({"do":"run","frames":1})");
    return reply["frame"].get<int>();
}

/// The scene objects whose path starts with this prefix, of one component kind.
std::vector<Json> objectsUnder(DriveGame& game, const std::string& component, const std::string& prefix) {
    std::vector<Json> found;
    auto reply = game.askFor({{"do", "scene"}, {"component", component}});
    for (auto& object : reply["objects"])
        if (object["path"].get<std::string>().starts_with(prefix)) found.push_back(object);
    return found;
}
glm::vec3 positionOf(const Json& object) {
    auto& p = object["position"];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}
Json padObject(DriveGame& game, const std::string& building) {
    auto objects = game.askFor({{"do", "scene"}, {"name", "pad_" + building}})["objects"];
    return objects.empty() ? Json::object() : objects[0];
}
/// The look of the building standing on a pad, read from the game running in this process: the shader of each
/// of its shown renderers, and whether its navigation obstacle is on.
struct BuildingLook {
    std::vector<std::string> shaders;
    bool obstacleOn = false;
};
BuildingLook lookOf(int building) {
    BuildingLook look;
    for (auto& pad : platform::Engine::current().scene().findAll<moneyUnlockAreaScript>(true)) {
        if (pad->buildingId != building || !pad->buildingObject) continue;
        for (auto& renderer : pad->buildingObject->getComponentsInChildren<platform::render::MeshRenderer>())
            look.shaders.push_back(renderer->sharedMaterial() ? renderer->sharedMaterial()->shader() : "");
        if (auto obstacle = pad->buildingObject->getComponent<platform::NavObstacle>())
            look.obstacleOn = obstacle->enabled();
    }
    return look;
}
std::vector<Json> eventsNamed(DriveGame& game, const std::string& id) {
    std::vector<Json> found;
    auto reply = game.ask(R"({"do":"events"})");
    for (auto& event : reply["sent"])
        if (event["id"] == id) found.push_back(event);
    return found;
}

void touch(DriveGame& game, const char* phase, double x, double y) {
    game.askFor({{"do", "touch"}, {"phase", phase}, {"x", x}, {"y", y}});
}

/// Draws the frame into the build folder's pictures, and over the committed one in docs/screens when asked to.
template <class Game>
void shot(Game& game, const std::string& name) {
    auto file = test_support::testPicture(name + ".png");
    auto reply = game.ask(Json{{"do", "shot"}, {"file", file}}.dump());
    if (reply.value("ok", false)) test_support::refreshDocsPicture(file, "screens/" + name + ".png");
}

/// Whether the player's capsule (radius 0.4) overlaps a pad's 2.5-unit trigger square.
bool onPad(glm::vec3 player, glm::vec3 pad) {
    float dx = std::max(0.0f, std::abs(player.x - pad.x) - 1.25f);
    float dz = std::max(0.0f, std::abs(player.z - pad.z) - 1.25f);
    return dx * dx + dz * dz < 0.4f * 0.4f;
}

}  // namespace

// A payment is seen as the frame on which the coins drop. The pad's 16 ms timer runs on the game-state loop's
// ticks and is seen at a frame, so a gap seen in frames may run up to two frames past the written one.
TEST(PadsInPlay, StandingStillPaysThePadOnItsCadenceTheGhostTurnsRealAndTheNextPadOfTheChainComesUp) {
    DriveGame game{
        "pad-cadence",
        DriveSettings{
            .channelPatch = {}, .width = 576, .height = 1024, .seed = 7, .save = saveOwning(kGuidedStart, 500, 50)}};
    game.ask(R"({"do":"run","seconds":30,"until_screen":"PanelGame"})");
    game.ask(R"({"do":"run","seconds":3})");
    auto ghost = lookOf(8104);
    EXPECT_FALSE(ghost.shaders.empty());
    EXPECT_EQ(std::count(ghost.shaders.begin(), ghost.shaders.end(), "Ghost/Transparent"), std::ssize(ghost.shaders))
        << "the table stands on its pad as a ghost";
    EXPECT_FALSE(ghost.obstacleOn) << "a ghost does not block the way";
    EXPECT_NEAR(positionOf(padObject(game, "8105")).x, -1010, 0.01) << "the boss desk's pad waits out of sight";

    // Up the screen the player runs at 30 degrees; it starts four units short of the pad on that line.
    const glm::vec3 along{0.5f, 0, 0.8660254f};
    auto start = kSecondTablePad - 4.0f * along;
    game.askFor({{"do", "walk"}, {"x", start.x}, {"z", start.z}});
    game.ask(R"({"do":"run","seconds":0.5})");
    game.ask(R"({"do":"events"})");
    touch(game, "down", 288, 760);
    touch(game, "move", 288, 700);
    int enteredFrame = -1, frame = 0;
    for (int i = 0; i < 120; ++i) {
        frame = frameOf(game);
        auto player = positionOf(game.ask(R"({"do":"scene","component":"playerScript"})")["objects"][0]);
        if (enteredFrame < 0 && onPad(player, kSecondTablePad)) enteredFrame = frame;
        if (glm::length(player - kSecondTablePad) < 0.3f) break;
    }
    touch(game, "up", 288, 700);
    ASSERT_GE(enteredFrame, 0) << "the player never reached the pad";

    std::vector<int> paymentFrames;
    int coins = 500;
    while (coins > 500 - kSecondTableCost && frame < enteredFrame + 600) {
        frame = frameOf(game);
        auto now = record(game);
        int held = coinsIn(now);
        if (held < coins) {
            EXPECT_EQ(coins - held, 4) << "payment " << paymentFrames.size() + 1 << " is a thirtieth of 120";
            paymentFrames.push_back(frame);
            coins = held;
            EXPECT_EQ(paidIn(now, "8104"), 500 - held) << "each payment is saved as it is made";
            if (paymentFrames.size() == 15) shot(game, "pad_paying");  // half paid: the ghost and a half ring
        }
    }
    ASSERT_EQ(paymentFrames.size(), 30u);
    double first = (paymentFrames[0] - enteredFrame) * kFrameMs;
    EXPECT_GE(first, 650 - kFrameMs) << "the first payment comes 650 ms after stepping on";
    EXPECT_LE(first, 650 + 2 * kFrameMs);
    double lastTen = 0;
    for (std::size_t k = 1; k < paymentFrames.size(); ++k) {
        double written = std::max(50.0, 150.0 - 5.0 * static_cast<double>(k));
        double seen = (paymentFrames[k] - paymentFrames[k - 1]) * kFrameMs;
        EXPECT_GE(seen, written - 1) << "gap " << k;
        EXPECT_LE(seen, written + 2 * kFrameMs + 1) << "gap " << k;
        if (k + 10 >= paymentFrames.size()) lastTen += seen;
    }
    EXPECT_LE(lastTen, 10 * (50 + kFrameMs)) << "the last gaps are 50 ms";

    // Paid in full: the ghost becomes the table, and the chain's next pad comes up with the camera sent to it.
    game.ask(R"({"do":"run","seconds":2})");
    auto real = lookOf(8104);
    EXPECT_EQ(real.shaders.size(), ghost.shaders.size());
    EXPECT_EQ(std::count(real.shaders.begin(), real.shaders.end(), "Ghost/Transparent"), 0) << "the table is real";
    EXPECT_TRUE(real.obstacleOn);
    auto next = padObject(game, "8105");
    EXPECT_NEAR(positionOf(next).x, -10, 0.01);
    auto moves = eventsNamed(game, "FORCE_CAMERA_MOVE_TO_TARGET");
    EXPECT_EQ(moves.size(), 1u);
    auto saved = record(game);
    EXPECT_EQ(coinsIn(saved), 500 - kSecondTableCost);
    EXPECT_TRUE(Json::parse(saved["mgrGame"].get<std::string>())["unlockedBuildingIdDict"].value("8104", false));
    auto stats = game.ask(R"({"do":"stats"})");
    EXPECT_EQ(stats["faults"], Json::array());
}

// The record reaches the save file at most once a second, checked every half second: a kill loses at most the
// payments of the last second and a half, and never coins without their payment or a payment without its coins.
TEST(PadsInPlay, KilledOutrightHalfWayThePadStartsAgainFromWhatWasSavedAndIsPaidToTheEnd) {
    ::signal(SIGPIPE, SIG_IGN);
    auto data = fs::path(::testing::TempDir()) / ("eatery-pad-kill-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data / ".rd");
    std::ofstream(data / ".rd" / "record_game731_tmp7", std::ios::binary) << saveOwning(kGuidedStart, 500, 50);
    auto errors = data.parent_path() / (data.filename().string() + ".stderr");
    const std::string startUp = R"({"do":"run","seconds":30,"until_screen":"PanelGame"})";

    std::map<int, int> paidAtFrame;  // what the running game had paid, frame by frame
    int killedAt = 0;
    {
        DriveProgram game(data, {"--seed", "3"}, errors);
        ASSERT_EQ(game.ask(startUp).value("ok", false), true);
        game.ask(R"({"do":"run","seconds":3})");
        ASSERT_EQ(game.ask(Json{{"do", "walk"}, {"x", kSecondTablePad.x}, {"z", kSecondTablePad.z}}.dump())
                      .value("ok", false),
                  true);
        int paid = 0;
        while (paid < kSecondTableCost / 2) {
            killedAt = frameOf(game);
            paid = paidIn(record(game), "8104");
            paidAtFrame[killedAt] = paid;
        }
        game.kill();
    }
    int paidAtKill = paidAtFrame.rbegin()->second;
    int paidSecondAndHalfBefore = 0;
    for (auto& [frame, paid] : paidAtFrame)
        if (frame <= killedAt - 90) paidSecondAndHalfBefore = paid;
    ASSERT_LT(paidAtKill, kSecondTableCost);

    DriveProgram game(data, {"--seed", "4"}, errors);
    ASSERT_EQ(game.ask(startUp).value("ok", false), true);
    auto restarted = record(game);
    int paid = paidIn(restarted, "8104");
    EXPECT_LE(paid, paidAtKill);
    EXPECT_GE(paid, paidSecondAndHalfBefore) << "more than the last 1.5 s of payments was lost";
    EXPECT_GT(paid, 0);
    EXPECT_EQ(coinsIn(restarted) + paid, 500) << "the coins and the paid sum are saved together";

    // Standing on it again pays only what is still missing.
    game.ask(R"({"do":"run","seconds":3})");
    game.ask(Json{{"do", "walk"}, {"x", kSecondTablePad.x}, {"z", kSecondTablePad.z}}.dump());
    game.ask(R"({"do":"run","seconds":6})");
    auto done = record(game);
    EXPECT_EQ(coinsIn(done), 500 - kSecondTableCost);
    EXPECT_EQ(paidIn(done, "8104"), kSecondTableCost);
    EXPECT_EQ(game.quit(), 0);
    fs::remove_all(data);
    fs::remove(errors);
}

namespace {
/// How many carried foods lie under each holder whose path starts with the prefix, by the holder's path.
std::map<std::string, int> stockUnder(DriveGame& game, const std::string& prefix) {
    std::map<std::string, int> stock;
    for (auto& item : objectsUnder(game, "carryFoodObjectScript", prefix)) {
        auto path = item["path"].get<std::string>();
        ++stock[path.substr(0, path.rfind('/'))];
    }
    return stock;
}
int total(const std::map<std::string, int>& stock) {
    int sum = 0;
    for (auto& [holder, count] : stock) sum += count;
    return sum;
}
}  // namespace

// Two freezers open at reputation level 3, whose row sends 6 raw items a store every 6 s into stores of 10.
TEST(SupplyInPlay, TheCartStocksEveryOpenStoreWithRoomAndDrivesHomeWhileTheBeerMachineFillsItsFiveSlots) {
    DriveGame game{"supply",
                   DriveSettings{.channelPatch = {},
                                 .width = 576,
                                 .height = 1024,
                                 .seed = 7,
                                 .save = saveOwning({8101, 8102, 8103, 8106, 8104, 8105, 8107, 8108}, 0, 110)}};
    game.ask(R"({"do":"run","seconds":30,"until_screen":"PanelGame"})");
    const glm::vec3 home{36, 0, 22};
    struct Store {
        std::string building;
        float x;
        std::vector<int> stock;  // at each sample
        float nearest = 1e9f;    // the cart's closest distance along the lane while the stock rose
    };
    std::vector<Store> stores = {{"8103", -9, {}}, {"8108", -2, {}}};
    std::vector<int> beer, beerRises;
    std::vector<glm::vec3> cart;
    bool pictured = false;
    for (int sample = 0; sample < 160; ++sample) {  // 40 s, every quarter of a second
        // Once the beer machine is full and the first trip is over, the player goes to watch the second one.
        if (sample == 52) game.ask(R"({"do":"walk","x":-4,"z":14})");
        game.ask(R"({"do":"run","frames":15})");
        cart.push_back(positionOf(objectsUnder(game, "storeGoodsCarScript", "")[0]));
        for (auto& store : stores) {
            int now = total(stockUnder(game, "stage01/buildings/pad_" + store.building + "/"));
            if (!store.stock.empty() && now > store.stock.back())
                store.nearest = std::min(store.nearest, std::abs(cart.back().x - store.x));
            store.stock.push_back(now);
        }
        if (!pictured && stores[1].stock.back() > 6) {
            shot(game, "cart_at_store");
            pictured = true;
        }
        int glasses = total(stockUnder(game, "stage01/buildings/pad_8106/"));
        if (!beer.empty() && glasses > beer.back()) beerRises.push_back(sample);
        beer.push_back(glasses);
    }

    // A first trip brings 6 to each, a second tops each up to 10; then nothing has room and the cart stays home.
    for (auto& store : stores) {
        SCOPED_TRACE(store.building);
        EXPECT_EQ(std::count(store.stock.begin(), store.stock.end(), 6) > 0, true) << "the first trip brings 6";
        EXPECT_EQ(store.stock.back(), 10);
        EXPECT_LT(store.nearest, 1.5f) << "it was stocked by the cart standing at it";
    }
    auto atHome = [&](glm::vec3 at) { return glm::length(at - home) < 0.5f; };
    int trips = 0;
    for (std::size_t i = 1; i < cart.size(); ++i)
        if (atHome(cart[i - 1]) && !atHome(cart[i])) ++trips;
    EXPECT_EQ(trips, 2);
    for (std::size_t i = cart.size() - 48; i < cart.size(); ++i)
        EXPECT_TRUE(atHome(cart[i])) << "the last 12 s, twice the gap between trips, the cart stays parked";

    // One glass every 2 s into the first empty slot, five in all.
    EXPECT_EQ(beer.back(), 5);
    EXPECT_EQ(*std::max_element(beer.begin(), beer.end()), 5);
    for (std::size_t k = 1; k < beerRises.size(); ++k) {
        int quarters = beerRises[k] - beerRises[k - 1];
        EXPECT_GE(quarters, 7) << "glass " << k + 1;
        EXPECT_LE(quarters, 9) << "glass " << k + 1;
    }
    auto stats = game.ask(R"({"do":"stats"})");
    EXPECT_EQ(stats["faults"], Json::array());
}

namespace {
int pendingIncome(const Json& record) {
    if (!record.contains("mgrTakeaway")) return 0;
    return Json::parse(record["mgrTakeaway"].get<std::string>()).value("unreceivedMoney", 0);
}
std::string labelText(DriveGame& game, const std::string& name) {
    return game.node("PanelTakeawayDialog", name).value("text", "");
}
void openTakeawayScreen(DriveGame& game) {
    game.ask(R"({"do":"tap","screen":"PanelGame","node":"cc_buttonTakeaway"})");
    game.ask(R"({"do":"run","seconds":3,"until_screen":"PanelTakeawayDialog"})");
    game.ask(R"({"do":"run","seconds":0.5})");
}
}  // namespace

// A west-wing save whose only food is the beer machine's, so every courier orders beer: the player carries glasses
// from the machine to the window and the window hands them over.
TEST(TakeawayInPlay, ACourierServedByThePlayerEarnsIncomeThatTheScreenShowsKeepsOverARestartAndPaysOnce) {
    DriveGame game{
        "takeaway",
        DriveSettings{
            .channelPatch = {}, .width = 576, .height = 1024, .seed = 7, .save = saveOwning({8106, 8134}, 0, 1175)}};
    game.ask(R"({"do":"run","seconds":30,"until_screen":"PanelGame"})");
    game.ask(R"({"do":"run","seconds":10})");
    int income = 0;
    for (int round = 0; round < 5 && income == 0; ++round) {
        game.ask(R"({"do":"walk","x":10,"z":3.4,"seconds":20})");
        game.ask(R"({"do":"run","seconds":3})");
        game.ask(R"({"do":"walk","x":-37.8,"z":4,"seconds":20})");
        game.ask(R"({"do":"run","seconds":8})");
        income = pendingIncome(record(game));
    }
    ASSERT_GT(income, 0) << "no courier was served";
    auto takeaway = Json::parse(record(game)["mgrTakeaway"].get<std::string>());
    EXPECT_GE(takeaway["completedOrderCount"].get<int>(), 1);

    // Walk off so that nothing more is handed over, then read the income on the screen the HUD opens.
    game.ask(R"({"do":"walk","x":-20,"z":-2,"seconds":20})");
    game.ask(R"({"do":"run","seconds":3})");
    income = pendingIncome(record(game));
    openTakeawayScreen(game);
    EXPECT_EQ(labelText(game, "cc_labelUnreceivedIncome"), std::to_string(income));
    game.ask(R"({"do":"tap","screen":"PanelTakeawayDialog","node":"cc_buttonClose"})");

    game.restart();
    game.ask(R"({"do":"run","seconds":30,"until_screen":"PanelGame"})");
    game.ask(R"({"do":"run","seconds":3})");
    EXPECT_EQ(pendingIncome(record(game)), income) << "the pending income survives a restart";
    int coins = coinsIn(record(game));
    openTakeawayScreen(game);
    EXPECT_EQ(labelText(game, "cc_labelUnreceivedIncome"), std::to_string(income));
    shot(game, "takeaway_screen");
    game.ask(R"({"do":"tap","screen":"PanelTakeawayDialog","node":"cc_buttonReward"})");
    game.ask(R"({"do":"run","seconds":1})");
    EXPECT_EQ(coinsIn(record(game)), coins + income);
    EXPECT_EQ(pendingIncome(record(game)), 0);
    EXPECT_EQ(game.node("PanelTakeawayDialog", "cc_groupBtns").value("shown", true), false)
        << "nothing left to collect";
    game.ask(R"({"do":"tap","screen":"PanelTakeawayDialog","node":"cc_buttonReward"})", true);
    game.ask(R"({"do":"run","seconds":1})");
    EXPECT_EQ(coinsIn(record(game)), coins + income) << "collected once";

    game.restart();
    game.ask(R"({"do":"run","seconds":30,"until_screen":"PanelGame"})");
    game.ask(R"({"do":"run","seconds":2})");
    EXPECT_EQ(coinsIn(record(game)), coins + income);
    EXPECT_EQ(pendingIncome(record(game)), 0);
}
