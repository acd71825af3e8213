/*
 * Runs the game's start-up under different channel behaviours and checks how far it gets in each.
 * Two tests build the game inside the test process and read its singletons, screens and saved
 * record directly. The other two steer it with JSON requests through a driver, one of them as a
 * separate program started twice on the same data folder. The expectations follow one path: base
 * modules, the channel's reply, the late managers, then the hand-over from PanelLoading to
 * PanelGame. Time advances through explicit run steps, so each check belongs to the moment reached
 * by the run before it.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "channel/ads/ad_points.h"
#include "channel/debug_switches.h"
#include "channel/mgr_sdk.h"
#include "channel/recording/video_recorder.h"
#include "channel/screens/privacy_tip.h"
#include "drive_game.h"
#include "drive_program.h"
#include "framework/app/main_root.h"
#include "framework/core/event_dispatcher.h"
#include "framework/loading/download_queue.h"
#include "framework/loading/task_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/director.h"
#include "platform/core/missing.h"
#include "screens/panels/main_screen.h"
#include "stage/game/mgr_game.h"
#include "stage/quests.h"
#include "stage/sign_in.h"
#include "stage/staff/back_assistant_manager.h"
#include "stage/staff/chef_manager.h"
#include "stage/staff/front_assistant_manager.h"
#include "stage/story_events.h"
#include "stage/takeaway.h"
#include "stage/tutorial/guide_manager.h"
#include "support/game.h"

using namespace harness;

namespace {

// Keeps the order of sending, so index 0 is the first request. A message that isn't JSON, or has
// no string under "cmd", throws and fails the calling test.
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

/// How many of the managers that the start-up adds once the channel info is in are on the root object.
int managersOnTheRoot() {
    auto& root = Main::Inst()->gameObject();
    int found = 0;
    // Takes whatever getComponent returns and counts it by its truth value, so one lambda serves
    // all the component types.
    auto count = [&](auto present) { found += present ? 1 : 0; };
    count(root.getComponent<mgrSound>());
    count(root.getComponent<mgrDebug>());
    count(root.getComponent<mgrVideoRecorder>());
    count(root.getComponent<mgrGame>());
    count(root.getComponent<mgrGuide>());
    count(root.getComponent<mgrDownload>());
    count(root.getComponent<mgrFrontAssistant>());
    count(root.getComponent<mgrBackAssistant>());
    count(root.getComponent<mgrSign>());
    count(root.getComponent<mgrQuest>());
    count(root.getComponent<mgrChef>());
    count(root.getComponent<mgrEvent>());
    count(root.getComponent<mgrTakeaway>());
    return found;
}
// Must equal the number of count() calls in managersOnTheRoot(). The silent-channel test spells
// out the same managers by name, so a manager added to the start-up needs a change in all three
// places.
constexpr int kLateManagers = 13;

}  // namespace

TEST(StartUpChannel, TheStartUpAsksForTheChannelAndSavesAFlatRecord) {
    Game game;
    game.run(6s);
    auto commands = commandsOf(game.host().sdk()->takeSent());
    // Has to be an ASSERT: with an empty list the test stops here instead of reading commands[0]
    // out of bounds.
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(commands[0], "/c/getBaseChannelInfo");
    // Only the presence of this command is checked, not its position; the channel-info request
    // alone is tied to a place.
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
    // Flat means that even numbers are stored as text, as in "__age__":"4"; a nested object or a
    // bare number fails and names its key.
    for (auto& [key, value] : saved.items()) EXPECT_TRUE(value.is_string()) << key;
    for (const char* key : {"__version__", "__age__", "__files__"}) EXPECT_TRUE(saved.contains(key)) << key;
}

TEST(StartUpChannel, ASilentChannelInfoHoldsTheStartUpUntilItsReplyComes) {
    // Told through the driver, as a tester meets it: the phone side never answers "/c/setVersion" until the
    // tester hands the game the channel-info reply with `reply`.
    play::DriveGame game{"silent-channel", {.channelPatch = R"({"silent":["/c/setVersion"]})"}};
    auto rootComponents = [&] {
        auto objects = game.ask(R"({"do":"scene","name":"GameRoot"})")["objects"];
        // Anything other than exactly one GameRoot gives an empty list, which then fails the
        // module checks below rather than indexing a missing object.
        return objects.size() == 1 ? objects[0]["components"].get<std::vector<std::string>>()
                                   : std::vector<std::string>{};
    };
    auto late = [&] {
        auto components = rootComponents();
        // Takes everything from mgrSound to the end of the component list. While mgrSound is
        // absent, find returns end() and the range is empty, which is what the waiting loop
        // expects. This relies on mgrSound being the first late manager added.
        return std::vector<std::string>(std::find(components.begin(), components.end(), "mgrSound"), components.end());
    };
    game.ask(R"({"do":"run","seconds":6})");
    auto sent = game.ask(R"({"do":"sdk"})")["sent"];
    ASSERT_FALSE(sent.empty());
    // Compares the last message as whole text: the start-up has sent nothing after the request
    // that stays unanswered.
    EXPECT_EQ(sent.back(), R"({"cmd":"/c/setVersion","data":null})") << sent.dump();
    auto base = rootComponents();
    for (const char* module : {"mItem", "mAutoIncreaseItem", "mgrAdv"})
        EXPECT_NE(std::find(base.begin(), base.end(), module), base.end()) << module << " comes before the wait";
    // It holds there as long as the phone side says nothing: the base modules' step has started, at 12 of 15.
    for (int i = 0; i < 4; ++i) {
        // The labels read 6, 21, 36 and 51 s, since each pass ends with a 15 s run. The reply
        // below is therefore given after 66 s of waiting.
        SCOPED_TRACE("after " + std::to_string(6 + 15 * i) + " s");
        // 12 of 15 is 0.8, so the label and the task's own progress must agree on 80%.
        EXPECT_EQ(game.node("PanelLoading", "CC_labelProgress")["text"], "80%");
        EXPECT_FLOAT_EQ(game.ask(R"({"do":"events"})")["task"]["progress"].get<float>(), 12.0f / 15);
        EXPECT_EQ(late(), std::vector<std::string>{});
        EXPECT_EQ(game.screenNames(), std::vector<std::string>{"PanelLoading"});
        game.ask(R"({"do":"run","seconds":15})");
    }
    // rcfInfo holds JSON as a string, "{}", not a nested object.
    game.askFor({{"do", "reply"}, {"text", R"({"cmd":"/c/channelInfoResult","data":{"rcfInfo":"{}"}})"}});
    game.ask(R"({"do":"run","seconds":4})");
    // Equality of the whole list checks the order of adding too, and that no further component
    // follows mgrTakeaway.
    EXPECT_EQ(late(), std::vector<std::string>({"mgrSound", "mgrDebug", "mgrVideoRecorder", "mgrGame", "mgrGuide",
                                                "mgrDownload", "mgrFrontAssistant", "mgrBackAssistant", "mgrSign",
                                                "mgrQuest", "mgrChef", "mgrEvent", "mgrTakeaway"}));
    EXPECT_EQ(game.screenNames(), std::vector<std::string>{"PanelGame"});
    auto stats = game.ask(R"({"do":"stats"})");
    EXPECT_EQ(stats["faults"], Json::array()) << stats.dump();
    EXPECT_EQ(stats["missing"], Json::array()) << stats.dump();
}

TEST(StartUpChannel, AChannelThatAsksForATapWaitsAtOneHundredPercentForIt) {
    // The program itself, told by its --channel file that this channel starts on a tap.
    auto folder = std::filesystem::path(::testing::TempDir()) / ("eatery-tap-" + std::to_string(::getpid()));
    // The process id keeps parallel runs apart; clearing first matters if an id comes round again,
    // because a leftover record would make this no first start.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program is launched with it.
    std::ofstream(folder / "channel.json") << R"({"baseInfo":{"isStartGameByTouch":true}})";
    std::vector<std::string> options{"--channel", (folder / "channel.json").string()};
    auto errors = folder / "stderr";
    auto screens = [](play::DriveProgram& game) {
        std::vector<std::string> names;
        auto reply = game.ask(R"({"do":"screens"})");
        for (auto& screen : reply["screens"]) names.push_back(screen["name"]);
        return names;
    };
    auto node = [](play::DriveProgram& game, const std::string& name) {
        auto nodes = game.ask(R"({"do":"ui","screen":"PanelLoading"})").value("nodes", Json::array());
        // The leading slash makes the whole last path segment match, not just its ending. With no
        // match the result is an empty object, whose fields read as null and fail the comparison
        // instead of throwing.
        for (auto& node : nodes)
            if (node["path"].get<std::string>().ends_with("/" + name)) return node;
        return Json::object();
    };
    {
        // The block ends this program before the next one opens the same data folder.
        play::DriveProgram game(folder / "data", options, errors);
        // A tap while it still loads is no answer yet.
        game.ask(R"({"do":"run","seconds":0.8})");
        ASSERT_EQ(screens(game), std::vector<std::string>{"PanelLoading"});
        auto early = node(game, "CC_labelProgress").value("text", "");
        EXPECT_TRUE(early.ends_with("%") && early != "100%") << early;
        game.ask(R"({"do":"tap","x":288,"y":512})");
        // This run is meant to fail: 30 s at 60 frames a second gives the 1800 frames in the
        // error. Had the early tap been remembered, PanelGame would have opened and "ok" would be
        // true.
        auto waited = game.ask(R"({"do":"run","seconds":30,"until_screen":"PanelGame"})");
        EXPECT_EQ(waited["ok"], false);
        EXPECT_NE(waited.value("error", "").find("was not built within 1800 frames"), std::string::npos)
            << waited.dump();
        EXPECT_EQ(screens(game), std::vector<std::string>{"PanelLoading"});
        EXPECT_EQ(node(game, "CC_labelProgress")["text"], "100%");
        auto hint = node(game, "CC_labelClickTip");
        EXPECT_EQ(hint["shown"], true);
        EXPECT_EQ(hint["text"], "点击屏幕，开始营业");

        auto tap = game.ask(R"({"do":"tap","x":288,"y":512})");
        // Shows that the tap landed on the loading screen, so the changes checked next come from
        // it.
        EXPECT_NE(tap.value("hit", "").find("PanelLoading"), std::string::npos) << tap.dump();
        EXPECT_EQ(node(game, "CC_labelClickTip")["shown"], false);
        EXPECT_EQ(node(game, "cc_componentAnimation")["shown"], true) << "a first start plays the intro";
        EXPECT_EQ(game.ask(R"({"do":"run","seconds":15,"until_screen":"PanelGame"})")["ok"], true);
        // The run before stops once PanelGame is there; the extra second passes before PanelGame
        // is required to be the only screen.
        game.ask(R"({"do":"run","seconds":1})");
        EXPECT_EQ(screens(game), std::vector<std::string>{"PanelGame"});
        auto stats = game.ask(R"({"do":"stats"})");
        EXPECT_EQ(stats["faults"], Json::array());
        EXPECT_EQ(stats["missing"], Json::array());
        EXPECT_EQ(game.quit(), 0) << errors;
    }
    {
        // Started again, it waits for the tap as before, and the tap goes straight to the street.
        play::DriveProgram game(folder / "data", options, errors);
        game.ask(R"({"do":"run","seconds":10})");
        EXPECT_EQ(screens(game), std::vector<std::string>{"PanelLoading"});
        EXPECT_EQ(node(game, "CC_labelClickTip")["shown"], true);
        game.ask(R"({"do":"tap","x":288,"y":512})");
        // No run comes between the tap and this check, unlike the first start, where the intro
        // takes time.
        EXPECT_EQ(screens(game), std::vector<std::string>{"PanelGame"});
        EXPECT_EQ(game.quit(), 0) << errors;
    }
    // Not reached when an ASSERT ends the test early, so the folder with its stderr file then
    // stays behind for inspection.
    std::filesystem::remove_all(folder);
}

TEST(StartUpChannel, ThePrivacyPromptOpensOnlyWhenTheChannelAsksAndNoConsentIsSaved) {
    // A saved record in the same all-strings form the start-up writes, with bAgree "1" as the
    // stored consent.
    const std::string agreed = R"({"__version__":"1","__age__":"4","__files__":"","bAgree":"1"})";
    struct Case {
        int askForConsent;
        bool consentSaved;
        bool prompt;
    };
    // The first case differs from the second only in the saved consent, and from the third only in
    // the switch, so each condition is shown to matter by itself.
    for (auto c : {Case{1, false, true}, Case{1, true, false}, Case{0, false, false}}) {
        SCOPED_TRACE("switch " + std::to_string(c.askForConsent) + (c.consentSaved ? ", consent saved" : ""));
        Save save;
        // The record has to be in place before Save is moved into Game, which starts from it.
        if (c.consentSaved) save.file(".rd/record_game731_tmp7", agreed);
        Game game{std::move(save), Channel{}.set("remote/b_auto_alert_advanced_setting", c.askForConsent)};
        game.run(12s);
        // Loading goes on behind the prompt: the whole task, the late managers and the street.
        ASSERT_TRUE(Director::currentTask());
        EXPECT_EQ(Director::currentTask()->progress(), 1.0f);
        EXPECT_EQ(managersOnTheRoot(), kLateManagers);
        EXPECT_TRUE(shows(game, "PanelGame"));
        bool opened = false;
        // The prompt is recognised by the request to open it, not by a visible screen, so the
        // check also works when that screen can't be built.
        for (auto& message : QZEventDispatcher::takeJournal())
            opened = opened || (message.id == "MSG_OPEN_PANEL" && message.payload == "ui://channel/PanelPrivacyTip");
        EXPECT_EQ(opened, c.prompt);
        // The prompt's own screen is the one thing that may be missing, and only when it was asked for.
        for (auto& missing : platform::missingList())
            EXPECT_TRUE(c.prompt && missing == "screen ui://channel/PanelPrivacyTip") << missing;
        // Layers are compared only if the prompt was really built; otherwise the journal check
        // above is the whole proof.
        if (auto prompt = Director::findPanel<PanelPrivacyTip>(); prompt && prompt->isLoaded()) {
            EXPECT_EQ(prompt->panelLayer, PANEL_LAYER::TOP);
            EXPECT_GT(prompt->panelLayer, Director::findPanel<PanelGame>()->panelLayer) << "the street opens behind it";
        }
        // With no consent saved the field must still be absent after 12 s: opening the prompt
        // doesn't count as agreeing.
        EXPECT_EQ(game.record().value("bAgree", ""), c.consentSaved ? "1" : "");
    }
}
