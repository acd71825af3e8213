/*
 * Exercises the loading task, which fetches assets, runs callback steps in turn and reports
 * finished weight over total weight. The fake asset source holds requests until answerAll, and the
 * engine's clock moves the steps along. Tasks made by task() write into the fixture's two lists,
 * which tests compare with exact sequences.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/loading/task_manager.h"
#include "support/fake_asset_source.h"
#include "support/headless_engine.h"

namespace {

struct Tasks : ::testing::Test {
    HeadlessEngine game;
    std::shared_ptr<FakeAssetSource> source = FakeAssetSource::install();
    std::vector<float> progress;
    std::vector<bool> completions;

    // The callbacks capture the fixture and not the task, so they neither keep the task alive nor
    // break when a test drops its handle.
    std::shared_ptr<TaskManager> task() {
        auto t = std::make_shared<TaskManager>();
        t->setLoadingCallback([this](bool ok) { completions.push_back(ok); },
                              [this](float p) { progress.push_back(p); });
        return t;
    }
    static TaskManager::Step reportAtOnce() {
        return [](SuccessCallback done) { done(true); };
    }
    // Cuts instead of rounding, so 10/15 appears as 66 and not 67.
    std::vector<int> percents() const {
        std::vector<int> out;
        for (float p : progress) out.push_back(static_cast<int>(p * 100));
        return out;
    }
};

}  // namespace

TEST_F(Tasks, FiveAssetsAndTenStepsCountInFifteenths) {
    auto t = task();
    for (int i = 0; i < 5; ++i) t->addPrefab("Assets/Game/res/prefab/o" + std::to_string(i) + ".prefab");
    bool failingStepRan = false;
    for (int i = 0; i < 10; ++i) {
        if (i == 6)
            t->addCall([&](SuccessCallback done) { failingStepRan = true, done(false); }, 1);
        else
            t->addCall(reportAtOnce(), 1);
    }
    t->loadAll();
    EXPECT_TRUE(progress.empty());
    source->answerAll();
    game.seconds(1.0);
    // Total weight is 5 + 10 = 15. The assets give 6 to 33, the second 33 is sent when the steps
    // begin, and the ten steps give the rest. The step that reports false still counts: 12/15 is
    // 80, and the task completes with true.
    EXPECT_EQ(percents(), (std::vector<int>{6, 13, 20, 26, 33, 33, 40, 46, 53, 60, 66, 73, 80, 86, 93, 100}));
    EXPECT_TRUE(failingStepRan);
    EXPECT_EQ(completions, (std::vector<bool>{true}));
}

TEST_F(Tasks, CachedAssetsAreNotCountedAndLateAssetsAreIgnored) {
    source->putText("Assets/Game/res/prefab/warm.prefab", "x");
    ResLoader::loadRes<TextAsset>("Assets/Game/res/prefab/warm.prefab", [](std::shared_ptr<TextAsset>) {});
    source->answerAll();
    auto t = task();
    // Neither a path already loaded nor an empty one is queued, so the task still counts as empty.
    t->addPrefab("Assets/Game/res/prefab/warm.prefab");
    t->addPrefab("");
    EXPECT_TRUE(t->isEmpty());
    t->addCall(reportAtOnce(), 1);
    t->addCall(reportAtOnce(), 3);
    t->loadAll();
    // Too late to join: the count stays 0 and the source has seen just the warm-up request.
    t->addPrefab("Assets/Game/res/prefab/late.prefab");
    EXPECT_EQ(t->resCount(), 0);
    ASSERT_EQ(progress.size(), 1u);  // step 0 starts inside loadAll
    EXPECT_EQ(progress[0], 0.0f);
    game.frames(1, 0.01);
    EXPECT_EQ(progress.size(), 1u);  // the next step waits 0.016 s even after a report at once
    // The two frames add up to 0.02 s, past the 0.016 s wait, so the second step may now run.
    game.frames(1, 0.01);
    game.seconds(0.1);
    // Weights 1 and 3 make 1/4 after the first step and 4/4 after the second.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.25f, 1.0f}));
    EXPECT_EQ(source->requests.size(), 1u);
}

TEST_F(Tasks, AStartedTaskCompletesAfterItsOwnerLetsGo) {
    auto t = task();
    t->addPrefab("Assets/Game/res/prefab/slow.prefab");
    t->loadAll();
    // Drops the last outside handle while the request is still unanswered; the running task has to
    // keep itself alive.
    t.reset();
    source->answerAll();
    game.seconds(0.1);
    EXPECT_EQ(completions, (std::vector<bool>{true}));
}

TEST_F(Tasks, ATaskWithNothingCompletesInsideLoadAll) {
    auto t = task();
    // No frame is stepped afterwards, so callers must expect both callbacks before loadAll
    // returns.
    t->loadAll();
    EXPECT_EQ(progress, (std::vector<float>{1.0f}));
    EXPECT_EQ(completions, (std::vector<bool>{true}));
}

TEST_F(Tasks, AChildTaskShowsItsProgressInsideTheParentsStep) {
    auto parent = task();
    parent->addCall(reportAtOnce(), 1);
    std::shared_ptr<TaskManager> child;
    // This step ignores its own done callback, so any progress beyond the first step must come
    // from the child.
    parent->addCall(
        [&](SuccessCallback) {
            child = std::make_shared<TaskManager>("child");
            child->setParent(parent);
            child->addCall(reportAtOnce(), 1);
            child->addCall([](SuccessCallback) {}, 1);  // never reports: the child stays at 50 %
            child->loadAll();
        },
        2);
    parent->addCall(reportAtOnce(), 1);
    parent->loadAll();
    game.seconds(0.1);
    // (1 + 2 x 0.5) / 4
    EXPECT_FLOAT_EQ(progress.back(), 0.5f);
    child->setParent(parent);  // a second parent is refused with a warning, but still set
    EXPECT_TRUE(game.logged("parent already exists"));
}

TEST_F(Tasks, AStepThatThrowsEndsTheTaskWithFailure) {
    auto t = task();
    bool laterRan = false;
    // Unlike a step that reports false, one that throws stops the sequence and completes the task
    // with false. The exception text ends up among the engine's faults.
    t->addCall([](SuccessCallback) { throw std::runtime_error("broken step"); }, 1);
    t->addCall([&](SuccessCallback done) { laterRan = true, done(true); }, 1);
    t->loadAll();
    game.seconds(0.2);
    EXPECT_EQ(completions, (std::vector<bool>{false}));
    EXPECT_FALSE(laterRan);
    auto faults = game.takeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("broken step"), std::string::npos);
}

TEST_F(Tasks, AStepThatReportsTwiceRunsItsSuccessorOnce) {
    auto t = task();
    int second = 0;
    // The second report must be ignored, or the next step would run twice.
    t->addCall(
        [](SuccessCallback done) {
            done(true);
            done(true);
        },
        1);
    t->addCall([&](SuccessCallback done) { ++second, done(true); }, 1);
    t->loadAll();
    game.seconds(0.2);
    EXPECT_EQ(second, 1);
}
