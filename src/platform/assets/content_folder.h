#pragma once
// Reading what eatery-content built: the manifest, bundle files and the assets in them, synchronously.
//
// Every failure (a missing or damaged manifest or bundle, an address no bundle holds, an asset that is not
// the JSON it should be) answers false with a message that names the file, so the caller can log it and go
// on. The asynchronous bundle manager of the game is built on this.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/bundle_file.h"
#include "platform/assets/bundle_manifest.h"

namespace platform::assets {

/// A bundle file read into memory.
class LoadedBundle {
public:
    LoadedBundle(std::string file, std::vector<StoredAsset> assets);

    const std::string& file() const { return file_; }
    const std::vector<StoredAsset>& assets() const { return assets_; }
    /// By full address, or by asset name ("qian"); names match in lower case. With a type, only that type.
    const StoredAsset* find(std::string_view addressOrName, std::string_view type = {}) const;

private:
    std::string file_;
    std::vector<StoredAsset> assets_;
    // Lower-cased address and asset name -> positions in assets_, in bundle order.
    std::unordered_map<std::string, std::vector<std::size_t>> byKey_;
};

class ContentFolder {
public:
    /// Reads the manifest of a built content folder.
    bool open(std::filesystem::path folder, std::string& error);
    const std::filesystem::path& folder() const { return folder_; }
    const BundleManifest& manifest() const { return manifest_; }

    /// Reads one bundle file (once; later calls answer from memory). Its dependencies are not loaded.
    const LoadedBundle* bundle(std::string_view file, std::string& error);
    /// Lets a bundle read before go from memory (its assets are no longer valid); it is read again if asked.
    void forget(std::string_view file);
    /// The asset at an address, loading the bundle that holds it and that bundle's dependencies.
    const StoredAsset* asset(std::string_view address, std::string& error);
    /// The asset at an address parsed as JSON (key order kept).
    bool json(std::string_view address, nlohmann::ordered_json& out, std::string& error);

private:
    std::filesystem::path folder_;
    BundleManifest manifest_;
    bool opened_ = false;
    std::map<std::string, std::unique_ptr<LoadedBundle>, std::less<>> bundles_;
};

/// Reads a whole file; false with a message naming it when it cannot be read.
bool readFile(const std::filesystem::path& path, std::string& bytes, std::string& error);

}  // namespace platform::assets
