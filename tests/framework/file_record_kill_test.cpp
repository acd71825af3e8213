#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "framework/data/file_record.h"
#include "save_fixture.h"

namespace {

// What the saving child shows the test while it runs.
struct Progress {
    std::atomic<int> ready{0};
    std::atomic<int64_t> lastMs{0};  // game time of the latest change made
};

constexpr double kFrame = 1.0 / 60;
constexpr int64_t kAllowedLossMs = 1500 + 34;  // the flush rule's bound, give or take two frames

// The child: plays as fast as it can, changing the record on every frame, until it is killed.
[[noreturn]] void saveUntilKilled(const SaveFolder& folder, int run, Progress* progress) {
    SaveRun game(folder);
    if (!FileRecord::getData("padding")) FileRecord::setData("padding", std::string(64 * 1024, 'x'));
    progress->ready = 1;
    for (;;) {
        game.engine->step(kFrame);
        int64_t ms = game.engine->clock().monotonicMs();
        progress->lastMs = ms;
        FileRecord::setData("progress", std::to_string(run) + ":" + std::to_string(ms));
    }
}

struct Saved {
    int run = -1;
    int64_t ms = 0;
};

Saved parseProgress(const std::string& text) {
    Saved s;
    auto colon = text.find(':');
    s.run = std::stoi(text.substr(0, colon));
    s.ms = std::stoll(text.substr(colon + 1));
    return s;
}

}  // namespace

TEST(SaveRecordUnderKill, IsAlwaysReadableAndLosesAtMostTheLastSecondAndAHalf) {
    SaveFolder folder;
    auto* progress = static_cast<Progress*>(
        ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(progress, MAP_FAILED);
    std::mt19937 rng(731);
    std::uniform_int_distribution<int> delayUs(200, 20000);

    Saved best;
    int killedAfterAWrite = 0;
    const int kRuns = 40;
    for (int run = 0; run < kRuns; ++run) {
        new (progress) Progress();
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveUntilKilled(folder, run, progress);
        while (!progress->ready) std::this_thread::sleep_for(std::chrono::microseconds(50));
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        int64_t lastMs = progress->lastMs;

        // The file under its own name is whole at every instant: never half a record.
        if (folder.has(FileRecord::kSaveFileName)) {
            EXPECT_NO_THROW(folder.savedJson()) << "run " << run;
        }
        SaveRun reader(folder);
        EXPECT_FALSE(folder.has(std::string(FileRecord::kSaveFileName) + ".damaged")) << "run " << run;
        auto text = FileRecord::getData("progress");
        if (!text) {
            EXPECT_EQ(best.run, -1) << "progress vanished after run " << run;
            continue;
        }
        Saved saved = parseProgress(*text);
        EXPECT_TRUE(saved.run > best.run || (saved.run == best.run && saved.ms >= best.ms))
            << "went back in run " << run;
        if (saved.run == run) {
            ++killedAfterAWrite;
            EXPECT_LE(lastMs - saved.ms, kAllowedLossMs) << "run " << run;
        } else {
            // Nothing of this run was written yet: allowed only before its first write was due.
            EXPECT_LE(lastMs, kAllowedLossMs) << "run " << run;
        }
        best = saved;
    }
    EXPECT_GT(killedAfterAWrite, 0);

    // A main file cut short on disk: the next start takes the backup, the previous good record. Two
    // orderly writes first, so the backup holds a progress however few writes the kills let through.
    {
        SaveRun writer(folder);
        FileRecord::setData("progress", std::to_string(kRuns) + ":0");
        writer.run(1.5);
        FileRecord::setData("progress", std::to_string(kRuns + 1) + ":0");
        writer.run(1.5);
    }
    auto text = folder.saved();
    std::ofstream(folder.saveFile(), std::ios::binary | std::ios::trunc) << text.substr(0, text.size() / 3);
    SaveRun reader(folder);
    auto fromBackup = FileRecord::getData("progress");
    ASSERT_TRUE(fromBackup);
    EXPECT_EQ(parseProgress(*fromBackup).run, kRuns);
    EXPECT_TRUE(folder.has(std::string(FileRecord::kSaveFileName) + ".damaged"));
    ::munmap(progress, sizeof(Progress));
}
