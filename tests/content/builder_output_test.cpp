// What the builder writes for good content, read back through the engine's own reader.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "builder.h"
#include "content/content_test_support.h"
#include "content/probe_component.h"
#include "md5.h"
#include "platform/assets/bundle_names.h"
#include "platform/assets/content_folder.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"

namespace {

using Json = nlohmann::ordered_json;
namespace pa = platform::assets;

// Each test gets its own build of the good fixture, since gtest makes a new fixture object and
// calls SetUp for every TEST_F. The tests look at the result through ContentFolder, so a change to
// bundle names, manifest or encoding must be made in the builder and the reader together.
class BuiltContent : public testing::Test {
protected:
    void SetUp() override {
        auto result = content::build({content_test::sourceFolder("fixtures/good"), output.path(), true});
        // Errors are reported before the assert, because ADD_FAILURE lets the function go on while
        // ASSERT_TRUE returns from it. A fatal failure in SetUp also keeps the test body from
        // running on a folder that was not opened.
        for (auto& e : result.errors) ADD_FAILURE() << e;
        ASSERT_TRUE(result.ok);
        std::string error;
        ASSERT_TRUE(folder.open(output.path(), error)) << error;
    }

    // Uses EXPECT because the ASSERT macros return without a value and do not compile in a
    // function that returns Json. After a failed read the test goes on with whatever out holds, so
    // the first failure printed is the one to follow.
    Json json(const std::string& address) {
        Json out;
        std::string error;
        EXPECT_TRUE(folder.json(address, out, error)) << error;
        return out;
    }

    // Declared before folder so that it is destroyed after it: members go in reverse order, and
    // the files stay on disk as long as the reader exists.
    content_test::ScratchFolder output;
    pa::ContentFolder folder;
};

TEST_F(BuiltContent, MergesEveryTableShapeInSchemaOrderWithTypedCells) {
    // Covers rows under one key, rows nested under two (level_db), a plain list (reason_db) and
    // lists grouped by a key (call_db). An absent cell, null and "" are three different results:
    // row 5 has no count, row 2 has a null tip and row 5 an empty one. The value 9000000000 does
    // not fit in 32 bits, so it also shows that wide integers survive.
    auto expected = Json::parse(R"({
      "item_db": {
        "2": {"id": "2", "count": 7, "big": 9000000000, "price": 1.5, "sold": true, "tip": null,
              "shelf": [1, 2, 3], "tags": ["a", "b"], "next": "5"},
        "5": {"id": "5", "tip": "", "shelf": [4, 5], "tags": ["x;y"], "extra": {"k": [1]}, "next": "0"},
        "9": {"id": "9", "count": -1, "big": 0, "price": 0.1, "sold": false, "tip": "两行\n文字",
              "shelf": [], "tags": [], "next": ""}
      },
      "level_db": {"1": {"1": {"id": "1", "level": "1", "value": 1}, "2": {"id": "1", "level": "2", "value": 1.25}},
                   "2": {"1": {"id": "2", "level": "1", "value": 4}}},
      "reason_db": [{"index": 0, "desc": "开始"}, {"index": 1, "desc": "购买"}],
      "call_db": {"PanelGame": [{"panelName": "PanelGame", "method": "onOpen"},
                                {"panelName": "PanelGame", "method": "onClose"}],
                  "PanelShop": [{"panelName": "PanelShop", "method": "onBuy"}]},
      "stage_db": {"1": {"id": "1", "prefab": "Assets/Game/res/stage/stage1.prefab"}}
    })");
    auto tables = json("Assets/Game/cfg/allCfgDb.json");
    EXPECT_EQ(tables, expected) << tables.dump(2);
    // Ordered JSON compares member order too; say so plainly for the rows that the game walks.
    EXPECT_EQ(tables["item_db"].begin().key(), "2");
    EXPECT_EQ(tables["call_db"]["PanelGame"][1]["method"], "onClose");
}

