/*
 * Checks the driver's line protocol at two levels: in process, where a Session answers JSON lines
 * for a GameHost, and through the built program with redirected input and output. Tests that call
 * handle() get one reply at a time and stop the game themselves; those that use serve() feed a
 * whole script, and the end of its input quits the game. Small components planted in the scene
 * make frames, random numbers and the quit call visible. A fixed seed and start time make the
 * replies comparable as text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "drive/command.h"
#include "drive/session.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"

namespace fs = std::filesystem;
using platform::Json;

namespace {

fs::path tempFolder(const std::string& name) {
    auto folder = fs::path(::testing::TempDir()) / ("eatery-drive-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Without the fixed seed and start time, the random moves and the clock in the replies would
// differ from run to run.
host::GameOptions driveOptions(const fs::path& data) {
    host::GameOptions options;
    options.dataFolder = data;
    options.contentFolder = EATERY_CONTENT_DIR;
    options.seed = 42;
    options.startTime = "2026-01-05T09:00:00";
    return options;
}

/// Answers each line of a script in a fresh driver session and returns the replies, one a line.
std::string driveScript(const std::string& script, const std::string& folderName) {
    // No stop() is needed here: serve() quits the game when the script ends. The replies are held
    // in a string, so they outlive the game and its folder.
    auto data = tempFolder(folderName);
    host::GameHost game(driveOptions(data));
    game.start();
    drive::Session session(game);
    std::istringstream in(script);
    std::ostringstream out;
    session.serve(in, out);
    fs::remove_all(data);
    return out.str();
}

// Steps back over the final newline, then to the one before it: in "a\nb\n" end is 2 and begin is
// 1, so parsing starts at b. The length may reach past the reply, but only into trailing newlines,
// which the parser skips. A single reply has no earlier newline and starts at 0.
Json lastReply(const std::string& replies) {
    auto end = replies.find_last_not_of('\n');
    auto begin = replies.rfind('\n', end);
    return Json::parse(replies.substr(begin == std::string::npos ? 0 : begin + 1, end + 1));
}

// Draws one random number per frame for x and adds a steady 0.5 to z, so its position depends on
// both the seed and the number of frames run.
struct Mover : platform::Component {
    void update() override {
        auto p = gameObject().position();
        gameObject().setPosition(p + glm::vec3(engine().random().rangeFloat(-1, 1), 0, 0.5f));
    }
};

struct CountsQuits : platform::Component {
    // Static, so the count can be read without holding the component and outlives the game that
    // owned it. Each test that reads it sets it to zero first.
    static inline int quits = 0;
    void onApplicationQuit() override { ++quits; }
};

}  // namespace

TEST(DriveProtocol, ABadLineGetsAnErrorAndTheSessionGoesOn) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Each error is a part of the expected message. The cases go from text that does not parse,
    // through JSON of the wrong shape, to commands with absent, mistyped or out-of-range
    // arguments.
    const Case cases[] = {
        {"garbage", "not a JSON line"},
        {"", "not a JSON line"},
        {"{\"do\":\"run\",", "not a JSON line"},
        {"[1,2]", "one JSON object"},
        {"{\"frames\":1}", "no \"do\""},
        {"{\"do\":7}", "no \"do\""},
        {"{\"do\":\"dance\"}", "unknown command \"dance\""},
        {"{\"do\":\"run\"}", "run: needs \"seconds\" or \"frames\""},
        {"{\"do\":\"run\",\"frames\":1,\"seconds\":1}", "not both"},
        {"{\"do\":\"run\",\"frames\":-1}", "backwards"},
        {"{\"do\":\"run\",\"frames\":1.5}", "whole number"},
        {"{\"do\":\"run\",\"seconds\":\"2\"}", "must be a number"},
        {"{\"do\":\"touch\",\"phase\":\"hover\",\"x\":1,\"y\":1}", "down, move or up"},
        {"{\"do\":\"touch\",\"phase\":\"down\",\"x\":1}", "needs \"y\""},
        {"{\"do\":\"focus\",\"on\":1}", "true or false"},
        {"{\"do\":\"clock\"}", "needs \"shift\""},
        {"{\"do\":\"resize\",\"width\":0,\"height\":1024}", "pixels, 1 to 4096"},
        {"{\"do\":\"resize\",\"width\":576}", "needs \"height\""},
        {"{\"do\":\"scene\"}", "give \"component\" or \"name\""},
    };
    auto data = tempFolder("bad-lines");
    host::GameHost game(driveOptions(data));
    game.start();
    drive::Session session(game);
    for (auto& c : cases) {
        auto reply = Json::parse(session.handle(c.line));
        EXPECT_EQ(reply["ok"], false) << c.line;
        EXPECT_NE(reply.value("error", "").find(c.error), std::string::npos) << c.line << " -> " << reply.dump();
    }
    auto reply = Json::parse(session.handle(R"({"do":"run","frames":2})"));
    EXPECT_EQ(reply["ok"], true);
    EXPECT_EQ(reply["frame"], 2) << "no bad line ran a frame";
    game.stop();
    fs::remove_all(data);
}

TEST(DriveProtocol, TheSameScriptGivesTheSameRepliesByteForByte) {
    // The game here is the bare root plus a component that moves by random numbers, so the replies show the
    // seed, the clock and the frame count; update_ms is wall time and is the one field left out.
    const std::string script = R"({"do":"stats"}
{"do":"run","seconds":0.5}
{"do":"touch","phase":"down","x":100.5,"y":200}
{"do":"touch","phase":"move","x":120,"y":220,"id":0}
{"do":"touch","phase":"up","x":120,"y":220}
{"do":"back"}
{"do":"focus","on":false}
{"do":"focus","on":true}
{"do":"clock","shift":-90061.5}
{"do":"run","frames":7}
{"do":"scene","name":"GameRoot"}
{"do":"stats"}
)";
    // Plays the script on a new game and folder and returns the replies as one text. It calls
    // handle() line by line instead of serve(), since it has to edit replies and look into the
    // scene between commands.
    auto once = [&](const std::string& name) {
        auto data = tempFolder(name);
        host::GameHost game(driveOptions(data));
        game.start();
        // The walker has to exist before the first command, so that both runs draw their random
        // numbers from frame one.
        game.engine().scene().create("walker")->addComponent<Mover>();
        drive::Session session(game);
        std::string replies;
        std::istringstream in(script);
        for (std::string line; std::getline(in, line);) {
            auto reply = Json::parse(session.handle(line));
            EXPECT_EQ(reply["ok"], true) << line << " -> " << reply.dump();
            // Has to go before the dump below, or the two texts would differ by measured time.
            reply.erase("update_ms");
            replies += reply.dump() + "\n";
            // Adds the walker's x after the last frames. No command in the script reports the
            // walker, so without this a change in the random sequence would go unseen.
            if (line == R"({"do":"run","frames":7})") {
                auto walker = game.engine().scene().find("walker");
                replies += std::to_string(walker->position().x) + "\n";
            }
        }
        game.stop();
        fs::remove_all(data);
        return replies;
    };
    auto first = once("determinism-1");
    EXPECT_EQ(first, once("determinism-2"));
    // The shift of -90061.5 seconds is one day, one hour, one minute and 1.5 seconds back:
    // 09:00:00 on the 5th becomes 07:58:58.5 on the 4th. The 43 frames at 60 a second add about
    // 0.72, which gives 07:58:59.2, shown without the fraction.
    EXPECT_NE(first.find("\"clock\":\"2026-01-04T07:58:59\""), std::string::npos) << first;
    // Half a second is 30 frames; the three touches, back and the two focus changes take one frame
    // each, and the clock shift takes none.
    EXPECT_NE(first.find("\"frames\":43"), std::string::npos) << "30, then 6 input frames, then 7: " << first;
}

TEST(DriveProtocol, RunsNoFrameBeforeTheFirstCommandAndQuitsInOrderAtTheEnd) {
    CountsQuits::quits = 0;
    auto data = tempFolder("quit");
    {
        host::GameHost game(driveOptions(data));
        game.start();
        game.engine().scene().create("listener")->addComponent<CountsQuits>();
        drive::Session session(game);
        // A stats command runs no frame, and the end of this one-line input is what makes serve()
        // quit the game.
        std::istringstream in(R"({"do":"stats"})");
        std::ostringstream out;
        session.serve(in, out);
        EXPECT_EQ(lastReply(out.str())["frames"], 0);
        EXPECT_EQ(CountsQuits::quits, 1);
        EXPECT_FALSE(game.running());
    }
    fs::remove_all(data);
}

TEST(DriveProtocol, ACommandNotBuiltSaysWhatIsMissingAndStaysOutOfTheHelp) {
    // The table is one shared instance, so what is registered here is seen by the sessions that
    // driveScript creates later.
    auto& table = drive::CommandTable::instance();
    table.addPlaceholder("test-later", "the test part is not built yet");
    EXPECT_EQ(table.helpText().find("test-later"), std::string::npos);
    auto replies = driveScript(R"({"do":"test-later"})", "placeholder");
    EXPECT_EQ(lastReply(replies)["error"], "test-later is not available: the test part is not built yet");

    // The real command replaces the placeholder, whichever of the two registers first.
    drive::CommandRegistration real("test-later", "", "a test command",
                                    [](drive::DriveContext&, const drive::Args&, Json& reply) { reply["done"] = 1; });
    // A placeholder added after the real command must not displace it: the help still lists the
    // command and the script below still reaches its handler.
    table.addPlaceholder("test-later", "registered after the real one");
    EXPECT_NE(table.helpText().find("test-later"), std::string::npos);
    EXPECT_EQ(lastReply(driveScript(R"({"do":"test-later"})", "placeholder-2"))["done"], 1);
}

TEST(DriveProtocol, SceneDescribesObjectsByNameOrComponent) {
    auto data = tempFolder("scene");
    host::GameHost game(driveOptions(data));
    game.start();
    auto walker = game.engine().scene().create("walker");
    walker->setPosition({1.5f, 0, 0.1f});
    walker->setEulerAngles({0, 30, 0});
    walker->addComponent<Mover>();
    auto hidden = game.engine().scene().create("hat", walker);
    // The inactive child checks that a search by name also finds objects that are switched off,
    // and reports them as such.
    hidden->setActive(false);
    drive::Session session(game);

    auto byName = Json::parse(session.handle(R"({"do":"scene","name":"hat"})"));
    ASSERT_EQ(byName["objects"].size(), 1u) << byName.dump();
    EXPECT_EQ(byName["objects"][0]["path"], "walker/hat");
    EXPECT_EQ(byName["objects"][0]["active"], false);

    // No run command has been sent, so Mover has not updated yet and the walker still stands where
    // the test put it.
    auto byComponent = Json::parse(session.handle(R"({"do":"scene","component":"Mover"})"));
    ASSERT_EQ(byComponent["objects"].size(), 1u) << byComponent.dump();
    auto& object = byComponent["objects"][0];
    EXPECT_EQ(object["path"], "walker");
    // Compared as text on purpose: 0.1f widened to a double would print as 0.10000000149011612,
    // and the reply has to give the short form.
    EXPECT_EQ(object["position"].dump(), "[1.5,0.0,0.1]");
    EXPECT_NEAR(object["yaw"].get<double>(), 30.0, 1e-4);
    EXPECT_EQ(object["components"], Json::array({"Mover"}));
    game.stop();
    fs::remove_all(data);
}

TEST(DriveProtocol, AfterTheGameExitsOnlyWhatNeedsNoGameStillAnswers) {
    struct QuitsOnFrameThree : platform::Component {
        int frames = 0;
        void update() override {
            // Asks to quit during the third update, so a run of 10 frames has to end early and
            // report 3.
            if (++frames == 3) engine().requestQuit();
        }
    };
    auto data = tempFolder("exit");
    host::GameHost game(driveOptions(data));
    game.start();
    game.engine().scene().create("exit button")->addComponent<QuitsOnFrameThree>();
    // The count is checked twice: the exit inside the run delivers the quit call, and the later
    // stop() must not deliver it again.
    CountsQuits::quits = 0;
    game.engine().scene().create("listener")->addComponent<CountsQuits>();
    drive::Session session(game);

    auto ran = Json::parse(session.handle(R"({"do":"run","frames":10})"));
    EXPECT_EQ(ran["ok"], true);
    EXPECT_EQ(ran["frames"], 3);
    EXPECT_EQ(ran["exited"], true);
    EXPECT_EQ(CountsQuits::quits, 1);
    // These commands need a living game, so each has to answer with an error instead of acting on
    // it. The stats below still answer, with the frame count frozen at 3.
    for (auto* line : {R"({"do":"run","frames":1})", R"({"do":"touch","phase":"down","x":1,"y":1})",
                       R"({"do":"scene","name":"listener"})"}) {
        auto reply = Json::parse(session.handle(line));
        EXPECT_EQ(reply["error"].get<std::string>().find("the game has exited") != std::string::npos, true) << line;
    }
    auto stats = Json::parse(session.handle(R"({"do":"stats"})"));
    EXPECT_EQ(stats["exited"], true);
    EXPECT_EQ(stats["frames"], 3);
    game.stop();
    EXPECT_EQ(CountsQuits::quits, 1) << "quit is delivered once";
    fs::remove_all(data);
}

TEST(DriveProgram, AnswersOnStandardOutputAndFailsClearlyAtStart) {
    auto folder = tempFolder("program");
    auto script = folder / "script.jsonl";
    // The stream is a temporary that closes at the end of the statement, so the script is complete
    // on disk before the program reads it.
    std::ofstream(script) << "{\"do\":\"run\",\"frames\":3}\nnot json\n{\"do\":\"stats\"}\n";
    // Runs the program on whatever the script file holds at that moment and returns its exit code,
    // or -1 if it did not exit normally. Each call overwrites out and err, so read them before the
    // next run.
    auto run = [&](const std::string& arguments) {
        auto command = std::string(EATERY_DRIVE_PROGRAM) + " --data " + (folder / "data").string() + " " + arguments +
                       " < " + script.string() + " > " + (folder / "out").string() + " 2> " + (folder / "err").string();
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    auto read = [&](const char* name) {
        std::ifstream in(folder / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };

    // The second line is not JSON, yet the program exits with 0: a bad line costs an error reply,
    // not the session. Three lines in give three replies out, and the last still counts 3 frames.
    EXPECT_EQ(run(""), 0) << read("err");
    auto out = read("out");
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3) << out;
    EXPECT_EQ(lastReply(out)["frames"], 3);

    // Two runs of the program on fresh folders with the same seed and clock answer byte for byte alike.
    std::ofstream(script) << "{\"do\":\"run\",\"seconds\":2}\n{\"do\":\"touch\",\"phase\":\"down\",\"x\":9,\"y\":9}\n"
                             "{\"do\":\"clock\",\"shift\":3600}\n{\"do\":\"scene\",\"name\":\"GameRoot\"}\n"
                             "{\"do\":\"run\",\"frames\":30}\n";
    EXPECT_EQ(run("--seed 9 --clock 2026-02-01T10:00:00"), 0) << read("err");
    auto first = read("out");
    // Leftover data from the first run would be a different starting state, and the replies could
    // then differ.
    fs::remove_all(folder / "data");
    EXPECT_EQ(run("--seed 9 --clock 2026-02-01T10:00:00"), 0) << read("err");
    EXPECT_EQ(read("out"), first);
    // Two seconds of frames and the shift of 3600 seconds turn 10:00:00 into 11:00:02; the single
    // touch frame adds less than a second.
    EXPECT_NE(first.find("\"clock\":\"2026-02-01T11:00:02\""), std::string::npos) << first;

    // Exit code 2 marks a start that was refused, here and in the cases below.
    EXPECT_EQ(run("--bridge native"), 2);
    EXPECT_NE(read("err").find("the in-process SDK is not built yet"), std::string::npos) << read("err");
    EXPECT_EQ(run("--content " + (folder / "nowhere").string()), 2);
    EXPECT_NE(read("err").find("nowhere"), std::string::npos) << read("err");

    // A damaged manifest or table bundle stops the start, naming the file.
    for (const std::string damaged : {"StreamingAssets", "assets_game_cfg_"}) {
        auto content = folder / "content";
        // Each round starts from a new copy, so just one file is damaged at a time and the error
        // can be tied to it. The real content folder is never written.
        fs::remove_all(content);
        fs::copy(EATERY_CONTENT_DIR, content, fs::copy_options::recursive);
        fs::path victim;
        for (auto& entry : fs::directory_iterator(content))
            if (entry.path().filename().string().starts_with(damaged)) victim = entry.path();
        // Without a match the path would stay empty and the checks below would say nothing about a
        // damaged file.
        ASSERT_FALSE(victim.empty()) << damaged;
        std::ofstream(victim, std::ios::binary | std::ios::trunc) << "not a bundle";
        EXPECT_EQ(run("--content " + content.string()), 2) << damaged;
        EXPECT_NE(read("err").find(victim.filename().string()), std::string::npos) << read("err");
    }
    fs::remove_all(folder);
}
