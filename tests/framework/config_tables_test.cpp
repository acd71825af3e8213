/*
 * Checks how one JSON asset becomes the config tables behind the db accessors, and how remote
 * values are laid over the built-in switches. A TablesRun supplies an engine and a fake asset
 * source; init requests the asset, the source answers it, and the outcome arrives both as a
 * callback and as the CFG_LOAD_FINISH event. Some tests skip the source and pass text straight to
 * the loader. Tables and switches are reached through static accessors, so a test needs a live
 * TablesRun before it touches them.
 */
#include <gtest/gtest.h>

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/data/cfg_loader.h"
#include "framework/data/db.h"
#include "platform/assets/content_folder.h"
#include "platform/core/engine.h"
#include "support/fake_asset_source.h"

namespace {

// The engine is the first member, so it exists before the constructor body installs the source and
// registers the listener. That listener captures this, so a run must stay where it was built.
struct TablesRun {
    TablesRun() : engine(services()) {
        engine.log().setEnabled(false);
        source = FakeAssetSource::install();
        QZEventDispatcher::RegisterCommonEvent(BASE_MSG::CFG_LOAD_FINISH, [this](const EventData&) { ++finished; });
    }
    static platform::HostServices services() {
        platform::HostServices s;
        s.clock = std::make_shared<platform::VirtualClock>(0);
        return s;
    }
    // The optional tells "never called back" (empty) from "called back with false". The callback
    // writes to a local, so it has to run before this returns; answerAll delivers the pending
    // request to make that happen.
    std::optional<bool> init() {
        std::optional<bool> result;
        CfgLoader::init([&](bool ok) { result = ok; });
        source->answerAll();
        return result;
    }
    platform::Engine engine;
    std::shared_ptr<FakeAssetSource> source;
    int finished = 0;
};

// The folder is local, so the bytes are copied out before it goes. ASSERT cannot be used in a
// function that returns a value, so a failed read is recorded by EXPECT and gives an empty string.
std::string shippedAsset() {
    platform::assets::ContentFolder folder;
    std::string error;
    EXPECT_TRUE(folder.open(EATERY_CONTENT_DIR, error)) << error;
    auto* asset = folder.asset(CfgLoader::kAssetPath, error);
    EXPECT_TRUE(asset) << error;
    return asset ? std::string(asset->bytes.begin(), asset->bytes.end()) : std::string();
}

// A small asset with the table shapes the accessors must handle: rows by one key, rows by two
// keys, a plain array, and arrays under a key. Some rows leave fields out, and buildingType holds
// text on purpose.
const char* kSmallAsset = R"({
  "adv_db": {"add_money": {"advName": "add_money", "advType": "video", "defaultRate": 100}},
  "adv_banner_int_db": {"insert_a": {"advName": "insert_a", "advType": "interstitial", "rcfKey": "ad_interstitial_ratios",
                                     "rcfIndex": 3, "pauseSound": true, "desc": "after unlocks"}},
  "building_db": {"8101": {"id": "8101", "buildingType": "one", "costMoney": 10, "name": "table 1"}},
  "main_role_ablity_level_db": {"1": {"1": {"id": "1", "level": "1", "value": 5.5}, "2": {"id": "1", "level": "2"}}},
  "item_add_sub_statis_db": [{"index": 0, "bAddItem": true}, {"index": 1}],
  "view_method_call_point_event_db": {"PanelGame": [{"panelName": "PanelGame", "methodName": "a"}]},
  "bbq_reputation_db": {"1": {"id": "1", "storeFoodMaxStackCountArr": [8103, 8, 8108, 8]}}
})";

}  // namespace

TEST(ConfigTables, TheShippedAssetLoadsThroughTheResourceLoaderWithEveryTable) {
    TablesRun run;
    run.source->putText(CfgLoader::kAssetPath, shippedAsset());
    EXPECT_EQ(run.init(), true);
    EXPECT_EQ(run.finished, 1);
    ASSERT_TRUE(db::_allDbs());

    // Writing the whole set back to JSON gives one member per table, so the object's size counts
    // the tables the record type declares.
    platform::Json all = platform::Json::object();
    platform::record::write(db_d::AllDbType::recordInfo(), db::_allDbs(), all);
    EXPECT_EQ(all.size(), 57u);

    auto* coin = db::get_item_db("2");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name, "金币");
    auto* interstitial = db::get_adv_db("insert_PanelFindMeDouyin");
    ASSERT_TRUE(interstitial);
    EXPECT_EQ(interstitial->advType, "interstitial");
    EXPECT_EQ(interstitial->rcfKey, "ad_interstitial_ratios");
    EXPECT_FALSE(interstitial->bGridAd);
    EXPECT_TRUE(db::get_adv_db(ADV_DB_ADVNAME::lucky_money));

    // A second start-up step finds the tables in and does not read the asset again.
    auto requests = run.source->requests.size();
    EXPECT_EQ(run.init(), true);
    // The finish event is sent again although nothing was read, so a listener must cope with
    // hearing it more than once.
    EXPECT_EQ(run.finished, 2);
    EXPECT_EQ(run.source->requests.size(), requests);
}

