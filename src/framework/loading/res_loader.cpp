/*
 * Loads content by path through the current AssetSource and remembers each result under a key made
 * of path and asset name. load answers from the cache or joins the callers waiting for that key,
 * and only the first of them starts a real load. onLoadPrefab then stores the result and answers
 * them all. Scenes go straight to the source without being cached, and UI packages are loaded as a
 * text description that is handed to the installer.
 */
#include "framework/loading/res_loader.h"

#include <algorithm>
#include <map>
#include <vector>

#include "framework/loading/asset_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/missing.h"

namespace {

struct ResObject {
    std::string assetBundleName;
    // Null is a remembered answer too: after a failed load, later requests for the key get null at
    // once and no new load is started.
    std::shared_ptr<LoadedAsset> obj;  // null when nothing was found
    int referencedCount = 0;
};

struct LoaderState {
    std::map<std::string, ResObject> OBJECT_CACHE;
    // A key in this map means its load is under way; onLoadPrefab removes it when the answer
    // arrives.
    std::map<std::string, std::vector<std::function<void(std::shared_ptr<LoadedAsset>)>>> loadingRequestCallbackList;
    ResLoader::PackageInstaller installer;
};

platform::RunLocal<LoaderState> state;

std::string fileNameOf(const std::string& path) {
    auto cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string folderOf(const std::string& path) {
    auto cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

// Turns path separators, spaces and dots into underscores: "Game/My Res" becomes "game_my_res"
// when lower is set.
std::string underscored(std::string text, bool lower) {
    for (auto& c : text) {
        if (c == '\\' || c == '/' || c == ' ' || c == '.') c = '_';
        // The cast to unsigned char is needed because std::tolower is undefined for negative char
        // values.
        if (lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace

// Drops the folder and the last extension only: "res/prefab/qian.prefab" gives "qian" and
// "ui/a.b.png" gives "a.b".
std::string ResLoader::getAssetNameByKey(const std::string& path) {
    std::string file = fileNameOf(path);
    auto dot = file.find_last_of('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

// Leaving the name out and giving the default name lead to the same entry: "res/qian.prefab" with
// no name or with "qian" gives "res/qian.prefab|qian". The path is used as written, so other
// letter case or separators make a separate entry.
std::string ResLoader::getObjectCacheKey(const std::string& path, const std::string& assetName) {
    return path + "|" + (assetName.empty() ? getAssetNameByKey(path) : assetName);
}

// Prefers a bundle for the whole folder and otherwise names one for the single file.
// "Assets/Game/res/prefab/qian.prefab" gives "assets_game_res_prefab" if the manifest has it, else
// "assets_game_res_prefab_qian_prefab".
std::string ResLoader::getAssetBundleNameByKey(const std::string& path) {
    std::string folder = underscored(folderOf(path), true);
    auto* source = AssetSource::current();
    if (source && source->IsAssetsBundleNameExists(folder)) return folder;
    std::string file = fileNameOf(path);
    // Only dots are replaced and the letter case is kept here; AssetBundleManager lower-cases the
    // name when it looks up the file.
    std::replace(file.begin(), file.end(), '.', '_');
    return folder + "_" + file;
}

// True for a remembered failure as well, so cached may still return null after this.
bool ResLoader::isCached(const std::string& path, const std::string& assetName) {
    return state->OBJECT_CACHE.count(getObjectCacheKey(path, assetName)) != 0;
}

std::shared_ptr<LoadedAsset> ResLoader::cached(const std::string& path, const std::string& assetName) {
    auto found = state->OBJECT_CACHE.find(getObjectCacheKey(path, assetName));
    return found == state->OBJECT_CACHE.end() ? nullptr : found->second.obj;
}

void ResLoader::load(const std::string& path, const std::string& assetName,
                     std::function<void(std::shared_ptr<LoadedAsset>)> callback) {
    std::string name = assetName.empty() ? getAssetNameByKey(path) : assetName;
    std::string key = getObjectCacheKey(path, name);
    auto& s = *state;
    if (auto found = s.OBJECT_CACHE.find(key); found != s.OBJECT_CACHE.end()) {
        auto object = found->second.obj;
        // A cached object is answered before load returns, so callers must be ready for the
        // callback to run inside their own call.
        callback(std::move(object));
        return;
    }
    auto [waiting, first] = s.loadingRequestCallbackList.try_emplace(key);
    // Joins the list before any load starts, because without a source onLoadPrefab answers further
    // down in this same call.
    waiting->second.push_back(std::move(callback));
    if (!first) return;

    std::string bundle = getAssetBundleNameByKey(path);
    auto* source = AssetSource::current();
    if (!source) {
        platform::logError("ResLoader: no content source, {} cannot load", key);
        // Goes through the normal answer path, so the waiting list is emptied and the callers get
        // null instead of waiting on.
        onLoadPrefab(bundle, key, nullptr);
        return;
    }
    source->LoadAsyncPrefab(bundle, name,
                            [bundle, key](std::shared_ptr<LoadedAsset> object) { onLoadPrefab(bundle, key, object); });
}

void ResLoader::onLoadPrefab(const std::string& bundleName, const std::string& cacheKey,
                             std::shared_ptr<LoadedAsset> object) {
    auto& s = *state;
    // Stored before the callbacks run, so a callback that asks for the same key finds it cached.
    s.OBJECT_CACHE[cacheKey] = ResObject{bundleName, object, 0};
    if (!object) {
        platform::reportMissing("asset " + cacheKey);
    }
    auto waiting = s.loadingRequestCallbackList.find(cacheKey);
    if (waiting == s.loadingRequestCallbackList.end()) {
        platform::logWarning("onLoadPrefab: No Loaded Callback Exists, Mark Destroyable Object ! {}", cacheKey);
        return;
    }
    // Every waiting caller is answered, even when one of them throws; the list goes first, so a caller
    // that asks again is answered from the cache.
    auto callbacks = std::move(waiting->second);
    s.loadingRequestCallbackList.erase(waiting);
    for (auto& callback : callbacks) platform::guarded("ResLoader callback", [&] { callback(object); });
}

void ResLoader::loadSceneAsync(const std::string& path, EmptyCallback done) {
    loadSceneAsync(path, true, std::move(done));
}

void ResLoader::loadSceneAsync(const std::string& path, bool allowActivation, EmptyCallback done) {
    auto* source = AssetSource::current();
    if (!source) {
        platform::logError("ResLoader: no content source, scene {} cannot load", path);
        // Still runs so that the caller can go on, although no scene was loaded.
        if (done) done();
        return;
    }
    source->LoadAsyncLevel(getAssetBundleNameByKey(path), getAssetNameByKey(path), allowActivation, std::move(done));
}

// Differs from loadSceneAsync only in passing false for allowActivation; what that means is left
// to the source.
void ResLoader::preLoadSceneAsync(const std::string& path, EmptyCallback done) {
    loadSceneAsync(path, false, std::move(done));
}

void ResLoader::setPackageInstaller(PackageInstaller installer) { state->installer = std::move(installer); }

void ResLoader::loadPakPackageAsync(const std::string& packagePath, SuccessCallback done) {
    // The description lies beside the package: "ui/Main" is read from "ui/Main_pak.bytes".
    loadRes<TextAsset>(packagePath + "_pak.bytes", [packagePath, done](std::shared_ptr<TextAsset> description) {
        if (!description) {
            platform::logError("ResLoader: UI package {} has no description", packagePath);
            if (done) done(false);
            return;
        }
        // Looked up when the description arrives and not when the package was asked for, so an
        // installer registered in the meantime is used.
        auto& installer = state->installer;
        if (!installer) {
            platform::logError("ResLoader: no UI toolkit to take package {}", packagePath);
            if (done) done(false);
            return;
        }
        // From here the installer holds done; this method calls it only on the two failures above.
        installer(packagePath, *description, done);
    });
}

void ResLoader::preDownload(const std::string& path, EmptyCallback) { platform::logError("----preDownload {}", path); }
