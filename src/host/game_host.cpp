/*
 * Checks the folders and content, builds the engine and the phone-side link, and starts the game
 * on them; stop takes it all down in a fixed order. Problems found while starting surface as
 * StartError, with nothing left half running. The clock belongs to the host rather than to a run,
 * so it survives a restart, while engine and link are made anew each time.
 */
#include "host/game_host.h"

#include <nlohmann/json.hpp>

#include <system_error>
#include <utility>

#include "framework/app/game.h"
#include "host/game_probe.h"
#include "platform/assets/bundle_names.h"
#include "platform/assets/content_folder.h"
#include "platform/core/engine.h"

namespace host {
namespace {

// A missing or damaged manifest, bundle or table asset stops the start with the file's name, before any
// part of the game relies on them.
void checkContent(const std::filesystem::path& folder) {
    // Opened for this check alone and closed on return; the engine gets just the folder's path.
    platform::assets::ContentFolder content;
    std::string error;
    if (!content.open(folder, error)) throw StartError("the content cannot be read: " + error);
    nlohmann::ordered_json tables;
    if (!content.json(platform::assets::kTablesAddress, tables, error) || !tables.is_object())
        throw StartError(
            "the config tables cannot be read: " +
            (error.empty() ? std::string(platform::assets::kTablesAddress) + " is no JSON object" : error));
}

}  // namespace

GameHost::GameHost(GameOptions options) : options_(std::move(options)) {
    if (options_.realClock) {
        clock_ = std::make_shared<platform::SystemClock>();
    } else {
        try {
            // The start time is parsed only for a virtual clock, so a malformed one fails in the
            // constructor, before start is called.
            clock_ = std::make_shared<platform::VirtualClock>(platform::VirtualClock::parseLocal(options_.startTime));
        } catch (const std::exception&) {
            throw StartError("the start time \"" + options_.startTime + "\" is not of the form 2026-01-05T09:00:00");
        }
    }
}

GameHost::~GameHost() { stop(); }

void GameHost::start() {
    if (engine_) return;
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(options_.dataFolder, error);
    if (error || !fs::is_directory(options_.dataFolder))
        throw StartError("cannot make the data folder " + options_.dataFolder.string() + ": " + error.message());
    if (!options_.contentFolder.empty() && !fs::is_directory(options_.contentFolder))
        throw StartError("the content folder " + options_.contentFolder.string() +
                         " does not exist (build the content first)");
    // An empty content folder setting skips both content checks.
    if (!options_.contentFolder.empty()) checkContent(options_.contentFolder);

    auto factory = findSdkLink(options_.bridge);
    // For any other bridge a missing factory is no error: the run goes on and sdk() gives nullptr.
    if (!factory && options_.bridge == Bridge::Native)
        throw StartError("the in-process SDK is not built yet; use --bridge android");

    platform::HostServices services;
    services.clock = clock_;
    services.seed = options_.seed;
    services.dataFolder = options_.dataFolder;
    services.contentFolder = options_.contentFolder;
    services.screen = options_.screen;
    services.graphics = options_.graphics;
    services.tablesPatch = options_.tablesPatch;

    // Cleared for each run; left set from a game that had exited, it would make every step return
    // at once.
    exited_ = false;
    engine_ = std::make_unique<platform::Engine>(std::move(services));
    try {
        // The link needs a live engine, and it is in place before the game starts.
        if (factory)
            sdk_ = factory(*engine_, SdkLinkSettings{options_.contentFolder, options_.channelPatch, options_.graphics});
        if (options_.withGame) {
            startGame(*engine_);
            findScreensByClassName(*engine_);
        }
    } catch (const std::exception& e) {
        // Both are dropped, engine first as in stop, so running() is false and start may be tried
        // again.
        engine_.reset();
        sdk_.reset();
        throw StartError(std::string("the game did not start: ") + e.what());
    }
}

std::vector<std::string> GameHost::stop() {
    if (!engine_) return {};
    // A game that asked to end was already told it quits by step, and must not hear it twice.
    if (!exited_) engine_->deliverQuit();
    // Destruction hooks and the systems' own teardown may fault too; those count as well.
    engine_->shutdown();
    // The faults live in the engine, so they are taken after shutdown has added its own and before
    // the engine is destroyed.
    auto faults = engine_->faults().take();
    // The link outlives the engine: the game may still send to the phone side while it is torn down.
    engine_.reset();
    sdk_.reset();
    return faults;
}

void GameHost::restart() {
    stop();
    start();
}

void GameHost::step(double seconds) {
    if (!engine_ || exited_) return;
    engine_->step(seconds);
    if (engine_->quitRequested()) {
        // The engine stays alive after this, so running() is still true and a later stop can
        // collect the faults.
        engine_->deliverQuit();
        exited_ = true;
    }
}

platform::Engine& GameHost::engine() {
    if (!engine_) throw std::logic_error("no game is running");
    return *engine_;
}

}  // namespace host