TEST(ConfigTables, AMissingAssetIsReportedAsAFailureEveryTime) {
    TablesRun run;
    EXPECT_EQ(run.init(), false);
    EXPECT_FALSE(CfgLoader::loaded());
    EXPECT_FALSE(db::_allDbs());
    EXPECT_EQ(run.init(), false);
    // The event also follows a failed load, so it means that loading ended, not that tables are
    // there; loaded() tells the two apart.
    EXPECT_EQ(run.finished, 2);
    // With no tables at all the map accessor still gives an empty map, so callers can loop over it
    // without a check.
    EXPECT_TRUE(db::get_item_db_map().empty());
    EXPECT_FALSE(db::get_item_db("2"));
}

TEST(ConfigTables, AccessorsAnswerNullForWhatIsNotThere) {
    TablesRun run;
    ASSERT_TRUE(CfgLoader::loadFromText(kSmallAsset));
    EXPECT_FALSE(db::get_building_db("9999"));
    EXPECT_EQ(db::get_building_db("8101")->costMoney, 10);
    EXPECT_EQ(db::get_building_db("8101")->buildingType, 0);  // a text where a number belongs keeps the default
    EXPECT_FLOAT_EQ(db::get_main_role_ablity_level_db("1", "1")->value, 5.5f);
    // Two ways to miss in a table with two keys: here role "1" exists but has no level "3"; on the
    // next line role "2" does not exist at all.
    EXPECT_FALSE(db::get_main_role_ablity_level_db("1", "3"));
    EXPECT_FALSE(db::get_main_role_ablity_level_db("2", "1"));
    EXPECT_TRUE(db::get_item_add_sub_statis_db(0)->bAddItem);
    // The array has two rows, so 0 and 1 are valid; -1 and 2 are the nearest indexes outside and
    // must give null instead of reading past the ends.
    EXPECT_FALSE(db::get_item_add_sub_statis_db(-1));
    EXPECT_FALSE(db::get_item_add_sub_statis_db(2));
    EXPECT_EQ(db::get_view_method_call_point_event_db("PanelGame", 0)->methodName, "a");
    EXPECT_FALSE(db::get_view_method_call_point_event_db("PanelGame", 1));
    EXPECT_FALSE(db::get_view_method_call_point_event_db("PanelShop", 0));
    EXPECT_EQ(db::get_bbq_reputation_db("1")->storeFoodMaxStackCountArr, (std::vector<int32_t>{8103, 8, 8108, 8}));
    // A field absent from the row stays an empty list, and a table absent from the asset, like the
    // pay table below, reads as an empty map.
    EXPECT_TRUE(db::get_bbq_reputation_db("1")->perCommonCustomMaxEatFoodCount.empty());
    EXPECT_TRUE(db::get_pay_db_map().empty());
    EXPECT_FALSE(db::get_sub_rcf("x"));

    // insert_a stands only in adv_banner_int_db, yet get_adv_db finds it, because loading copies
    // the banner rows into the adv table. With add_money at position 0, the copy lands at position
    // 1.
    auto* copied = db::get_adv_db("insert_a");
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->advName, "insert_a");
    EXPECT_EQ(copied->rcfIndex, 3);
    EXPECT_TRUE(copied->pauseSound);
    EXPECT_EQ(copied->desc, "after unlocks");
    EXPECT_FALSE(copied->bGridAd);
    // The copies come after the asset's own rows, in the banner table's order.
    EXPECT_EQ(db::get_adv_db_map().entry(1).first, "insert_a");
}

