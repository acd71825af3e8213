/*
 * Serves assets from a built content folder, reading bundle files on demand and keeping them in
 * memory. open must succeed first, as it reads the manifest that maps addresses to files. asset
 * then finds the file, loads its dependencies and the bundle through bundle, and looks the address
 * up inside; json adds parsing. Returned pointers lead into the kept bundles, so they last until
 * forget drops that bundle or open is called again.
 */
#include "platform/assets/content_folder.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "platform/assets/bundle_names.h"

namespace platform::assets {

LoadedBundle::LoadedBundle(std::string file, std::vector<StoredAsset> assets)
    : file_(std::move(file)), assets_(std::move(assets)) {
    // Addresses first, so that a full address wins over another asset's short name.
    for (std::size_t i = 0; i < assets_.size(); ++i) byKey_[lowerCase(assets_[i].address)].push_back(i);
    // Assets with the same short name share a key, and find takes the first whose type fits.
    for (std::size_t i = 0; i < assets_.size(); ++i) byKey_[lowerCase(assetName(assets_[i].address))].push_back(i);
}

const StoredAsset* LoadedBundle::find(std::string_view addressOrName, std::string_view type) const {
    auto it = byKey_.find(lowerCase(addressOrName));
    if (it == byKey_.end()) return nullptr;
    for (auto i : it->second)
        if (type.empty() || assets_[i].type == type) return &assets_[i];
    return nullptr;
}

bool readFile(const std::filesystem::path& path, std::string& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return false;
    }
    std::ostringstream buffer;
    // An empty file marks only buffer as failed, not in, so it counts as a good read of zero
    // bytes.
    buffer << in.rdbuf();
    if (in.bad()) {
        error = path.string() + ": read failed";
        return false;
    }
    bytes = std::move(buffer).str();
    return true;
}

bool ContentFolder::open(std::filesystem::path folder, std::string& error) {
    folder_ = std::move(folder);
    // Cleared before anything can fail, so after a failed open bundle refuses to load files.
    opened_ = false;
    bundles_.clear();
    auto path = folder_ / std::string(kManifestBundle);
    std::string bytes;
    std::vector<StoredAsset> assets;
    if (!readFile(path, bytes, error)) return false;
    if (!decodeBundle(bytes, assets, error)) {
        error = path.string() + ": " + error;
        return false;
    }
    const StoredAsset* listing = nullptr;
    for (auto& a : assets)
        if (a.address == kManifestAsset) listing = &a;
    if (!listing) {
        error = path.string() + ": holds no " + std::string(kManifestAsset);
        return false;
    }
    BundleManifest manifest;
    if (!manifest.parse(listing->bytes, error)) {
        error = path.string() + ": " + error;
        return false;
    }
    manifest_ = std::move(manifest);
    opened_ = true;
    return true;
}

const LoadedBundle* ContentFolder::bundle(std::string_view file, std::string& error) {
    // Answered before the other checks; open empties this map, so a hit belongs to the current
    // folder.
    if (auto it = bundles_.find(file); it != bundles_.end()) return it->second.get();
    if (!opened_) {
        error = "content folder " + folder_.string() + ": its manifest was not read";
        return nullptr;
    }
    // Only listed names reach the disk, so a name made from an unknown address ends here.
    if (!manifest_.entry(file)) {
        error = "bundle " + std::string(file) + " is not in the manifest of " + folder_.string();
        return nullptr;
    }
    auto path = folder_ / std::string(file);
    std::string bytes;
    std::vector<StoredAsset> assets;
    if (!readFile(path, bytes, error)) return nullptr;
    if (!decodeBundle(bytes, assets, error)) {
        error = path.string() + ": " + error;
        return nullptr;
    }
    auto loaded = std::make_unique<LoadedBundle>(std::string(file), std::move(assets));
    // Taken before the pointer is moved into the map; the bundle itself stays where it is on the
    // heap.
    auto* raw = loaded.get();
    bundles_.emplace(std::string(file), std::move(loaded));
    return raw;
}

void ContentFolder::forget(std::string_view file) {
    if (auto it = bundles_.find(file); it != bundles_.end()) bundles_.erase(it);
}

const StoredAsset* ContentFolder::asset(std::string_view address, std::string& error) {
    // This always gives a name, even for an address the manifest does not cover; bundle then
    // reports that one as unlisted.
    auto file = manifest_.bundleFileFor(address);
    // One dependency that cannot be loaded fails the whole request, even if the asset's own bundle
    // is readable.
    for (auto& dependency : manifest_.allDependencies(file))
        if (!bundle(dependency, error)) return nullptr;
    auto* holder = bundle(file, error);
    if (!holder) {
        error = std::string(address) + ": " + error;
        return nullptr;
    }
    // The bundle is chosen by name alone, so the address can still be absent from it.
    if (auto* found = holder->find(address)) return found;
    error = std::string(address) + ": not in bundle " + (folder_ / file).string();
    return nullptr;
}

bool ContentFolder::json(std::string_view address, nlohmann::ordered_json& out, std::string& error) {
    auto* found = asset(address, error);
    if (!found) return false;
    // Bad JSON gives a discarded value instead of an exception, and out is left untouched.
    auto parsed = nlohmann::ordered_json::parse(found->bytes, nullptr, false);
    if (parsed.is_discarded()) {
        error =
            std::string(address) + " in " + (folder_ / manifest_.bundleFileFor(address)).string() + ": not valid JSON";
        return false;
    }
    out = std::move(parsed);
    return true;
}

}  // namespace platform::assets
