// The engine's reading of built content: every missing or damaged piece is an error naming the file.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/content_test_support.h"
#include "platform/assets/bundle_file.h"
#include "platform/assets/bundle_manifest.h"
#include "platform/assets/bundle_names.h"
#include "platform/assets/content_folder.h"

namespace {

namespace pa = platform::assets;
using content_test::writeFile;

// Each name is a logical name, an underscore and a suffix; logicalName cuts kCfg to
// "assets_game_cfg". The suffix is fixed and not computed from the bytes, so a case can damage a
// file and keep the name that the manifest lists.
const std::string kCfg = "assets_game_cfg_11111111111111111111111111111111";
const std::string kPane = "assets_game_pane_main_22222222222222222222222222222222";
const std::string kAtlas = "assets_game_res_atlas_33333333333333333333333333333333";

/// A small built folder: tables, a UI package and the atlas it needs.
void writeGoodFolder(const std::filesystem::path& dir) {
    // The broken asset is both stored and listed, so that looking it up succeeds and only parsing
    // its text fails.
    writeFile(dir / kCfg, pa::encodeBundle({{"Assets/Game/cfg/allCfgDb.json", "json", R"({"item_db":{}})"},
                                            {"Assets/Game/cfg/broken.json", "json", "{not json"}}));
    writeFile(dir / kPane, pa::encodeBundle({{"Assets/Game/pane/main/main_pak.bytes", "text", "package"}}));
    writeFile(dir / kAtlas, pa::encodeBundle({{"Assets/Game/res/atlas/main.png", "png", "pixels"}}));
    pa::BundleManifest manifest;
    manifest.add({kCfg, {"Assets/Game/cfg/allCfgDb.json", "Assets/Game/cfg/broken.json"}, {}});
    // The listed dependency is what makes a request for the package load the atlas bundle as well;
    // the damaged-dependency case relies on it.
    manifest.add({kPane, {"Assets/Game/pane/main/main_pak.bytes"}, {kAtlas}});
    manifest.add({kAtlas, {"Assets/Game/res/atlas/main.png"}, {}});
    // The manifest is itself an asset in a bundle, so the reader needs the bundle decoder before
    // it knows any other file.
    writeFile(dir / "StreamingAssets", pa::encodeBundle({{"AssetBundleManifest", "manifest", manifest.toJson()}}));
}

TEST(ContentFolder, ReadsAssetsByAddressAndLoadsDependenciesFirst) {
    content_test::ScratchFolder dir;
    writeGoodFolder(dir.path());
    pa::ContentFolder folder;
    std::string error;
    ASSERT_TRUE(folder.open(dir.path(), error)) << error;

    nlohmann::ordered_json tables;
    ASSERT_TRUE(folder.json("Assets/Game/cfg/allCfgDb.json", tables, error)) << error;
    EXPECT_TRUE(tables.contains("item_db"));

    auto* package = folder.asset("Assets/Game/pane/main/main_pak.bytes", error);
    ASSERT_TRUE(package) << error;
    EXPECT_EQ(package->type, "text");
    // The atlas came in with the package; a loaded bundle also answers by asset name, in any case.
    auto* atlas = folder.bundle(kAtlas, error);
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->find("MAIN", "png"));
    // The type is part of the lookup: the same asset name with another type finds nothing.
    EXPECT_FALSE(atlas->find("main", "json"));

    // A bundle let go is read again when next asked.
    const std::string bytes = package->bytes;
    // The bytes were copied first because package points at an asset the folder holds, and it must
    // not be used after this call until it is assigned again.
    folder.forget(folder.manifest().bundleFileFor("Assets/Game/pane/main/main_pak.bytes"));
    package = folder.asset("Assets/Game/pane/main/main_pak.bytes", error);
    ASSERT_TRUE(package) << error;
    EXPECT_EQ(package->bytes, bytes);
}

TEST(ContentFolder, ABrokenManifestIsAnErrorNamingIt) {
    struct Case {
        const char* what;
        std::string bytes;  // of StreamingAssets; empty: no file at all
        const char* expected;
    };
    // Wraps the text in a well-formed bundle, so that the error comes from reading the manifest
    // and not from decoding the bundle.
    auto manifestOf = [](const std::string& json) {
        return pa::encodeBundle({{"AssetBundleManifest", "manifest", json}});
    };
    // The cases go deeper step by step: file, bundle format, length, listing asset, JSON, then the
    // entries themselves. The 20 bytes kept in the truncated case are enough to be recognised as a
    // bundle, otherwise the message would be "not a content bundle". Files a_1 and a_2 both cut to
    // the logical name a, which has to lead to one file.
    std::vector<Case> cases{
        {"missing", "", "StreamingAssets: cannot be read"},
        {"not a bundle", "hello", "StreamingAssets: not a content bundle"},
        {"truncated", pa::encodeBundle({{"AssetBundleManifest", "manifest", "{}"}}).substr(0, 20),
         "StreamingAssets: truncated bundle"},
        {"no listing", pa::encodeBundle({{"Other", "text", ""}}), "StreamingAssets: holds no AssetBundleManifest"},
        {"not JSON", manifestOf("{bundles"), "StreamingAssets: the manifest is not a JSON object"},
        {"dangling dependency", manifestOf(R"({"bundles":[{"file":"a_1","dependencies":["b_2"]}]})"),
         "bundle a_1 needs b_2, which is not listed"},
        {"shared logical name", manifestOf(R"({"bundles":[{"file":"a_1"},{"file":"a_2"}]})"),
         "two bundles share the logical name a"},
    };
    for (auto& c : cases) {
        content_test::ScratchFolder dir;
        if (!c.bytes.empty()) writeFile(dir.path() / "StreamingAssets", c.bytes);
        pa::ContentFolder folder;
        std::string error;
        EXPECT_FALSE(folder.open(dir.path(), error)) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
        // The message must also hold the folder's path, so that it tells which content folder was
        // meant.
        EXPECT_NE(error.find(dir.path().string()), std::string::npos) << c.what << ": " << error;
    }
}

