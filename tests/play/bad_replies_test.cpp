// What a broken phone side may answer during the start-up: nothing it sends can crash the game or hold the
// start-up for good, so long as the reply the start-up waits for comes.

#include <gtest/gtest.h>

#include "drive_game.h"

TEST(BadReplies, AMistypedChannelFieldKeepsItsDefaultAndTheStartUpGoesOn) {
    play::DriveGame game{"mistyped-channel", {.channelPatch = R"({"silent":["/c/setVersion"]})"}};
    game.ask(R"({"do":"run","seconds":6})");
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // A reply nested far too deep, and one of the right command whose fields have the wrong shapes.
    game.askFor({{"do", "reply"}, {"text", R"({"cmd":"/c/channelInfoResult","data":)" + deep + "}"}});
    game.ask(R"({"do":"run","frames":2})");
    EXPECT_EQ(game.screenNames(), std::vector<std::string>{"PanelLoading"});
    game.askFor({{"do", "reply"},
                 {"text", R"({"cmd":"/c/channelInfoResult","data":{"rcfInfo":"{}","uuid":7,"isAbout":"yes",)"
                          R"("appName":"街边烧烤"}})"}});
    game.ask(R"({"do":"run","seconds":4})");
    EXPECT_EQ(game.screenNames(), std::vector<std::string>{"PanelGame"});
    auto stats = game.ask(R"({"do":"stats"})");
    EXPECT_EQ(stats["faults"], platform::Json::array()) << stats.dump();
}

TEST(BadSaves, EverySectionOfTheSaveNestedFarTooDeepStartsTheGameWithThatSectionNew) {
    // Each module keeps its own JSON text under its own key; each is outside input all the same.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    platform::Json record = {{"__version__", "1"}, {"__age__", "3"}, {"__files__", ""}};
    for (const char* key : {"mgrGame", "items_data", "mgrSign", "mgrTakeaway", "mgrEvent", "mgrChef",
                            "mgrFrontAssistant", "mgrBackAssistant", "KEY_ADV_DATA", "key_statistics"})
        record[key] = deep;
    play::DriveGame game{"deep-sections",
                         {.channelPatch = "", .width = 576, .height = 1024, .seed = 7, .save = record.dump()}};
    game.ask(R"({"do":"run","seconds":12})");
    EXPECT_EQ(game.screenNames(), std::vector<std::string>{"PanelGame"});
    auto stats = game.ask(R"({"do":"stats"})");
    EXPECT_EQ(stats["faults"], platform::Json::array()) << stats.dump();
}