// Three refusals: text that is not JSON, a root that is not an object, and key x present in both
// adv tables, where the copied banner row would collide with an existing one. A refused load
// leaves no half-filled tables behind.
TEST(ConfigTables, AnAssetThatCannotBeReadLeavesTheTablesAsTheyWere) {
    TablesRun run;
    EXPECT_FALSE(CfgLoader::loadFromText("not json"));
    EXPECT_FALSE(CfgLoader::loadFromText("[1, 2]"));
    EXPECT_FALSE(CfgLoader::loadFromText(R"({"adv_db": {"x": {}}, "adv_banner_int_db": {"x": {}}})"));
    EXPECT_FALSE(db::_allDbs());
}

TEST(RemoteSwitches, StartFromTheirBuiltInDefaultsInEveryRun) {
    {
        TablesRun run;
        auto& rcf = db::rcf_db();
        EXPECT_EQ(rcf.b_disable_mouse, 1);
        EXPECT_EQ(rcf.ad_video_ratios, std::vector<int32_t>(82, 0));
        EXPECT_TRUE(rcf.ad_interstitial_switchs.empty());
        EXPECT_EQ(rcf.luck_money_startcd_and_cd, (std::vector<int32_t>{100, 100}));
        EXPECT_EQ(rcf.alert_weights_main, std::vector<int32_t>(9, 100));
        EXPECT_TRUE(rcf.isPayEnabled);
        EXPECT_FLOAT_EQ(rcf.ad_inst_cd, 0.5f);
        EXPECT_EQ(RemoteSwitches::recordInfo().fields.size(), 97u);
        EXPECT_EQ(db::game_cnf().save_box_unlock_list, (std::vector<int32_t>{0, 0, -1, -1}));
        // Changed last, so that a value surviving into the next run would show up as 0 there. The
        // block ends the first engine before the second is built.
        rcf.b_disable_mouse = 0;
    }
    TablesRun next;
    EXPECT_EQ(db::rcf_db().b_disable_mouse, 1);
}

// The rules the cases pin down: text is converted for number and list fields, and a part that is
// not a number becomes 0 without failing, so "1;x;3" gives [1,0,3]. A lone number becomes a list
// of one. A value of an unfit type, such as null for a number or 1 for a bool, is reported and the
// default stays. An unknown name is skipped without a report.
TEST(RemoteSwitches, TakeRemoteValuesByNameWithTheTypeRules) {
    struct Case {
        const char* remote;
        const char* field;
        const char* expect;  // the field's JSON after the update
        bool fails;
    };
    const Case cases[] = {
        {R"({"ad_inst_cd": "2.5"})", "ad_inst_cd", "2.5", false},
        {R"({"ad_inst_cd": 2.5})", "ad_inst_cd", "2.5", false},
        {R"({"ad_video_ratios": "100;0;50"})", "ad_video_ratios", "[100,0,50]", false},
        {R"({"ad_video_ratios": ""})", "ad_video_ratios", "[]", false},
        {R"({"ad_video_ratios": "1;x;3"})", "ad_video_ratios", "[1,0,3]", false},
        {R"({"ad_video_ratios": 7})", "ad_video_ratios", "[7]", false},
        {R"({"b_disable_mouse": "0"})", "b_disable_mouse", "0", false},
        {R"({"b_disable_mouse": "abc"})", "b_disable_mouse", "0", false},
        {R"({"b_disable_mouse": 0})", "b_disable_mouse", "0", false},
        {R"({"b_disable_mouse": null})", "b_disable_mouse", "1", true},
        {R"({"b_disable_mouse": true})", "b_disable_mouse", "1", true},
        {R"({"isShareEnabled": 1})", "isShareEnabled", "false", true},
        {R"({"isShareEnabled": true})", "isShareEnabled", "true", false},
        {R"({"s_kefu_text": "客服"})", "s_kefu_text", R"("客服")", false},
        {R"({"s_kefu_text": 5})", "s_kefu_text", R"("")", true},
        {R"({"no_such_switch": 5, "b_disable_mouse": "0"})", "b_disable_mouse", "0", false},
    };
    for (auto& c : cases) {
        // A new run per case restores the defaults; otherwise a failing case could be compared
        // with a value left by the case before it.
        TablesRun run;
        std::vector<std::string> failed;
        db::rcf_db().applyRemote(platform::Json::parse(c.remote), failed);
        platform::Json value;
        platform::record::getField(RemoteSwitches::recordInfo(), &db::rcf_db(), c.field, value);
        EXPECT_EQ(value.dump(), c.expect) << c.remote;
        EXPECT_EQ(!failed.empty(), c.fails) << c.remote;
    }
}