TEST(ContentFolder, AMissingOrDamagedBundleOrAssetIsAnErrorNamingTheFile) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> damage;
        const char* address;
        std::string expected;
    };
    // The first three cases damage files, the others ask a good folder for something it cannot
    // give. "other.json" has a bundle for its folder but is not in it, while the sound's folder
    // has no bundle at all, and the two get different messages.
    std::vector<Case> cases{
        {"bundle file gone", [](auto& d) { std::filesystem::remove(d / kCfg); }, "Assets/Game/cfg/allCfgDb.json",
         kCfg + ": cannot be read"},
        {"bundle cut short",
         [](auto& d) {
             writeFile(d / kCfg, pa::encodeBundle({{"Assets/x", "json", "{}"}}).substr(0, 30));
         },
         "Assets/Game/cfg/allCfgDb.json", kCfg + ": truncated bundle"},
        {"dependency damaged", [](auto& d) { writeFile(d / kAtlas, "junk"); }, "Assets/Game/pane/main/main_pak.bytes",
         kAtlas + ": not a content bundle"},
        {"asset not in its bundle", [](auto&) {}, "Assets/Game/cfg/other.json", "not in bundle"},
        {"no bundle for the folder", [](auto&) {}, "Assets/Game/sound/coin.ogg", "is not in the manifest"},
        {"asset is not JSON", [](auto&) {}, "Assets/Game/cfg/broken.json", kCfg + ": not valid JSON"},
    };
    for (auto& c : cases) {
        content_test::ScratchFolder dir;
        writeGoodFolder(dir.path());
        c.damage(dir.path());
        pa::ContentFolder folder;
        std::string error;
        // Opening must succeed even with the damage already done: bundles are read when an asset
        // is asked for, so the error belongs to the request below.
        ASSERT_TRUE(folder.open(dir.path(), error)) << error;
        nlohmann::ordered_json out;
        // The package is not JSON either, yet the damaged-dependency case expects the atlas error,
        // so dependencies have to be loaded before the asset is parsed.
        EXPECT_FALSE(folder.json(c.address, out, error)) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

TEST(BundleNames, FollowTheLoadersRule) {
    EXPECT_EQ(pa::folderBundleName("Assets/Game/res/prefab/qian.prefab"), "assets_game_res_prefab");
    EXPECT_EQ(pa::fileBundleName("Assets/Game/res/prefab/qian.prefab"), "assets_game_res_prefab_qian_prefab");
    // Letters become lower case, and backslash, slash, space and dot each turn into an underscore.
    // The file name is dropped here, while fileBundleName keeps it with its extension.
    EXPECT_EQ(pa::folderBundleName("Assets\\My Art/v1.2/a.png"), "assets_my_art_v1_2");
    EXPECT_EQ(pa::assetName("Assets/Game/res/prefab/qian.prefab"), "qian");
    EXPECT_EQ(pa::assetName("Assets/Game/pane/main/main_pak.bytes"), "main_pak");
    EXPECT_EQ(pa::logicalName("assets_game_res_prefab_0123abcd"), "assets_game_res_prefab");
    // Nothing stands before the last underscore, so the logical name is empty; a name with no
    // underscore gives the same result.
    EXPECT_EQ(pa::logicalName("_abc"), "");
    EXPECT_EQ(pa::logicalName("StreamingAssets"), "");
}

TEST(BundleManifest, GathersIndirectDependenciesOnceNearestFirst) {
    pa::BundleManifest manifest;
    // A diamond with a loop: b_1 and c_1 both need d_1, and c_1 needs a_1 again. The walk goes
    // level by level, giving b_1, c_1, d_1 where a depth-first one would give b_1, d_1, c_1. The
    // shared d_1 appears once, and the starting bundle is left out although the loop leads back to
    // it.
    manifest.add({"a_1", {}, {"b_1", "c_1"}});
    manifest.add({"b_1", {}, {"d_1"}});
    manifest.add({"c_1", {}, {"d_1", "a_1"}});
    manifest.add({"d_1", {}, {}});
    EXPECT_EQ(manifest.allDependencies("a_1"), (std::vector<std::string>{"b_1", "c_1", "d_1"}));
    // The lookup ignores case, and a name that is not listed comes back unchanged instead of as an
    // error.
    EXPECT_EQ(manifest.fileFor("A"), "a_1");
    EXPECT_EQ(manifest.fileFor("unknown"), "unknown");
}

}  // namespace
