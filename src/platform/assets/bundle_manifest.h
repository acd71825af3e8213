#pragma once
// The manifest: every bundle's file name, the addresses it holds and the bundles it needs loaded with it.
//
// Its JSON form, the asset "AssetBundleManifest" of the bundle "StreamingAssets":
//     {"bundles": [{"file": "assets_game_cfg_<md5>", "assets": ["Assets/Game/cfg/allCfgDb.json"],
//                   "dependencies": []}, ...]}
// Dependencies name bundle files and are direct; allDependencies follows them through.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::assets {

struct BundleEntry {
    std::string file;
    std::vector<std::string> assets;
    std::vector<std::string> dependencies;
};

class BundleManifest {
public:
    /// Reads the JSON form; false with a reason when it is malformed, names a bundle twice, maps one logical
    /// name to two files, or lists a dependency that is not itself listed.
    bool parse(std::string_view json, std::string& error);
    std::string toJson() const;

    void add(BundleEntry entry);
    const std::vector<BundleEntry>& bundles() const { return bundles_; }
    const BundleEntry* entry(std::string_view file) const;

    /// Whether a bundle of this logical name exists (matched in lower case).
    bool hasLogical(std::string_view logical) const;
    /// The file name of a logical name; the name itself when the manifest does not map it.
    std::string fileFor(std::string_view logical) const;
    /// The dependencies of a bundle file, direct and indirect, each once, nearest first.
    std::vector<std::string> allDependencies(std::string_view file) const;
    /// The bundle file that holds an address: its folder's bundle when there is one, else its own.
    std::string bundleFileFor(std::string_view address) const;

private:
    void index();

    std::vector<BundleEntry> bundles_;
    std::unordered_map<std::string, std::size_t> byFile_;
    std::unordered_map<std::string, std::string> fileByLogical_;
};

}  // namespace platform::assets
