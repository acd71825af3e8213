#pragma once
// mgrDownload: the background loading queue for content that can wait (buildings, the stage, screen
// pictures). One item loads at a time: the waiting item with the highest priority, and among equals the
// one asked for first. A request for an object the resource loader holds is answered at once; one for an
// object already queued joins that entry. Nothing starts until startDownload, when the splash scene enters.

#include <functional>
#include <memory>
#include <string>

#include "framework/loading/res_loader.h"
#include "platform/scene/game_object.h"

namespace DownloadPriority {
inline constexpr int priN20 = -20;
inline constexpr int priN10 = -10;
inline constexpr int priN5 = -5;
inline constexpr int pri0 = 0;
inline constexpr int pri5 = 5;
inline constexpr int pri10 = 10;
inline constexpr int pri20 = 20;
}  // namespace DownloadPriority

class mgrDownload : public platform::Component {
public:
    /// Runs the queue every 0.1 s from the first frame on.
    void start() override;

    template <class T>
    static void loadRes(const std::string& path, ResLoader::Callback<T> callback, int priority) {
        loadRes<T>(path, std::string(), std::move(callback), priority);
    }
    template <class T>
    static void loadRes(const std::string& path, const std::string& assetName, ResLoader::Callback<T> callback,
                        int priority) {
        enqueue(path, assetName, priority, [callback = std::move(callback)](std::shared_ptr<LoadedAsset> object) {
            if (callback) callback(std::dynamic_pointer_cast<T>(std::move(object)));
        });
    }
    static bool isCached(const std::string& path, const std::string& assetName = {}) {
        return ResLoader::isCached(path, assetName);
    }
    template <class T>
    static std::shared_ptr<T> getCache(const std::string& path, const std::string& assetName = {}) {
        return ResLoader::getCache<T>(path, assetName);
    }

    static void startDownload();
    static void stopDownload();
    /// Starts the best waiting entry unless one is loading or the queue is held (the 0.1 s tick).
    static void tick();

    /// The cache key of the entry loading now; empty when idle.
    static std::string currLoadingQueneItemCacheKey();
    static std::size_t waitingCount();

    /// The manager keeps nothing in the save.
    void loadRecord() {}
    void saveRecord() {}

private:
    static void enqueue(const std::string& path, const std::string& assetName, int priority,
                        std::function<void(std::shared_ptr<LoadedAsset>)> callback);
    static void finish(const std::string& cacheKey, std::shared_ptr<LoadedAsset> object);
};
