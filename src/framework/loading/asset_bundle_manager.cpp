/*
 * Turns asset and scene requests into queued operations and works them off from the per-frame
 * update. The static entry points resolve the bundle name and append a LoadOperation; update reads
 * a requested manifest first, then takes the whole queue and finishes each operation. Finishing
 * means fetching the bundle's dependencies, then the bundle, then building the asset through
 * AssetFactory. The manager keeps its data in the shared state rather than in the component, so
 * static calls and the BundleSource adapter see the same manifest, counts and errors. Ask for
 * content only after Initialize has called back, because names are resolved when the request is
 * made.
 */
#include "framework/loading/asset_bundle_manager.h"

#include <map>
#include <vector>

#include "framework/loading/loaded_asset.h"
#include "platform/assets/bundle_names.h"
#include "platform/assets/content_folder.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/missing.h"
#include "platform/scene/scene.h"

namespace {

using platform::assets::lowerCase;

// An asset or scene waiting for its bundle and the bundle's dependencies.
struct LoadOperation {
    // The result of fileOf at the moment of the request; it is not resolved again when the
    // operation runs.
    std::string file;
    std::string assetName;
    // Decides which finisher runs and so which of the two callbacks below is used; the other one
    // stays empty.
    bool scene = false;
    AssetSource::AssetCallback onAsset;
    EmptyCallback onScene;
};

// A bundle file is counted in m_LoadedAssetBundles per successful request or listed in
// m_DownloadingErrors, both keyed by file name and not by logical name.
struct BundleState {
    platform::Ref<AssetBundleManager> inst;
    platform::assets::ContentFolder folder;
    bool manifestRequested = false;
    bool manifestLoaded = false;
    std::string manifestName;
    EmptyCallback onManifest;
    std::map<std::string, int> m_LoadedAssetBundles;  // file -> requests
    std::map<std::string, std::string> m_DownloadingErrors;
    std::vector<LoadOperation> m_InProgressOperations;
};

platform::RunLocal<BundleState> state;

// The resource loader's view of this manager.
class BundleSource : public AssetSource {
public:
    // The adapter holds no state and only forwards to the static methods, so the instance made in
    // awake and the one made in Initialize are interchangeable.
    bool IsAssetsBundleNameExists(const std::string& bundleName) override {
        return AssetBundleManager::IsAssetsBundleNameExists(bundleName);
    }
    void LoadAsyncPrefab(const std::string& bundleName, const std::string& assetName, AssetCallback done) override {
        AssetBundleManager::LoadAsyncPrefab(bundleName, assetName, std::move(done));
    }
    void LoadAsyncLevel(const std::string& bundleName, const std::string& sceneName, bool allowActivation,
                        EmptyCallback done) override {
        AssetBundleManager::LoadAsyncLevel(bundleName, sceneName, allowActivation, std::move(done));
    }
};

// Reads a bundle once and counts the request; false (the failure recorded once) when it cannot be read.
bool fetch(const std::string& file, std::string& error) {
    // A failure is final for the run: once a file is in m_DownloadingErrors, later requests get
    // the recorded text back and the folder is not asked again.
    auto& s = *state;
    if (auto failed = s.m_DownloadingErrors.find(file); failed != s.m_DownloadingErrors.end()) {
        error = failed->second;
        return false;
    }
    if (!s.folder.bundle(file, error)) {
        // The folder's own reason is kept at the end of the message, so it has to be read before
        // error is overwritten, as this single expression does.
        error = "Failed downloading bundle " + file + " from " + (s.folder.folder() / file).string() + ": " + error;
        s.m_DownloadingErrors.emplace(file, error);
        return false;
    }
    // Counts requests, not reads. If bundles a and b each list c as a dependency, loading one
    // asset from a and one from b leaves c at 2 and a and b at 1 each.
    ++s.m_LoadedAssetBundles[file];
    return true;
}

// Dependencies come first, and the first one that fails ends the fetch with its own error, so the
// bundle itself is then not requested. Dependencies fetched before the failure keep their raised
// counts.
bool fetchWithDependencies(const std::string& file, std::string& error) {
    for (auto& dependency : state->folder.manifest().allDependencies(file))
        if (!fetch(dependency, error)) return false;
    return fetch(file, error);
}

std::string fileOf(const std::string& bundleName) {
    // Before the manifest is read nothing can be found; the answer still comes on a later frame.
    if (!state->manifestLoaded) return lowerCase(bundleName);
    // Lower-casing makes the lookup independent of how the caller spelled the name.
    return state->folder.manifest().fileFor(lowerCase(bundleName));
}

void readManifest() {
    auto& s = *state;
    // Cleared before the attempt, so an unreadable manifest is reported once and not again on each
    // frame; another Initialize call is needed to try again.
    s.manifestRequested = false;
    std::string error;
    auto contentFolder = platform::Engine::current().host().contentFolder;
    if (!s.folder.open(contentFolder, error)) {
        platform::logError("AssetBundleManifest cannot be read, the game cannot start: {}", error);
        platform::reportMissing("manifest " + (contentFolder / s.manifestName).string());
        return;
    }
    // Set before the callback runs, so onLoaded can already resolve bundle names and queue loads.
    s.manifestLoaded = true;
    platform::logInfo("init AssetBundleManifestObject");
    platform::logInfo("set AssetBundleManifestObject");
    // Moved into a local first, so a callback that calls Initialize again stores its new function
    // without destroying the one being run.
    if (auto done = std::move(s.onManifest)) done();
}

void finishAsset(LoadOperation& op) {
    // Starts as the message for the case where the manifest check fails; the later steps replace
    // it with their own reason.
    std::string error = "no manifest was read, so " + op.assetName + " cannot be found";
    std::shared_ptr<LoadedAsset> asset;
    if (state->manifestLoaded && fetchWithDependencies(op.file, error)) {
        if (auto* bundle = state->folder.bundle(op.file, error)) {
            if (auto* stored = bundle->find(op.assetName))
                asset = AssetFactory::make(stored->address, stored->type, stored->bytes, error);
            else
                error = "no asset " + op.assetName + " in bundle " + op.file;
        }
    }
    if (!asset) platform::logError("{}", error);
    // Runs on failure too, with null, so a caller waiting for the asset is answered either way.
    if (op.onAsset) op.onAsset(asset);
}

// Follows the same steps as finishAsset, but the stored object must turn out to be a PrefabAsset
// to count as a scene.
void finishScene(LoadOperation& op) {
    std::shared_ptr<PrefabAsset> scene;
    std::string error = "no manifest was read, so scene " + op.assetName + " cannot be found";
    if (state->manifestLoaded && fetchWithDependencies(op.file, error)) {
        if (auto* bundle = state->folder.bundle(op.file, error)) {
            if (auto* stored = bundle->find(op.assetName))
                scene = std::dynamic_pointer_cast<PrefabAsset>(
                    AssetFactory::make(stored->address, stored->type, stored->bytes, error));
            else
                error = "no scene " + op.assetName + " in bundle " + op.file;
        }
    }
    if (scene) {
        auto& world = platform::Engine::current().scene();
        // The old scene is cleared only once the new one has been built, so a failed load leaves
        // the current scene in place. Clearing has to come before instantiating, or the new
        // objects would be removed as well.
        world.clearNonPersistent();
        world.instantiate(scene->prefab);
    } else {
        platform::logError("{}", error);
    }
    // Runs after success and failure alike and carries no result, so the caller cannot tell from
    // it whether the scene changed.
    if (op.onScene) op.onScene();
}

}  // namespace

