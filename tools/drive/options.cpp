/*
 * Turns the command line into the options of the hosted game. The parser first fills plain local
 * variables; their values are then checked and converted one by one, which includes reading the
 * patch files and splitting the screen size. A bad value raises an exception of the same family as
 * a parse error, so a single handler prints the message and sets the exit code for both.
 */
#include "drive/options.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "drive/command.h"
#include "platform/core/json_text.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

/// The content built beside the program: bin/eatery-drive and content/ share a build folder.
fs::path defaultContentFolder() {
    std::error_code error;
    auto self = fs::read_symlink("/proc/self/exe", error);
    // The link names the running program on Linux. Where it cannot be read, the folder is looked
    // for under the working directory instead.
    if (error) return "content";
    return self.parent_path().parent_path() / "content";
}

/// A patch file's text, checked to be a JSON object so that a typo fails at start rather than inside the game.
std::string readPatch(const std::string& file, const char* option) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw CLI::ValidationError(option, "cannot read " + file);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    platform::Json patch = platform::parseJson(text.str(), &error);
    if (patch.is_discarded()) throw CLI::ValidationError(option, file + " is no JSON: " + error);
    if (!patch.is_object()) throw CLI::ValidationError(option, file + " holds no JSON object");
    // The text itself is handed on; the parsed value served only for the checks above.
    return text.str();
}

platform::ScreenInfo parseScreen(const std::string& text) {
    int width = 0, height = 0;
    char x = 0, extra = 0;
    std::istringstream in(text);
    // `extra` catches anything left after the height: "576x1024" leaves nothing and passes,
    // "576x1024p" is refused. Since >> skips blanks, "576 x 1024" passes too.
    if (!(in >> width >> x >> height) || (x != 'x' && x != 'X') || (in >> extra) || width <= 0 || height <= 0 ||
        width > kMaxScreenSide || height > kMaxScreenSide)
        throw CLI::ValidationError("--screen", "\"" + text + "\" is not WIDTHxHEIGHT, each 1 to " +
                                                   std::to_string(kMaxScreenSide) + ", like 576x1024");
    return {width, height};
}

}  // namespace

std::optional<host::GameOptions> parseOptions(int argc, char** argv, int& exitCode) {
    CLI::App app{"eatery-drive: the whole game without a window, driven by JSON lines on standard input.",
                 "eatery-drive"};
    // The initial values of clock, screen and bridge are their defaults, and capture_default_str()
    // copies them into the help, so they must be set before the options are added.
    std::string data, clock = host::kDefaultStartTime, screen = "576x1024", tables, channel, content,
                      bridge = "android";
    uint64_t seed = 1;
    app.add_option("--data", data, "the persistent data folder")->required();
    app.add_option("--seed", seed, "the random seed")->capture_default_str();
    app.add_option("--clock", clock, "the local wall clock at start")->capture_default_str();
    app.add_option("--screen", screen, "the screen size in pixels")->capture_default_str();
    app.add_option("--tables", tables, "a file holding a JSON merge patch over the shipped config tables");
    app.add_option("--channel", channel, "a file holding a JSON merge patch over the SDK stand-in's settings");
    app.add_option("--content", content, "the built content (default: beside the program)");
    app.add_option("--bridge", bridge, "the phone side: android (the stand-in) or native")
        ->check(CLI::IsMember({"android", "native"}))
        ->capture_default_str();
    app.footer("\n" + CommandTable::instance().helpText() +
               "\nOne reply a line: {\"ok\":true,...} or {\"ok\":false,\"error\":\"...\"}. End of input quits.");

    host::GameOptions options;
    try {
        app.parse(argc, argv);
        options.dataFolder = data;
        options.seed = seed;
        try {
            // Called only for its exception, so that a malformed clock is reported here; the
            // result is dropped and startTime takes the text.
            platform::VirtualClock::parseLocal(clock);
        } catch (const std::invalid_argument& e) {
            // std::invalid_argument is no CLI::ParseError, so the outer handler would not catch it
            // without this translation.
            throw CLI::ValidationError("--clock", e.what());
        }
        options.startTime = clock;
        options.screen = parseScreen(screen);
        if (!tables.empty()) options.tablesPatch = readPatch(tables, "--tables");
        if (!channel.empty()) options.channelPatch = readPatch(channel, "--channel");
        options.contentFolder = content.empty() ? defaultContentFolder() : fs::path(content);
        options.bridge = bridge == "native" ? host::Bridge::Native : host::Bridge::Android;
    } catch (const CLI::ParseError& e) {
        // A request for help arrives here as an exception too: exit() prints the help and returns
        // 0, while for a real error it prints the message and returns a nonzero code.
        exitCode = app.exit(e);
        return std::nullopt;
    }
    return options;
}

}  // namespace drive
