/*
 * Checks asset loading at two levels: direct loads that share and cache results, and a priority
 * queue that feeds them one at a time. A fake source keeps each request pending until answerAll is
 * called, so a test can look at the state between asking and answering. Callbacks built by record
 * append to one list, which lets a single comparison check who was answered, in what order and
 * with what text. The queue moves only while frames run on an engine object carrying its
 * component, and only after startDownload.
 */
#include <gtest/gtest.h>

#include "framework/loading/download_queue.h"
#include "framework/loading/res_loader.h"
#include "platform/core/missing.h"
#include "platform/scene/scene.h"
#include "support/fake_asset_source.h"
#include "support/headless_engine.h"

namespace {

constexpr const char* kCoin = "Assets/Game/res/prefab/qian.prefab";

struct Loaders : ::testing::Test {
    HeadlessEngine game;
    std::shared_ptr<FakeAssetSource> source = FakeAssetSource::install();
    std::vector<std::string> answers;

    // Builds a callback that adds "tag:text", or "tag:none" when it is handed a null asset. It
    // captures the fixture, so it must not be called after the test has ended.
    ResLoader::Callback<TextAsset> record(std::string tag) {
        return [this, tag](std::shared_ptr<TextAsset> a) { answers.push_back(tag + ":" + (a ? a->text : "none")); };
    }
};

}  // namespace

TEST_F(Loaders, NamesComeFromTheAddress) {
    EXPECT_EQ(ResLoader::getAssetNameByKey(kCoin), "qian");
    EXPECT_EQ(ResLoader::getObjectCacheKey(kCoin), std::string(kCoin) + "|qian");
    // Naming the default object explicitly must give the same key as leaving it out, or the two
    // forms would load and cache the same object twice.
    EXPECT_EQ(ResLoader::getObjectCacheKey(kCoin, "qian"), ResLoader::getObjectCacheKey(kCoin));
    // Without a folder bundle the whole address becomes the bundle name: lower case, with slashes
    // and the dot turned into underscores. Once the source knows a bundle for the folder, the file
    // part is dropped.
    EXPECT_EQ(ResLoader::getAssetBundleNameByKey(kCoin), "assets_game_res_prefab_qian_prefab");
    source->folderBundles["assets_game_res_prefab"] = true;
    EXPECT_EQ(ResLoader::getAssetBundleNameByKey(kCoin), "assets_game_res_prefab");
}

TEST_F(Loaders, ConcurrentRequestsShareOneLoadAndAThrowingCallerDoesNotStarveTheOthers) {
    source->putText(kCoin, "coin");
    ResLoader::loadRes<TextAsset>(kCoin, record("first"));
    ResLoader::loadRes<TextAsset>(kCoin, [](std::shared_ptr<TextAsset>) { throw std::runtime_error("bad caller"); });
    // The explicit "qian" equals the name derived from the address, so this call joins the pending
    // load as well. Three calls therefore make one request.
    ResLoader::loadRes<TextAsset>(kCoin, "qian", record("third"));
    EXPECT_EQ(source->requests.size(), 1u);
    EXPECT_TRUE(answers.empty());
    source->answerAll();
    EXPECT_EQ(answers, (std::vector<std::string>{"first:coin", "third:coin"}));
    // The exception is kept as one engine fault instead of leaving answerAll, which is why "third"
    // is still reached.
    EXPECT_EQ(game.takeFaults().size(), 1u);

    // Later requests are answered inside the call from the cache.
    ResLoader::loadRes<TextAsset>(kCoin, record("later"));
    EXPECT_EQ(answers.back(), "later:coin");
    EXPECT_EQ(source->requests.size(), 1u);
}

