#pragma once
// What the resource loader needs of the content-bundle manager: whether a folder bundle exists, and
// asynchronous loads of an asset or a scene from a bundle. AssetBundleManager is the real one; tests
// put their own in its place.

#include <functional>
#include <memory>
#include <string>

#include "framework/core/callbacks.h"

class LoadedAsset;

class AssetSource {
public:
    using AssetCallback = std::function<void(std::shared_ptr<LoadedAsset>)>;

    virtual ~AssetSource() = default;
    /// Whether the manifest has a bundle of this logical name.
    virtual bool IsAssetsBundleNameExists(const std::string& bundleName) = 0;
    /// Loads an asset by name from a bundle; the callback runs once, on a later frame, with null when
    /// nothing could be loaded.
    virtual void LoadAsyncPrefab(const std::string& bundleName, const std::string& assetName, AssetCallback done) = 0;
    /// Loads a scene from its bundle in place of the current one; the callback runs when it is done.
    virtual void LoadAsyncLevel(const std::string& bundleName, const std::string& sceneName, bool allowActivation,
                                EmptyCallback done) = 0;

    /// The source the resource loader uses in this run; null until the bundle manager exists.
    static AssetSource* current();
    static void setCurrent(std::shared_ptr<AssetSource> source);
};
