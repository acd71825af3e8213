/*
 * Keeps waiting loads in a map with one entry per cache key and passes them to ResLoader one at a
 * time. enqueue creates or joins an entry, tick picks the best one and starts it, and finish
 * removes it and answers everyone who joined. An entry stays in the map while it loads, so a
 * request arriving meanwhile still joins it. The key of the running entry acts as the lock: while
 * it is set, tick starts nothing.
 */
#include "framework/loading/download_queue.h"

#include <algorithm>
#include <map>
#include <vector>

#include "framework/core/timer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

constexpr float kTickSeconds = 0.1f;

struct DownloadQueneItem {
    int priority = 0;
    std::function<void()> action;
    std::string assetBundleKey;
    std::string assetName;
    // Arrival number taken from RES_GLOBAL_LOAD_COUNT, used to order entries of equal priority.
    int resLoadedCount = 0;
    std::vector<std::function<void(std::shared_ptr<LoadedAsset>)>> callbackList;
};

struct QueueState {
    int RES_GLOBAL_LOAD_COUNT = 0;
    float perDownloadGapSecond = 0.3f;
    double lastDownloadTime = 0;
    bool bUseTimeGap = false;
    std::map<std::string, DownloadQueneItem> downloadQueneDict;
    std::string currLoadingQueneItemCacheKey;
    bool bStartAutoDownload = false;
};

platform::RunLocal<QueueState> state;

}  // namespace

void mgrDownload::start() {
    Timer::callLoop(
        kTickSeconds, [] { tick(); }, object());
}

void mgrDownload::startDownload() { state->bStartAutoDownload = true; }

// Holds back new starts only; a load already running still finishes and answers its callers.
void mgrDownload::stopDownload() { state->bStartAutoDownload = false; }

std::string mgrDownload::currLoadingQueneItemCacheKey() { return state->currLoadingQueneItemCacheKey; }

// Includes the entry that is loading, since it leaves the map only in finish.
std::size_t mgrDownload::waitingCount() { return state->downloadQueneDict.size(); }

void mgrDownload::enqueue(const std::string& path, const std::string& assetName, int priority,
                          std::function<void(std::shared_ptr<LoadedAsset>)> callback) {
    if (path.empty()) {
        callback(nullptr);
        return;
    }
    if (ResLoader::isCached(path, assetName)) {
        ResLoader::loadRes<LoadedAsset>(path, assetName, std::move(callback));
        return;
    }
    auto& s = *state;
    std::string key = ResLoader::getObjectCacheKey(path, assetName);
    // Joining leaves the entry's priority and place unchanged: an object first asked for at
    // priority 0 and again at 10 still waits at 0.
    auto [entry, created] = s.downloadQueneDict.try_emplace(key);
    if (created) {
        DownloadQueneItem& item = entry->second;
        item.priority = priority;
        item.assetBundleKey = path;
        item.assetName = assetName;
        item.resLoadedCount = ++s.RES_GLOBAL_LOAD_COUNT;
        // Captures copies rather than the entry, because finish erases the entry while this action
        // may still be running.
        item.action = [path, assetName, key] {
            ResLoader::loadRes<LoadedAsset>(path, assetName,
                                            [key](std::shared_ptr<LoadedAsset> object) { finish(key, object); });
        };
    }
    entry->second.callbackList.push_back(std::move(callback));
}

void mgrDownload::tick() {
    auto& s = *state;
    if (!s.bStartAutoDownload) return;
    double now = platform::Engine::current().time();
    if (s.bUseTimeGap && now - s.lastDownloadTime < s.perDownloadGapSecond) return;
    if (!s.currLoadingQueneItemCacheKey.empty()) return;
    if (s.downloadQueneDict.empty()) return;
    // The comparison ranks a higher priority as smaller, so the minimum is the entry to load next.
    // Among (priority 10, arrival 4), (5, 1) and (10, 2) it picks (10, 2).
    auto best = std::min_element(s.downloadQueneDict.begin(), s.downloadQueneDict.end(), [](auto& a, auto& b) {
        if (a.second.priority != b.second.priority) return a.second.priority > b.second.priority;
        return a.second.resLoadedCount < b.second.resLoadedCount;
    });
    // Key and action are copied because an object cached in the meantime is answered inside the
    // action, and finish then erases the entry that best points to.
    std::string key = best->first;
    auto action = best->second.action;
    // Must be set before the action runs; finish may be called within it and clears this key.
    s.currLoadingQueneItemCacheKey = key;
    // A load that throws before it could answer still finishes its entry, so the queue never stalls.
    if (!platform::guarded("mgrDownload load", action) && s.currLoadingQueneItemCacheKey == key) finish(key, nullptr);
}

void mgrDownload::finish(const std::string& cacheKey, std::shared_ptr<LoadedAsset> object) {
    auto& s = *state;
    std::vector<std::function<void(std::shared_ptr<LoadedAsset>)>> callbacks;
    if (auto entry = s.downloadQueneDict.find(cacheKey); entry != s.downloadQueneDict.end()) {
        // Taken out before the erase, which would destroy the list along with the entry.
        callbacks = std::move(entry->second.callbackList);
        s.downloadQueneDict.erase(entry);
    }
    // The queue is free again before any caller runs, so a caller that throws cannot hold it.
    s.lastDownloadTime = platform::Engine::current().time();
    if (s.currLoadingQueneItemCacheKey == cacheKey) s.currLoadingQueneItemCacheKey.clear();
    for (auto& callback : callbacks) platform::guarded("mgrDownload callback", [&] { callback(object); });
}
