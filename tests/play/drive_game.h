#pragma once
// The whole game through the driver's own words, in process: one request a call, its reply parsed, on a data
// folder of its own that outlives restarts and is removed at the end.
//
//     DriveGame game{"first-start"};
//     game.ask(R"({"do":"run","seconds":8,"until_screen":"PanelGame"})");
//     auto built = game.screenNames();

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/session.h"
#include "host/game_host.h"
#include "platform/core/record.h"

namespace play {

using platform::Json;

struct DriveSettings {
    std::string channelPatch;  // over the stand-in's settings
    int width = 576;
    int height = 1024;
    uint64_t seed = 7;
    std::string save = {};    // the save file's text to start on; empty for a fresh save
    std::string tables = {};  // a JSON merge patch over the shipped config tables
};

class DriveGame {
public:
    explicit DriveGame(const std::string& name, DriveSettings settings = {}) {
        folder_ =
            std::filesystem::path(::testing::TempDir()) / ("eatery-play-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(folder_);
        options_.dataFolder = folder_;
        options_.contentFolder = EATERY_CONTENT_DIR;
        options_.seed = settings.seed;
        options_.channelPatch = std::move(settings.channelPatch);
        options_.tablesPatch = std::move(settings.tables);
        options_.screen = {settings.width, settings.height};
        if (!settings.save.empty()) {
            std::filesystem::create_directories(folder_ / ".rd");
            std::ofstream(folder_ / ".rd" / "record_game731_tmp7", std::ios::binary) << settings.save;
        }
        start();
    }
    ~DriveGame() {
        stop();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    DriveGame(const DriveGame&) = delete;
    DriveGame& operator=(const DriveGame&) = delete;

    /// The reply to one request line; a reply that is not ok fails the test unless `mayFail`.
    Json ask(std::string_view line, bool mayFail = false) {
        auto reply = Json::parse(session_->handle(line));
        if (!mayFail) {
            EXPECT_EQ(reply["ok"], true) << line << " -> " << reply.dump();
        }
        return reply;
    }
    Json askFor(const Json& request, bool mayFail = false) { return ask(request.dump(), mayFail); }

    /// The names of the built screens, bottom first.
    std::vector<std::string> screenNames() {
        std::vector<std::string> names;
        auto reply = ask(R"({"do":"screens"})");
        for (auto& screen : reply["screens"]) names.push_back(screen["name"]);
        return names;
    }
    /// The node of a screen whose path ends in this name; an empty object when the screen or the node is not there.
    Json node(const std::string& screen, const std::string& name) {
        auto reply = askFor(Json{{"do", "ui"}, {"screen", screen}}, true);
        auto nodes = reply.value("nodes", Json::array());
        for (auto& node : nodes) {
            std::string path = node["path"];
            if (path == name || path.ends_with("/" + name)) return node;
        }
        return Json::object();
    }

    /// Quits the game in order, as the end of the driver's input does, and starts it again on the same folder.
    void restart() {
        stop();
        start();
    }

    const std::filesystem::path& dataFolder() const { return folder_; }

private:
    void start() {
        host_ = std::make_unique<host::GameHost>(options_);
        host_->start();
        session_ = std::make_unique<drive::Session>(*host_);
    }
    void stop() {
        if (!host_) return;
        session_.reset();
        auto faults = host_->stop();
        EXPECT_TRUE(faults.empty()) << "faults on quitting: " << Json(faults).dump();
        host_.reset();
    }

    std::filesystem::path folder_;
    host::GameOptions options_;
    std::unique_ptr<host::GameHost> host_;
    std::unique_ptr<drive::Session> session_;
};

}  // namespace play