TEST_F(BuiltContent, FlattensHeldAndExtendedPrefabsAndRewritesTheirPaths) {
    auto stage = json("Assets/Game/res/stage/stage1.prefab");
    EXPECT_EQ(stage["name"], "stage1");
    auto& ground = stage["children"][0];
    // A reference is a path from the root of the built template, with the component type after
    // '#'. The same probe is "body#ContentProbe" from the root of big_coin,
    // "startCoin/body#ContentProbe" here and "coin/body#ContentProbe" in the scene, so the
    // holder's name for the child goes in front.
    EXPECT_EQ(ground["components"][0]["fields"]["peer"], "startCoin/body#ContentProbe");
    auto& coin = stage["children"][1];
    EXPECT_EQ(coin["name"], "startCoin");
    EXPECT_EQ(coin["position"], Json::parse("[0.0, 0.5, 2.0]"));
    auto& fields = coin["components"][0]["fields"];
    EXPECT_EQ(fields, Json::parse(R"({"count": 1, "label": "8106", "target": "startCoin",
                                     "peer": "startCoin/body#ContentProbe", "speed": 2.5})"));
    EXPECT_EQ(coin["children"][0]["components"][0]["fields"]["target"], "startCoin/body");

    auto big = json("Assets/Game/res/big_coin.prefab");
    EXPECT_EQ(big["name"], "bigCoin");
    EXPECT_EQ(big["scale"], Json::parse("[2.0, 2.0, 2.0]"));
    // A merge that appended the changed component instead of laying its fields over the inherited
    // one would give two here.
    EXPECT_EQ(big["components"].size(), 1u);
    EXPECT_EQ(big["components"][0]["fields"]["count"], 5);
    EXPECT_EQ(big["components"][0]["fields"]["peer"], "body#ContentProbe");
    // Fatal, because operator[] on a non-const JSON array grows it with nulls when the index is
    // past the end, which would hide a missing child behind a confusing type error.
    ASSERT_EQ(big["children"].size(), 2u);
    EXPECT_EQ(big["children"][0]["active"], false);
    EXPECT_EQ(big["children"][1]["name"], "glow");

    auto scene = json("Assets/Game/SceneMain.host");
    ASSERT_EQ(scene["children"].size(), 2u);
    EXPECT_EQ(scene["children"][1]["name"], "coin");
    EXPECT_EQ(scene["children"][1]["components"][0]["fields"]["peer"], "coin/body#ContentProbe");
}

TEST_F(BuiltContent, ABuiltTemplateInstantiatesWithItsReferencesInPlace) {
    platform::Engine engine{platform::HostServices{}};
    platform::ReadContext ctx;
    // The built JSON goes straight into the engine's template reader, which gathers its complaints
    // in ctx. The front() in the next message runs only when the assert fails.
    auto stage = platform::ObjectTemplate::fromJson(json("Assets/Game/res/stage/stage1.prefab"), ctx);
    ASSERT_TRUE(ctx.ok()) << ctx.problems.front();

    auto root = engine.scene().instantiate(stage);
    auto coin = root->find("startCoin");
    auto body = root->find("startCoin/body");
    ASSERT_TRUE(coin && body);
    auto coinProbe = coin->getComponent<ContentProbe>();
    auto bodyProbe = body->getComponent<ContentProbe>();
    ASSERT_TRUE(coinProbe && bodyProbe);
    EXPECT_EQ(coinProbe->label, "8106");
    EXPECT_FLOAT_EQ(coinProbe->speed, 2.5f);
    // Compares identity, not names: the string "startCoin" must have become a link to this very
    // object, and "startCoin/body#ContentProbe" to the probe on its child. The ground's peer is
    // checked too, because it reaches across to a sibling's subtree.
    EXPECT_TRUE(coinProbe->target == coin);
    EXPECT_TRUE(coinProbe->peer == bodyProbe);
    EXPECT_TRUE(bodyProbe->target == body);
    EXPECT_TRUE(root->find("ground")->getComponent<ContentProbe>()->peer == bodyProbe);
    EXPECT_EQ(engine.faults().count(), 0u);
}

