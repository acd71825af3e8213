/*
 * Runs a loading job in two phases. loadAll starts the queued assets together and onResLoaded
 * counts their answers down; onResEnd then hands over to runCall, which walks the weighted steps
 * by index, moving on by timer after each report. Both phases feed reportProgress, which passes
 * the value to the progress callback and the parent task. The job ends in complete, which answers
 * the owner once and disposes the task. Callbacks must be set before loadAll, since a job with
 * nothing to load or run finishes inside that call.
 */
#include "framework/loading/task_manager.h"

#include <fmt/format.h>

#include "framework/core/timer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

TaskManager::TaskManager(const std::string& name, bool log)
    : taskName(name.empty() ? std::string() : fmt::format("({})", name)), bLog(log) {}

double TaskManager::now() const { return platform::Engine::current().time(); }

void TaskManager::logLine(const std::string& text) const { platform::logInfo("TaskManager{} {}", taskName, text); }

int TaskManager::totalCallWeight() const {
    int total = 0;
    for (auto& c : calls) total += c.weight;
    return total;
}

void TaskManager::addCall(Step fuc, int weight) { calls.push_back({std::move(fuc), weight}); }

void TaskManager::addPanePackage(const std::string& packagePath) {
    addCall([packagePath](SuccessCallback done) { ResLoader::loadPakPackageAsync(packagePath, done); }, 1);
}

void TaskManager::addPrefabCall(const std::string& url) {
    addCall([url](SuccessCallback done) { ResLoader::preLoadAssets<PrefabAsset>(url, [done] { done(true); }); }, 1);
}

void TaskManager::addScene(const std::string& url) {
    addCall([url](SuccessCallback done) { ResLoader::preLoadSceneAsync(url, [done] { done(true); }); }, 1);
}

void TaskManager::addPreDownload(const std::string& url) {
    addCall([url](SuccessCallback done) { ResLoader::preDownload(url, [done] { done(true); }); }, 5);
}

void TaskManager::setLoadingCallback(SuccessCallback complete, ProgressCallback progress) {
    completeCallback = std::move(complete);
    progressCallback = std::move(progress);
}

// The parent is held weakly, so a child does not keep it alive; a second parent is logged and then
// replaces the first.
void TaskManager::setParent(const std::shared_ptr<TaskManager>& parentTask) {
    if (!parent.expired()) platform::logWarning("TaskManager{}.setParent: parent already exists.", taskName);
    parent = parentTask;
}

void TaskManager::loadAll() {
    if (isLoading) return;
    isLoading = true;
    resStartTime = now();
    resTotal = resCount();
    stepTotal = static_cast<int>(calls.size());
    if (urls.empty()) {
        onResEnd(true);
        return;
    }
    auto keep = shared_from_this();
    auto starts = urls;  // a load answered from the cache reports inside its start
    for (auto& start : starts) start();
}

void TaskManager::onResLoaded() {
    if (destroyed) return;
    --leftLoadItemCount;
    // With 2 assets and steps weighing 1 and 3 the whole is 6, so the first answer reports 1/6 and
    // the second 2/6.
    reportProgress(static_cast<float>(resTotal - leftLoadItemCount) / static_cast<float>(totalCallWeight() + resTotal));
    if (leftLoadItemCount <= 0) onResEnd(true);
}

void TaskManager::onResEnd(bool ok) {
    if (bLog) {
        logLine(fmt::format("资源加载结束:{}，耗时：{:.2f}", ok ? "True" : "False", now() - resStartTime));
        if (ok) platform::logInfo("TaskManager{}开始执行call!", taskName);
    }
    if (!ok) {
        complete(false);
        return;
    }
    callStartTime = now();
    runCall(0);
}

void TaskManager::runCall(std::size_t index) {
    if (destroyed) return;
    callsStarted = true;
    curCallIndex = index;
    if (index >= calls.size()) {
        reportProgress(1.0f);
        complete(true);
        return;
    }
    int before = resTotal;
    for (std::size_t i = 0; i < index; ++i) before += calls[i].weight;
    reportProgress(static_cast<float>(before) / static_cast<float>(totalCallWeight() + resTotal));

    std::shared_ptr<TaskManager> self = shared_from_this();
    // A step that reports twice must not run its successor twice.
    auto reported = std::make_shared<bool>(false);
    // The next step starts from a timer, not inside the report, so quick steps do not nest on the
    // stack; the captured self holds the task until then.
    SuccessCallback done = [self, index, reported](bool) {
        if (*reported) return;
        *reported = true;
        Timer::callLater(static_cast<float>(kStepGapSeconds), [self, index] { self->runCall(index + 1); });
    };
    // A copy, because the step may dispose the task and so empty calls while it is still running.
    auto step = calls[index].fuc;
    try {
        step(done);
    } catch (const std::exception& e) {
        platform::reportFault(fmt::format("TaskManager{}._processCalls index:{}", taskName, index), e.what());
        complete(false);
    } catch (...) {
        platform::reportFault(fmt::format("TaskManager{}._processCalls index:{}", taskName, index),
                              "unknown exception");
        complete(false);
    }
}

void TaskManager::reportProgress(float value) {
    lastProgress = value;
    if (progressCallback) progressCallback(value);
    if (auto p = parent.lock()) p->onChildProgress(value);
    if (bLog) logLine(fmt::format("加载进度: [{:.2f}]", value));
}

// Fits a child's 0..1 into the current step's share: with 2 assets, weights 1 and 3, step 1
// running and the child at 0.5, (2 + 1 + 1.5) / 6 = 0.75. After disposal calls is empty, so late
// reports are dropped.
void TaskManager::onChildProgress(float childProgress) {
    if (curCallIndex >= calls.size()) return;
    float before = static_cast<float>(resTotal);
    for (std::size_t i = 0; i < curCallIndex; ++i) before += static_cast<float>(calls[i].weight);
    reportProgress((before + static_cast<float>(calls[curCallIndex].weight) * childProgress) /
                   static_cast<float>(totalCallWeight() + resTotal));
}

// isLoaded is set before the callback runs, so a nested or later call returns at once. The
// callback is moved out so that a dispose from inside it cannot destroy the function being run; if
// it throws, disposal still follows.
void TaskManager::complete(bool ok) {
    if (isLoaded) return;
    isLoaded = true;
    auto callback = std::move(completeCallback);
    auto keep = shared_from_this();
    if (callback) {
        try {
            callback(ok);
        } catch (const std::exception& e) {
            platform::reportFault(fmt::format("TaskManager{}.onComplete[{}]", taskName, ok ? "True" : "False"),
                                  e.what());
        } catch (...) {
            platform::reportFault(fmt::format("TaskManager{}.onComplete[{}]", taskName, ok ? "True" : "False"),
                                  "unknown exception");
        }
    }
    dispose();
}

// Ends the job without calling the complete callback. Answers and timers still on their way find
// destroyed set and return.
void TaskManager::dispose() {
    destroyed = true;
    urls.clear();
    calls.clear();
    completeCallback = nullptr;
    progressCallback = nullptr;
}