TEST_F(Loaders, AMissingObjectIsLookedUpOnceAndAnotherKindGetsNothing) {
    ResLoader::loadRes<TextAsset>("Assets/Game/res/none.prefab", record("a"));
    source->answerAll();
    // No answerAll follows this call: the failed lookup is remembered, so "b" gets its null at
    // once and the request count stays at one.
    ResLoader::loadRes<TextAsset>("Assets/Game/res/none.prefab", record("b"));
    EXPECT_EQ(answers, (std::vector<std::string>{"a:none", "b:none"}));
    EXPECT_EQ(source->requests.size(), 1u);
    EXPECT_TRUE(platform::isMissing("asset Assets/Game/res/none.prefab|none"));

    source->putText(kCoin, "coin");
    ResLoader::loadRes<TextAsset>(kCoin, record("text"));
    source->answerAll();
    // The address is cached as text, so asking for a prefab is answered at once with null. The
    // flag proves the callback ran; without it the check inside could be skipped unnoticed.
    bool askedAsPrefab = false;
    ResLoader::loadRes<PrefabAsset>(kCoin, [&](std::shared_ptr<PrefabAsset> p) {
        askedAsPrefab = true;
        EXPECT_EQ(p, nullptr);
    });
    EXPECT_TRUE(askedAsPrefab);
    EXPECT_TRUE(ResLoader::isCached(kCoin));

    bool ran = false;
    // Nothing is stored at this address, yet the completion must still run, or a caller waiting on
    // a preload would hang on one absent asset.
    ResLoader::preLoadAssets<TextAsset>("Assets/Game/res/other.prefab", [&] { ran = true; });
    source->answerAll();
    EXPECT_TRUE(ran);
}

TEST_F(Loaders, TheQueueServesHighestPriorityFirstThenTheEarliestRequest) {
    auto root = game.engine.scene().create("root");
    root->addComponent<mgrDownload>();
    // Priorities 0, 10 and 10 give the order b, c, a: b and c tie, and b was asked for first.
    for (auto [name, priority] : std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", 10}, {"c", 10}}) {
        source->putText("Assets/Game/res/building/" + name + ".prefab", name);
        mgrDownload::loadRes<TextAsset>("Assets/Game/res/building/" + name + ".prefab", record(name), priority);
    }
    // A second request for the first key with a higher priority joins it without moving it forward.
    mgrDownload::loadRes<TextAsset>("Assets/Game/res/building/a.prefab", record("a2"), 20);
    game.seconds(0.5);
    EXPECT_TRUE(source->requests.empty());  // held until the splash scene enters

    mgrDownload::startDownload();
    for (int i = 0; i < 3; ++i) {
        // Each round gives the queue time to issue one request, which must be answered before the
        // next round can see another.
        game.seconds(0.15);
        EXPECT_EQ(source->pending.size(), 1u);  // one at a time
        source->answerAll();
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"b:b", "c:c", "a:a", "a2:a"}));
}

TEST_F(Loaders, AThrowingCompletionDoesNotStopTheQueue) {
    auto root = game.engine.scene().create("root");
    root->addComponent<mgrDownload>();
    source->putText("Assets/Game/res/building/a.prefab", "a");
    source->putText("Assets/Game/res/building/b.prefab", "b");
    mgrDownload::loadRes<TextAsset>(
        "Assets/Game/res/building/a.prefab", [](std::shared_ptr<TextAsset>) { throw std::runtime_error("boom"); }, 5);
    // Joins the entry made by the throwing caller, so both callbacks hang on one load and this one
    // runs after the exception.
    mgrDownload::loadRes<TextAsset>("Assets/Game/res/building/a.prefab", record("a-after"), 0);
    mgrDownload::loadRes<TextAsset>("Assets/Game/res/building/b.prefab", record("b"), 0);
    mgrDownload::startDownload();
    game.seconds(0.15);
    source->answerAll();
    EXPECT_EQ(mgrDownload::currLoadingQueneItemCacheKey(), "");
    // The queue needs further frames to pick up b; that it does so shows the exception did not
    // leave it stuck on a.
    game.seconds(0.15);
    source->answerAll();
    EXPECT_EQ(answers, (std::vector<std::string>{"a-after:a", "b:b"}));
    EXPECT_EQ(game.takeFaults().size(), 1u);
}

// No queue component exists here and startDownload is not called, so an answer can only come from
// inside loadRes itself. Neither request may be left waiting.
TEST_F(Loaders, CachedAndEmptyRequestsAreAnsweredInsideTheCallEvenWhileHeld) {
    source->putText(kCoin, "coin");
    ResLoader::loadRes<TextAsset>(kCoin, record("warm"));
    source->answerAll();
    mgrDownload::loadRes<TextAsset>(kCoin, record("queued"), 0);
    mgrDownload::loadRes<TextAsset>("", record("empty"), 0);
    EXPECT_EQ(answers, (std::vector<std::string>{"warm:coin", "queued:coin", "empty:none"}));
    EXPECT_EQ(mgrDownload::waitingCount(), 0u);
}
