#pragma once
// TaskManager: one loading job. First a set of assets loads in parallel, then weighted steps run one
// after another, 0.016 s apart, each any asynchronous work that reports once when done. Progress counts a
// unit for every asset still to load and a step's weight for every step; a task can show its progress
// inside the current step of a parent task. A step's own result does not stop the task; a step that
// throws while it is called ends it with failure.
//
// Create it with std::make_shared: its pending loads and timers hold it until it completes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/callbacks.h"
#include "framework/loading/res_loader.h"

class TaskManager : public std::enable_shared_from_this<TaskManager> {
public:
    using Step = std::function<void(SuccessCallback done)>;
    using ProgressCallback = std::function<void(float progress)>;

    static constexpr double kStepGapSeconds = 0.016;

    explicit TaskManager(const std::string& taskName = {}, bool bLog = false);

    /// Queues an asset unless the url is empty, the task has started, or the resource loader holds it.
    template <class T>
    void addRes(const std::string& url) {
        if (url.empty() || isLoading || ResLoader::isCached(url)) return;
        std::weak_ptr<TaskManager> self = weak_from_this();
        urls.push_back([self, url] {
            // A load under way holds the task, so that an owner may let go of it once it has started.
            auto task = self.lock();
            if (!task) return;
            ResLoader::preLoadAssets<T>(url, [task] { task->onResLoaded(); });
        });
        ++leftLoadItemCount;
        if (bLog) logLine("add:" + url);
    }
    void addPrefab(const std::string& url) { addRes<PrefabAsset>(url); }
    void addText(const std::string& url) { addRes<TextAsset>(url); }
    void addMaterail(const std::string& url) { addRes<LoadedAsset>(url); }

    void addCall(Step fuc, int weight);
    /// A step of weight 1 that loads a UI package and reports its result.
    void addPanePackage(const std::string& packagePath);
    /// A step of weight 1 that loads an object template, then reports true whatever was found.
    void addPrefabCall(const std::string& url);
    /// A step of weight 1 that loads a scene without activating it, then reports true.
    void addScene(const std::string& url);
    /// A step of weight 5 that pre-downloads a path; pre-downloading is not offered, so it never reports.
    void addPreDownload(const std::string& url);

    void setLoadingCallback(SuccessCallback complete, ProgressCallback progress);
    void setParent(const std::shared_ptr<TaskManager>& parentTask);

    /// Starts the task; a second call does nothing.
    void loadAll();
    void dispose();

    int resCount() const { return static_cast<int>(urls.size()); }
    int totalCallWeight() const;
    bool isEmpty() const { return urls.empty(); }
    /// The last progress reported, 0..1.
    float progress() const { return lastProgress; }
    /// The step running (from 0), or -1 while the assets load.
    int currentStep() const { return callsStarted ? static_cast<int>(curCallIndex) : -1; }
    int stepCount() const { return stepTotal; }
    const std::string& name() const { return taskName; }
    void clearDuplicateRes() {}
    void classifyRes() {}

    bool destroyed = false;
    bool isLoaded = false;
    bool isLoading = false;

private:
    struct CallItem {
        Step fuc;
        int weight = 0;
    };

    void onResLoaded();
    void onResEnd(bool ok);
    void runCall(std::size_t index);
    void reportProgress(float value);
    void onChildProgress(float childProgress);
    void complete(bool ok);
    void logLine(const std::string& text) const;
    double now() const;

    std::string taskName;
    bool bLog;
    std::vector<std::function<void()>> urls;
    std::vector<CallItem> calls;
    int leftLoadItemCount = 0;
    std::size_t curCallIndex = 0;
    double resStartTime = 0;
    double callStartTime = 0;
    std::weak_ptr<TaskManager> parent;
    ProgressCallback progressCallback;
    SuccessCallback completeCallback;
    float lastProgress = 0;
    int resTotal = 0;  // resCount as it was when loading began; the url list is emptied on disposal
    int stepTotal = 0;
    bool callsStarted = false;
};
