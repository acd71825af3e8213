/*
 * Exercises asset loading end to end, from the manifest through a bundle to a prefab handed to a
 * callback. The fixture runs on the real content folder and reads the manifest before a test body
 * starts; the last test runs on a folder that does not exist. A first request is answered on a
 * later frame, while a request for an asset already loaded is answered inside the call.
 */
#include <gtest/gtest.h>

#include "framework/loading/asset_bundle_manager.h"
#include "framework/loading/res_loader.h"
#include "platform/core/missing.h"
#include "platform/scene/scene.h"
#include "support/headless_engine.h"

namespace {

constexpr const char* kCoin = "Assets/Game/res/prefab/qian.prefab";

struct Bundles : ::testing::Test {
    HeadlessEngine game{"2026-01-05T09:00:00", 7, EATERY_CONTENT_DIR};
    bool manifestRead = false;

    void SetUp() override {
        auto root = game.engine.scene().create("GameRoot");
        root->addComponent<AssetBundleManager>();
        AssetBundleManager::Initialize(AssetBundleManager::PublishAssetDirName, [this] { manifestRead = true; });
        // Initialize only starts the read; these frames let its callback set manifestRead before
        // the test body asks for bundles.
        game.frames(2);
    }
};

}  // namespace

TEST_F(Bundles, TheManifestMapsLogicalNamesAndLoadsAnswerOnALaterFrameThenFromTheCache) {
    ASSERT_TRUE(manifestRead);
    EXPECT_TRUE(AssetBundleManager::IsAssetsBundleNameExists("assets_game_res_prefab"));
    EXPECT_TRUE(AssetBundleManager::IsAssetsBundleNameExists("Assets_Game_Res_Prefab"));
    EXPECT_EQ(ResLoader::getAssetBundleNameByKey(kCoin), "assets_game_res_prefab");

    std::shared_ptr<PrefabAsset> coin;
    bool answered = false;
    ResLoader::loadRes<PrefabAsset>(kCoin, [&](std::shared_ptr<PrefabAsset> p) { answered = true, coin = p; });
    bool missingAnswered = false;
    ResLoader::loadRes<PrefabAsset>("Assets/Game/res/prefab/nothing.prefab", [&](std::shared_ptr<PrefabAsset> p) {
        missingAnswered = true;
        EXPECT_EQ(p, nullptr);
    });
    EXPECT_FALSE(answered);
    game.frames(1);
    ASSERT_TRUE(answered && missingAnswered);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->prefab.name, "qian");
    // The record joins the path and the asset name, here the file name without its extension, with
    // a bar.
    EXPECT_TRUE(platform::isMissing("asset Assets/Game/res/prefab/nothing.prefab|nothing"));

    // The two requests of that frame shared one bundle, counted twice.
    EXPECT_EQ(AssetBundleManager::referencedCount(AssetBundleManager::bundleFile("assets_game_res_prefab")), 2);
    // The prefab that was not found still counted as a reference, since its folder maps to the
    // same bundle.
    bool cachedAtOnce = false;
    ResLoader::loadRes<PrefabAsset>(kCoin, [&](std::shared_ptr<PrefabAsset> p) { cachedAtOnce = p != nullptr; });
    EXPECT_TRUE(cachedAtOnce);
}

TEST(BundlesWithoutContent, AMissingManifestIsReportedAndLoadsStillAnswer) {
    HeadlessEngine game("2026-01-05T09:00:00", 7, "/nonexistent/content");
    auto root = game.engine.scene().create("GameRoot");
    root->addComponent<AssetBundleManager>();
    bool read = false;
    AssetBundleManager::Initialize(AssetBundleManager::PublishAssetDirName, [&] { read = true; });
    bool answered = false;
    // Requested before a frame has run, so the manifest's failure is not yet known; the request
    // must still end, with null.
    ResLoader::loadRes<PrefabAsset>(kCoin, [&](std::shared_ptr<PrefabAsset> p) {
        answered = true;
        EXPECT_EQ(p, nullptr);
    });
    game.frames(2);
    EXPECT_FALSE(read);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(game.logged("AssetBundleManifest cannot be read"));
}
