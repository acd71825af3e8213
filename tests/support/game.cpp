/*
 * Runs a whole game host inside a test, stepping it by hand and turning faults nobody took into
 * test failures. Save and Patch only collect what the test wants; start() turns them into a data
 * folder and option strings, then builds the host from them. Stepping, input and probes go through
 * that host, so they need start() first. Stopping the host, at a restart or at the end, yields the
 * faults that failOn reports.
 */
#include "support/game.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "host/game_probe.h"
#include "platform/core/engine.h"

namespace harness {

namespace fs = std::filesystem;

namespace {

// Process id and counter keep parallel runs and several games in one test apart. Slashes, which
// parameterized test names contain, become underscores so the name stays a single folder. The
// folder itself is created by the caller.
fs::path freshFolder() {
    static std::atomic<int> counter{0};
    auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "game";
    for (auto& c : name)
        if (c == '/') c = '_';
    return fs::path(::testing::TempDir()) /
           ("eatery-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + name);
}

}  // namespace

Save Save::copyOf(fs::path folder) {
    Save save;
    save.source_ = std::move(folder);
    return save;
}

// Unlike copyOf, the game works in this very folder, and the destructor leaves it in place.
Save Save::in(fs::path folder) {
    Save save;
    save.source_ = std::move(folder);
    save.inPlace_ = true;
    return save;
}

Save& Save::file(std::string name, std::string content) {
    files_.emplace_back(std::move(name), std::move(content));
    return *this;
}

// Walks the path and creates the levels it lacks: "food_db/1106/drunkRatio" with 200 gives
// {"food_db": {"1106": {"drunkRatio": 200}}}. Keys are always member names, even when they look
// like numbers.
Patch& Patch::set(std::string_view path, Json value) {
    Json* at = &patch_;
    std::size_t begin = 0;
    while (true) {
        auto end = path.find('/', begin);
        auto key = std::string(path.substr(begin, end == std::string_view::npos ? end : end - begin));
        // Anything here that is not an object, a fresh null included, is replaced, so a plain
        // value set earlier on this path is lost.
        if (!at->is_object()) *at = Json::object();
        at = &(*at)[key];
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    *at = std::move(value);
    return *this;
}

Patch& Patch::merge(const Json& patch) {
    if (!patch.is_object()) throw std::invalid_argument("a patch of the tables or settings is a JSON object");
    // Patches compose member by member; a null stays in, as it removes the member from the content.
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        auto& mine = patch_[it.key()];
        // Only two objects are combined, so {"a": {"x": 1}} and {"a": {"y": 2}} keep both members;
        // in other cases the newcomer replaces what was there.
        if (it.value().is_object() && mine.is_object()) {
            Patch inner;
            inner.patch_ = mine;
            inner.merge(it.value());
            mine = std::move(inner.patch_);
        } else {
            mine = it.value();
        }
    }
    return *this;
}

void Game::apply(Save save) { save_ = std::move(save); }

void Game::start() {
    if (options_.contentFolder.empty()) options_.contentFolder = EATERY_CONTENT_DIR;
    if (save_.inPlace_) {
        options_.dataFolder = save_.source_;
        removeFolder_ = false;
    } else {
        options_.dataFolder = freshFolder();
        // A process id can come round again, so leftovers under the same name are cleared first.
        fs::remove_all(options_.dataFolder);
        fs::create_directories(options_.dataFolder);
        if (!save_.source_.empty())
            fs::copy(save_.source_, options_.dataFolder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // Written after the copy, so these files win over copied ones of the same name, and a later
    // entry wins over an earlier one.
    for (auto& [name, content] : save_.files_) {
        auto path = options_.dataFolder / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    if (!tables_.empty()) options_.tablesPatch = tables_.json().dump();
    if (!channel_.empty()) options_.channelPatch = channel_.json().dump();
    host_ = std::make_unique<host::GameHost>(options_);
    host_->start();
}

Game::~Game() {
    // The host stops before its folder is removed, and is absent if the game was never started.
    if (host_) failOn(host_->stop(), "");
    host_.reset();
    if (removeFolder_) {
        // With an error code the removal cannot throw out of the destructor.
        std::error_code ignored;
        fs::remove_all(options_.dataFolder, ignored);
    }
}

void Game::failOn(const std::vector<std::string>& faults, const char* when) {
    if (faults.empty()) return;
    std::string text;
    for (auto& fault : faults) text += "\n  " + fault;
    ADD_FAILURE() << "the game faulted" << when << " and the test did not take the faults:" << text;
}

void Game::step(int frames) {
    // Ends early once the game has exited, so fewer frames than asked may run.
    for (int i = 0; i < frames && !host_->exited(); ++i) host_->step();
}

void Game::run(std::chrono::duration<double> time) {
    // Time is counted in frames and rounded to the nearest, so less than half a frame runs
    // nothing.
    step(static_cast<int>(std::llround(time.count() * host::kFramesPerSecond)));
}

void Game::touch(platform::TouchPhase phase, glm::vec2 at, int id) {
    engine().input().touch(id, phase, at);
    step();
}

void Game::tap(glm::vec2 at, int id) {
    // Press and release fall in separate frames, under one id, so the game sees them as one
    // finger.
    touch(platform::TouchPhase::Down, at, id);
    touch(platform::TouchPhase::Up, at, id);
}

void Game::back() {
    engine().input().back();
    step();
}

void Game::focus(bool gained) {
    engine().deliverFocus(gained);
    step();
}

void Game::pause(bool paused) {
    engine().deliverPause(paused);
    step();
}

// Moves only the wall clock, in milliseconds (1.5 s is 1500), and steps no frame.
void Game::shiftClock(std::chrono::duration<double> by) { host_->clock().shiftWall(std::llround(by.count() * 1000)); }

void Game::restart() {
    // Earlier faults are reported here, before the same host starts again on the same data folder;
    // the Save is not laid out a second time.
    failOn(host_->stop(), " before the restart");
    host_->start();
}

Json Game::probe(std::string_view name) {
    auto probe = host::findProbe(name);
    if (!probe) {
        // The failure does not end the test, so the caller goes on with a null value.
        ADD_FAILURE() << "the game has no \"" << name << "\" to show yet";
        return nullptr;
    }
    auto answer = probe(engine());
    if (!answer) {
        ADD_FAILURE() << "the game's \"" << name << "\" is not loaded yet";
        return nullptr;
    }
    return std::move(*answer);
}

std::vector<std::string> Game::takeFaults() { return engine().faults().take(); }

}  // namespace harness
