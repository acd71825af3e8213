/*
 * Lets a test prepare save files, run the engine on them and inspect what was written. SaveFolder
 * owns a temporary directory and reads or writes files in its .rd subfolder; SaveRun starts an
 * engine there and begins reading the record in its constructor. Files must therefore be put in
 * place before the run is created, and the folder has to outlive it.
 */
#pragma once
// A game engine on a virtual clock with a fresh data folder, for the tests of the save record.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/data/file_record.h"
#include "platform/core/engine.h"

class SaveFolder {
public:
    SaveFolder() {
        static int counter = 0;
        // The process id keeps parallel test programs apart and the counter separates folders
        // within one program: the third folder of process 4711 ends in "4711-3".
        path_ = std::filesystem::temp_directory_path() /
                ("eatery-save-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Process ids are reused, so a folder left by an earlier, interrupted run may carry this
        // name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~SaveFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path rd() const { return path_ / ".rd"; }
    std::filesystem::path saveFile() const { return rd() / FileRecord::kSaveFileName; }

    // Replaces any existing file. The stream is a temporary, so the text is flushed and closed
    // before the call returns.
    void put(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(rd());
        std::ofstream(rd() / name, std::ios::binary) << text;
    }
    // An absent file reads as an empty string; use has to tell it from an empty one.
    std::string get(const std::string& name) const {
        std::ifstream in(rd() / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool has(const std::string& name) const { return std::filesystem::exists(rd() / name); }
    std::string saved() const { return get(FileRecord::kSaveFileName); }
    // Keeps the keys in file order. Throws when the save is absent or is not valid JSON.
    nlohmann::ordered_json savedJson() const { return nlohmann::ordered_json::parse(saved()); }

private:
    std::filesystem::path path_;
};

/// One run of the game's engine on the folder, with the save record read.
struct SaveRun {
    explicit SaveRun(const SaveFolder& folder, int64_t startWallMs = 1767603600000LL) {
        platform::HostServices s;
        clock = std::make_shared<platform::VirtualClock>(startWallMs);
        s.clock = clock;
        s.dataFolder = folder.path();
        engine = std::make_unique<platform::Engine>(s);
        engine->log().setEnabled(false);
        // The callback writes through this, so the run must stay at its address while reading may
        // still finish. initResult stays false until then.
        FileRecord::init([this](bool ok) { initResult = ok; });
    }
    /// Hears the game's text toasts.
    void onTip(std::function<void(const std::string&)> hear) {
        QZEventDispatcher::RegisterCommonEvent(BASE_MSG::UI_SHOW_TIP, [hear](const EventData& e) {
            // A tip whose payload is not a string is ignored.
            if (auto* text = e.as<std::string>()) hear(*text);
        });
    }

    /// Runs frames of 1/60 s for the given time.
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame count, so that 0.5 s gives 30 frames even if the
        // product lands just under 30.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) engine->step(1.0 / 60);
    }

    std::shared_ptr<platform::VirtualClock> clock;
    std::unique_ptr<platform::Engine> engine;
    bool initResult = false;
};