TEST_F(BuiltContent, NamesBundlesByFolderAndMd5AndListsTheirDependencies) {
    auto& manifest = folder.manifest();
    // Keyed by logical name, because the MD5 in a file name changes with the content and would
    // make the expected table need an update after each fixture edit.
    std::map<std::string, std::vector<std::string>> assetsByLogical;
    for (auto& bundle : manifest.bundles()) {
        // Logical names hold underscores themselves, so the cut is at the last one:
        // "assets_game_cfg_" plus 32 hex digits leaves the digits. A name without an underscore
        // gives npos + 1, which is 0, so the whole name is compared and fails the MD5 check.
        auto suffix = bundle.file.substr(bundle.file.rfind('_') + 1);
        std::string bytes, error;
        ASSERT_TRUE(pa::readFile(output.path() / bundle.file, bytes, error)) << error;
        EXPECT_EQ(suffix, content::md5Hex(bytes)) << bundle.file;
        // No bundle can overwrite another here, as opening the folder already fails when two share
        // a logical name.
        assetsByLogical[pa::logicalName(bundle.file)] = bundle.assets;
    }
    std::map<std::string, std::vector<std::string>> expected{
        {"assets_game", {"Assets/Game/SceneMain.host"}},
        {"assets_game_cfg", {"Assets/Game/cfg/allCfgDb.json"}},
        {"assets_game_pane_main", {"Assets/Game/pane/main/main_pak.bytes"}},
        {"assets_game_res", {"Assets/Game/res/big_coin.prefab", "Assets/Game/res/coin.prefab"}},
        {"assets_game_res_atlas_main_atlas_png", {"Assets/Game/res/atlas/main_atlas.png"}},
        {"assets_game_res_atlas_main_icons_png", {"Assets/Game/res/atlas/main_icons.png"}},
        {"assets_game_res_stage", {"Assets/Game/res/stage/stage1.prefab"}},
    };
    // Equality of the whole map also catches an extra bundle and a changed order of assets inside
    // one. Prefabs are grouped by folder, while the two atlas images each have a bundle of their
    // own.
    EXPECT_EQ(assetsByLogical, expected);

    auto pane = manifest.fileFor("assets_game_pane_main");
    // Two atlas images are built but the pane lists one, so a dependency comes from what the
    // package needs and not from what lies in the same folder.
    ASSERT_EQ(manifest.entry(pane)->dependencies.size(), 1u);
    EXPECT_EQ(pa::logicalName(manifest.entry(pane)->dependencies[0]), "assets_game_res_atlas_main_atlas_png");
    // The loader's own rule finds the single-file bundle, because the folder has no bundle of its own.
    EXPECT_EQ(manifest.bundleFileFor("Assets/Game/res/atlas/main_atlas.png"), manifest.entry(pane)->dependencies[0]);
    std::string error;
    auto* asset = folder.asset("Assets/Game/pane/main/main_pak.bytes", error);
    ASSERT_TRUE(asset) << error;
    EXPECT_EQ(asset->bytes, "probe Assets/Game/pane/main/main_pak.bytes");
}

// Builds each input twice into separate folders and compares names and bytes. Output that depended
// on time, on the output path or on unordered iteration could differ between the two.
TEST(ContentBuild, TheSameSourcesGiveTheSameBytes) {
    for (auto input :
         {content_test::sourceFolder("fixtures/good"), std::filesystem::path(EATERY_SOURCE_DIR) / "content"}) {
        content_test::ScratchFolder first, second;
        ASSERT_TRUE(content::build({input, first.path(), true}).ok) << input;
        ASSERT_TRUE(content::build({input, second.path(), true}).ok) << input;
        auto a = content_test::filesIn(first.path());
        // Keeps two empty folders from passing as equal.
        EXPECT_GT(a.size(), 1u);
        EXPECT_EQ(a, content_test::filesIn(second.path())) << input;
    }
}

TEST(ContentBuild, ARebuildRemovesOldBundlesAndNothingElse) {
    content_test::ScratchFolder output;
    auto input = content_test::sourceFolder("fixtures/good");
    ASSERT_TRUE(content::build({input, output.path(), true}).ok);
    auto before = content_test::filesIn(output.path());
    // Has the logical name of a bundle that the build also writes, but another hash, as an earlier
    // build with other content would leave behind.
    std::string stale = "assets_game_res_0123456789abcdef0123456789abcdef";
    content_test::writeFile(output.path() / stale, "old");
    content_test::writeFile(output.path() / "notes.txt", "mine");

    ASSERT_TRUE(content::build({input, output.path(), true}).ok);
    auto after = content_test::filesIn(output.path());
    EXPECT_FALSE(after.count(stale));
    // If the file was removed, operator[] inserts an empty string and the comparison fails. It is
    // then erased so that the rest can be compared with the first build.
    EXPECT_EQ(after["notes.txt"], "mine");
    after.erase("notes.txt");
    EXPECT_EQ(after, before);
}

// Checks only that the tables open and hold item_db, so editing rows in the shipped content does
// not break this test.
TEST(ContentBuild, TheShippedContentBuildsAndItsTablesRead) {
    content_test::ScratchFolder output;
    auto result = content::build({std::filesystem::path(EATERY_SOURCE_DIR) / "content", output.path(), true});
    for (auto& e : result.errors) ADD_FAILURE() << e;
    pa::ContentFolder folder;
    std::string error;
    ASSERT_TRUE(folder.open(output.path(), error)) << error;
    Json tables;
    ASSERT_TRUE(folder.json("Assets/Game/cfg/allCfgDb.json", tables, error)) << error;
    EXPECT_TRUE(tables.is_object());
    EXPECT_TRUE(tables.contains("item_db"));
}

}  // namespace
