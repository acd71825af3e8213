#pragma once
// ResLoader: the one door through which the game loads content by address
// ("Assets/Game/res/prefab/qian.prefab"). It finds the bundle, asks the bundle manager, and keeps every
// result for the whole run, a missing object too, so each object is loaded at most once. Requests for an
// object already on its way wait for that one load and are all answered from it. A cached object is
// answered inside the call, anything else on a later frame.

#include <functional>
#include <memory>
#include <string>

#include "framework/core/callbacks.h"
#include "framework/loading/loaded_asset.h"

class ResLoader {
public:
    template <class T>
    using Callback = std::function<void(std::shared_ptr<T>)>;

    /// The object at path as a T; null when missing or of another kind.
    template <class T>
    static void loadRes(const std::string& path, Callback<T> callback) {
        loadRes<T>(path, std::string(), std::move(callback));
    }
    /// The same with the asset named inside its bundle ("" for the path's file name).
    template <class T>
    static void loadRes(const std::string& path, const std::string& assetName, Callback<T> callback) {
        load(path, assetName, [callback = std::move(callback)](std::shared_ptr<LoadedAsset> object) {
            if (callback) callback(std::dynamic_pointer_cast<T>(std::move(object)));
        });
    }
    static bool isCached(const std::string& path, const std::string& assetName = {});
    template <class T>
    static std::shared_ptr<T> getCache(const std::string& path, const std::string& assetName = {}) {
        return std::dynamic_pointer_cast<T>(cached(path, assetName));
    }
    /// Loads, then runs done whatever was found.
    template <class T>
    static void preLoadAssets(const std::string& path, EmptyCallback done) {
        loadRes<T>(path, [done = std::move(done)](std::shared_ptr<T>) {
            if (done) done();
        });
    }

    /// Replaces the current scene with the one named by the path's file name.
    static void loadSceneAsync(const std::string& path, EmptyCallback done);
    static void loadSceneAsync(const std::string& path, bool allowActivation, EmptyCallback done);
    static void preLoadSceneAsync(const std::string& path, EmptyCallback done);

    /// Loads a UI package from its description (path + "_pak.bytes") and hands it to the UI toolkit.
    static void loadPakPackageAsync(const std::string& packagePath, SuccessCallback done);
    /// Hands a loaded package description to the UI toolkit; the toolkit's side installs it.
    using PackageInstaller =
        std::function<void(const std::string& packagePath, const TextAsset& description, SuccessCallback done)>;
    static void setPackageInstaller(PackageInstaller installer);

    /// Fetching ahead of need is not offered: logs and never calls back.
    static void preDownload(const std::string& path, EmptyCallback done);

    /// The bundle manager's answer for one cache key.
    static void onLoadPrefab(const std::string& bundleName, const std::string& cacheKey,
                             std::shared_ptr<LoadedAsset> object);

    // Names derived from an address.
    /// "Assets/Game/res/prefab/qian.prefab" -> "qian".
    static std::string getAssetNameByKey(const std::string& path);
    /// path + "|" + the asset name (the path's file name when none is given).
    static std::string getObjectCacheKey(const std::string& path, const std::string& assetName = {});
    /// The folder's bundle when the manifest has one, else the bundle of the one file.
    static std::string getAssetBundleNameByKey(const std::string& path);

private:
    static void load(const std::string& path, const std::string& assetName,
                     std::function<void(std::shared_ptr<LoadedAsset>)> callback);
    static std::shared_ptr<LoadedAsset> cached(const std::string& path, const std::string& assetName);
};
