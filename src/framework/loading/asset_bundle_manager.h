#pragma once
// AssetBundleManager: the content-bundle manager on the persistent root object. It reads the manifest
// that maps each bundle's logical name to its md5-named file, fetches bundles with their dependencies
// from the content folder the host named, keeps them for the whole run, and answers asset and scene
// loads by callback from its per-frame work, so an uncached load always answers on a later frame.

#include <string>

#include "framework/core/callbacks.h"
#include "framework/loading/asset_source.h"
#include "platform/scene/game_object.h"

namespace platform::assets {
class BundleManifest;
}

class AssetBundleManager : public platform::Component {
public:
    /// The name of the manifest bundle.
    static constexpr const char* PublishAssetDirName = "StreamingAssets";

    void awake() override;
    /// Advances the waiting operations.
    void update() override;

    /// The component, once created.
    static platform::Ref<AssetBundleManager> Inst();

    /// Starts reading the manifest; onLoaded runs (on a later frame) once it is read. A manifest that
    /// cannot be read is logged as an error and onLoaded never runs.
    static void Initialize(const std::string& manifestBundleName, EmptyCallback onLoaded);
    static bool IsAssetsBundleNameExists(const std::string& bundleName);
    /// The asset of that name from the bundle (with its dependencies), or null when it cannot be loaded.
    static void LoadAsyncPrefab(const std::string& bundleName, const std::string& assetName,
                                AssetSource::AssetCallback callback);
    /// Replaces the current scene (every object that is not persistent) with the scene asset.
    static void LoadAsyncLevel(const std::string& bundleName, const std::string& sceneName, bool allowActivation,
                               EmptyCallback callback);

    static bool manifestLoaded();
    /// The file of a logical bundle name (the name itself when the manifest does not map it).
    static std::string bundleFile(const std::string& bundleName);
    /// How often a bundle was asked for; 0 when it never was.
    static int referencedCount(const std::string& bundleFile);
    /// The failure recorded for a bundle, "" when none.
    static std::string downloadingError(const std::string& bundleFile);
};
