#pragma once
// A content source in memory: tests put assets under an address and answer the loads when they choose,
// as a real bundle manager answers on a later frame.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/loading/asset_source.h"
#include "framework/loading/loaded_asset.h"
#include "framework/loading/res_loader.h"

class FakeAssetSource : public AssetSource {
public:
    /// Installs a fresh source for the running engine.
    static std::shared_ptr<FakeAssetSource> install() {
        auto source = std::make_shared<FakeAssetSource>();
        AssetSource::setCurrent(source);
        return source;
    }

    void putText(const std::string& address, std::string text) {
        auto asset = std::make_shared<TextAsset>();
        asset->address = address;
        asset->type = "text";
        asset->text = std::move(text);
        assets[key(address)] = asset;
    }
    void put(const std::string& address, std::shared_ptr<LoadedAsset> asset) { assets[key(address)] = asset; }

    bool IsAssetsBundleNameExists(const std::string& bundleName) override { return folderBundles.count(bundleName); }
    void LoadAsyncPrefab(const std::string& bundleName, const std::string& assetName, AssetCallback done) override {
        requests.push_back(bundleName + "/" + assetName);
        pending.push_back({bundleName + "/" + assetName, std::move(done)});
    }
    void LoadAsyncLevel(const std::string& bundleName, const std::string& sceneName, bool,
                        EmptyCallback done) override {
        requests.push_back("scene:" + bundleName + "/" + sceneName);
        if (done) done();
    }

    /// Answers every load asked for so far, in order.
    void answerAll() {
        auto now = std::move(pending);
        pending.clear();
        for (auto& p : now) {
            auto found = assets.find(p.first);
            p.second(found == assets.end() ? nullptr : found->second);
        }
    }

    std::map<std::string, std::shared_ptr<LoadedAsset>> assets;  // by "bundle/asset"
    std::map<std::string, bool> folderBundles;
    std::vector<std::string> requests;
    std::vector<std::pair<std::string, AssetCallback>> pending;

private:
    std::string key(const std::string& address) {
        return ResLoader::getAssetBundleNameByKey(address) + "/" + ResLoader::getAssetNameByKey(address);
    }
};
