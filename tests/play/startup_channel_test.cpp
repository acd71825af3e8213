#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "channel/mgr_sdk.h"
#include "support/game.h"

using namespace harness;

namespace {

std::vector<std::string> commandsOf(const std::vector<std::string>& sent) {
    std::vector<std::string> out;
    for (auto& text : sent) out.push_back(Json::parse(text)["cmd"].get<std::string>());
    return out;
}

bool shows(Game& game, const std::string& screen) {
    for (auto& s : game.probe("screens"))
        if (s["name"] == screen) return true;
    return false;
}

}  // namespace

TEST(StartUpChannel, TheStartUpAsksForTheChannelAndSavesAFlatRecord) {
    Game game;
    game.run(6s);
    auto commands = commandsOf(game.host().sdk()->takeSent());
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(commands[0], "/c/getBaseChannelInfo");
    EXPECT_NE(std::find(commands.begin(), commands.end(), "/c/setVersion"), commands.end());
    EXPECT_TRUE(mgrSdk::isChnResult());
    EXPECT_TRUE(shows(game, "PanelGame"));  // no tap, no prompt: the start-up hands over by itself

    auto file = game.dataFolder() / ".rd" / "record_game731_tmp7";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    auto saved = Json::parse(text.str());
    ASSERT_TRUE(saved.is_object());
    for (auto& [key, value] : saved.items()) EXPECT_TRUE(value.is_string()) << key;
    for (const char* key : {"__version__", "__age__", "__files__"}) EXPECT_TRUE(saved.contains(key)) << key;
}

TEST(StartUpChannel, ASilentChannelInfoHoldsTheStartUpUntilItsReplyComes) {
    Game game{Channel{}.set("silent", Json::array({"/c/setVersion"}))};
    game.run(6s);
    EXPECT_FALSE(mgrSdk::isChnResult());
    EXPECT_FALSE(shows(game, "PanelGame"));
    game.host().sdk()->deliver(R"({"cmd":"/c/channelInfoResult","data":{"rcfInfo":"{}"}})");
    game.run(4s);
    EXPECT_TRUE(mgrSdk::isChnResult());
    EXPECT_TRUE(shows(game, "PanelGame"));
}