void AssetBundleManager::awake() {
    state->inst = platform::Ref<AssetBundleManager>(this);
    // Replaces whatever source was set before, whereas Initialize installs one only when none
    // exists.
    AssetSource::setCurrent(std::make_shared<BundleSource>());
}

platform::Ref<AssetBundleManager> AssetBundleManager::Inst() { return state->inst; }

void AssetBundleManager::update() {
    auto& s = *state;
    // Comes before the queue is looked at, so loads queued by onLoaded are already in the list and
    // are handled in this same update.
    if (s.manifestRequested) readManifest();
    if (s.m_InProgressOperations.empty()) return;
    // Operations added by a callback wait for the next frame.
    auto due = std::move(s.m_InProgressOperations);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly
    // before callbacks add to it.
    s.m_InProgressOperations.clear();
    // Each operation is guarded separately, so one that throws does not keep the rest of the batch
    // from being finished.
    for (auto& op : due)
        platform::guarded("AssetBundleManager load", [&] { op.scene ? finishScene(op) : finishAsset(op); });
}

// Only notes the request; the reading happens in the next update. A second call before that update
// replaces the name and the callback of the first.
void AssetBundleManager::Initialize(const std::string& manifestBundleName, EmptyCallback onLoaded) {
    auto& s = *state;
    s.manifestName = manifestBundleName;
    s.onManifest = std::move(onLoaded);
    s.manifestRequested = true;
    if (!AssetSource::current()) AssetSource::setCurrent(std::make_shared<BundleSource>());
}

bool AssetBundleManager::IsAssetsBundleNameExists(const std::string& bundleName) {
    // Answers false until the manifest is loaded. The name is compared as given, so callers pass
    // it in the manifest's spelling; ResLoader passes a lower-cased folder name.
    return state->manifestLoaded && state->folder.manifest().hasLogical(bundleName);
}

void AssetBundleManager::LoadAsyncPrefab(const std::string& bundleName, const std::string& assetName,
                                         AssetSource::AssetCallback callback) {
    // The asset name is lower-cased for the search in the bundle, while LoadAsyncLevel keeps the
    // scene name as given.
    state->m_InProgressOperations.push_back({fileOf(bundleName), lowerCase(assetName), false, std::move(callback), {}});
}

void AssetBundleManager::LoadAsyncLevel(const std::string& bundleName, const std::string& sceneName, bool,
                                        EmptyCallback callback) {
    state->m_InProgressOperations.push_back({fileOf(bundleName), sceneName, true, {}, std::move(callback)});
}

bool AssetBundleManager::manifestLoaded() { return state->manifestLoaded; }

std::string AssetBundleManager::bundleFile(const std::string& bundleName) { return fileOf(bundleName); }

// Expects a file name as bundleFile returns it. Successful fetches as a dependency count too,
// failed ones do not, and find avoids adding an entry for an unknown file.
int AssetBundleManager::referencedCount(const std::string& bundleFile) {
    auto found = state->m_LoadedAssetBundles.find(bundleFile);
    return found == state->m_LoadedAssetBundles.end() ? 0 : found->second;
}

std::string AssetBundleManager::downloadingError(const std::string& bundleFile) {
    auto found = state->m_DownloadingErrors.find(bundleFile);
    return found == state->m_DownloadingErrors.end() ? std::string() : found->second;
}
