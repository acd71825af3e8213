/*
 * Declares the static lookups through which code reads config rows, and the ad point names to use
 * as keys. The lookups share one set of tables, which CfgLoader installs as a whole after decoding
 * it. For each table one accessor gives the entire container, for walking it, and the other gives
 * a single row or null. Their bodies are generated in db.cpp, so a declaration here must have the
 * exact form that its macro defines.
 */
#pragma once
// db: the read-only config tables, one accessor pair a table, and the remote switches. Keys are texts (an
// integer id is passed as its decimal text); a missing table, key or position answers null. Before the
// tables are loaded every table reads as empty.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/data/db_d.h"
#include "framework/data/rcf_db.h"

// Rows are lent, not given: the pointers and references lead into the installed set and end with
// it. Look rows up again after a reload instead of keeping them. Test each row pointer before use,
// because an early call and an unknown key both give null.
class db {
public:
    /// The loaded asset, or null before a successful load.
    static const db_d::AllDbType* _allDbs();
    /// The run's remote switches and the fixed constant beside them.
    static RemoteSwitches& rcf_db();
    // A changeable reference, unlike the table accessors. The object is kept beside the tables, so
    // installing new ones does not reset it.
    static GameConstants& game_cnf();

    // This table keeps its own rows after the load, since they are copied into adv_db and not
    // moved.
    static const db_d::adv_banner_int_db_map& get_adv_banner_int_db_map();
    static const db_d::adv_banner_int_db* get_adv_banner_int_db(const std::string& key);
    // After the load this holds its own rows and a copy of each adv_banner_int_db row, so a walk
    // over it meets banner and interstitial ads as well.
    static const db_d::adv_db_map& get_adv_db_map();
    // A key from adv_banner_int_db works here too and finds the copied row, in which bGridAd has
    // its default because the source table has no such column.
    static const db_d::adv_db* get_adv_db(const std::string& key);
    // Easily confused with adv_banner_int_db: these rows tie a view name and index to banner and
    // interstitial event ids, and are not copied into adv_db.
    static const db_d::ad_banner_int_ui_db_map& get_ad_banner_int_ui_db_map();
    static const db_d::ad_banner_int_ui_db* get_ad_banner_int_ui_db(const std::string& key);
    static const db_d::assistant_db_map& get_assistant_db_map();
    static const db_d::assistant_db* get_assistant_db(const std::string& key);
    static const db_d::auto_increase_db_map& get_auto_increase_db_map();
    static const db_d::auto_increase_db* get_auto_increase_db(const std::string& key);
    // Gives the outer map, whose entries are the levels of one id and not rows. A walk over the
    // rows needs a second loop inside.
    static const db_d::back_assistant_ablity_level_db_map& get_back_assistant_ablity_level_db_map();
    // Both keys are texts, so level 2 of id 3 is asked for as ("3", "2"). Null can mean an unknown
    // id or a level the id lacks, such as the one after its last.
    static const db_d::back_assistant_ablity_level_db* get_back_assistant_ablity_level_db(const std::string& id,
                                                                                          const std::string& level);
    static const db_d::bbq_event_db_map& get_bbq_event_db_map();
    // One row holds up to four choices as column groups with the endings 1 to 4, such as
    // choiceDesc1 and eventMoneyUp1. eventName2 is outside these groups; it stands beside
    // eventName.
    static const db_d::bbq_event_db* get_bbq_event_db(const std::string& key);
    static const db_d::bbq_reputation_achieve_db_map& get_bbq_reputation_achieve_db_map();
    static const db_d::bbq_reputation_achieve_db* get_bbq_reputation_achieve_db(const std::string& key);
    static const db_d::bbq_reputation_db_map& get_bbq_reputation_db_map();
    static const db_d::bbq_reputation_db* get_bbq_reputation_db(const std::string& key);
    static const db_d::building_db_map& get_building_db_map();
    static const db_d::building_db* get_building_db(const std::string& key);
    static const db_d::building_type_2_need_food_db_map& get_building_type_2_need_food_db_map();
    // One row holds eight groups of building id, food id, minimum and maximum count, with the
    // endings 1 to 8. A reader has to go through them by name, as they are separate fields and not
    // a list.
    static const db_d::building_type_2_need_food_db* get_building_type_2_need_food_db(const std::string& key);
    static const db_d::building_type_cs_config_map& get_building_type_cs_config_map();
    static const db_d::building_type_cs_config* get_building_type_cs_config(const std::string& key);
    static const db_d::building_type_cs_natural_customer_config_map& get_building_type_cs_natural_customer_config_map();
    // Its rows have an id column, while the eat, fish, majiang and shop_local tables of the same
    // family carry unlockedTableCount in its place.
    static const db_d::building_type_cs_natural_customer_config* get_building_type_cs_natural_customer_config(
        const std::string& key);
    static const db_d::building_type_eat_natural_customer_config_map&
    get_building_type_eat_natural_customer_config_map();
    static const db_d::building_type_eat_natural_customer_config* get_building_type_eat_natural_customer_config(
        const std::string& key);
    static const db_d::building_type_fish_natural_customer_config_map&
    get_building_type_fish_natural_customer_config_map();
    static const db_d::building_type_fish_natural_customer_config* get_building_type_fish_natural_customer_config(
        const std::string& key);
    static const db_d::building_type_majiang_config_map& get_building_type_majiang_config_map();
    // The table name ends in _config and has no _db, so the accessor has none either; the macros
    // add only get_ and _map.
    static const db_d::building_type_majiang_config* get_building_type_majiang_config(const std::string& key);
    static const db_d::building_type_majiang_natural_customer_config_map&
    get_building_type_majiang_natural_customer_config_map();
    static const db_d::building_type_majiang_natural_customer_config* get_building_type_majiang_natural_customer_config(
        const std::string& key);
    static const db_d::building_type_shop_local_natural_customer_config_map&
    get_building_type_shop_local_natural_customer_config_map();
    static const db_d::building_type_shop_local_natural_customer_config*
    get_building_type_shop_local_natural_customer_config(const std::string& key);
    static const db_d::chef_ablity_level_db_map& get_chef_ablity_level_db_map();
    // Has the same columns as the back_assistant, front_assistant and main_role level tables, but
    // a row type of its own, so code shared between the four needs a template or a copy of the
    // values.
    static const db_d::chef_ablity_level_db* get_chef_ablity_level_db(const std::string& id, const std::string& level);
    static const db_d::chef_db_map& get_chef_db_map();
    static const db_d::chef_db* get_chef_db(const std::string& key);
    static const db_d::cs_dress_db_map& get_cs_dress_db_map();
    static const db_d::cs_dress_db* get_cs_dress_db(const std::string& key);
    static const db_d::cs_gun_db_map& get_cs_gun_db_map();
    static const db_d::cs_gun_db* get_cs_gun_db(const std::string& key);
    static const db_d::customer_deco_template_db_map& get_customer_deco_template_db_map();
    static const db_d::customer_deco_template_db* get_customer_deco_template_db(const std::string& key);
    static const db_d::deco_template_db_map& get_deco_template_db_map();
    static const db_d::deco_template_db* get_deco_template_db(const std::string& key);
    static const db_d::dog_db_map& get_dog_db_map();
    static const db_d::dog_db* get_dog_db(const std::string& key);
    static const db_d::drive_template_db_map& get_drive_template_db_map();
    static const db_d::drive_template_db* get_drive_template_db(const std::string& key);
    static const db_d::emoji_event_db_map& get_emoji_event_db_map();
    static const db_d::emoji_event_db* get_emoji_event_db(const std::string& key);
    static const db_d::food_db_map& get_food_db_map();
    static const db_d::food_db* get_food_db(const std::string& key);
    static const db_d::front_assistant_ablity_level_db_map& get_front_assistant_ablity_level_db_map();
    static const db_d::front_assistant_ablity_level_db* get_front_assistant_ablity_level_db(const std::string& id,
                                                                                            const std::string& level);
    static const db_d::guide_db_map& get_guide_db_map();
    static const db_d::guide_db* get_guide_db(const std::string& key);
    static const db_d::hub_func_open_db_map& get_hub_func_open_db_map();
    static const db_d::hub_func_open_db* get_hub_func_open_db(const std::string& key);
    // The one table that is a plain list, hence _arr in place of _map.
    static const db_d::item_add_sub_statis_db_arr& get_item_add_sub_statis_db_arr();
    // The argument is a position in the list. Rows also have a column called index, which this
    // lookup does not read.
    static const db_d::item_add_sub_statis_db* get_item_add_sub_statis_db(int64_t index);
    static const db_d::item_db_map& get_item_db_map();
    static const db_d::item_db* get_item_db(const std::string& key);
    static const db_d::jump_point_event_db_map& get_jump_point_event_db_map();
    static const db_d::jump_point_event_db* get_jump_point_event_db(const std::string& key);
    static const db_d::lottery_db_map& get_lottery_db_map();
    static const db_d::lottery_db* get_lottery_db(const std::string& key);
    static const db_d::main_role_ablity_level_db_map& get_main_role_ablity_level_db_map();
    static const db_d::main_role_ablity_level_db* get_main_role_ablity_level_db(const std::string& id,
                                                                                const std::string& level);
    static const db_d::mouse_event_config_db_map& get_mouse_event_config_db_map();
    static const db_d::mouse_event_config_db* get_mouse_event_config_db(const std::string& key);
    static const db_d::pay_db_map& get_pay_db_map();
    static const db_d::pay_db* get_pay_db(const std::string& key);
    static const db_d::pool_fish_db_map& get_pool_fish_db_map();
    static const db_d::pool_fish_db* get_pool_fish_db(const std::string& key);
    static const db_d::quest_db_map& get_quest_db_map();
    static const db_d::quest_db* get_quest_db(const std::string& key);
    static const db_d::role_count_icon_db_map& get_role_count_icon_db_map();
    // The second key is a count, not a level. Both parameters are strings, so swapping them
    // compiles and simply finds nothing or the wrong row.
    static const db_d::role_count_icon_db* get_role_count_icon_db(const std::string& id, const std::string& count);
    static const db_d::role_db_map& get_role_db_map();
    static const db_d::role_db* get_role_db(const std::string& key);
    static const db_d::role_talk_db_map& get_role_talk_db_map();
    static const db_d::role_talk_db* get_role_talk_db(const std::string& key);
    // Here the table's own name already contains _map, so the accessor for the whole table ends in
    // _map_db_map and the one for a single row in _map_db.
    static const db_d::scene_rep_unlock_map_db_map& get_scene_rep_unlock_map_db_map();
    static const db_d::scene_rep_unlock_map_db* get_scene_rep_unlock_map_db(const std::string& key);
    static const db_d::shop_db_map& get_shop_db_map();
    static const db_d::shop_db* get_shop_db(const std::string& key);
    static const db_d::sign_db_map& get_sign_db_map();
    static const db_d::sign_db* get_sign_db(const std::string& key);
    static const db_d::skin_template_db_map& get_skin_template_db_map();
    static const db_d::skin_template_db* get_skin_template_db(const std::string& key);
    static const db_d::sound_db_map& get_sound_db_map();
    static const db_d::sound_db* get_sound_db(const std::string& key);
    static const db_d::stage_db_map& get_stage_db_map();
    static const db_d::stage_db* get_stage_db(const std::string& key);
    static const db_d::stage_guide_db_map& get_stage_guide_db_map();
    static const db_d::stage_guide_db* get_stage_guide_db(const std::string& key);
    static const db_d::sub_rcf_map& get_sub_rcf_map();
    // An ordinary config table that links a subRcfKey to an rcfKey and an idx. The remote switches
    // themselves come from rcf_db().
    static const db_d::sub_rcf* get_sub_rcf(const std::string& key);
    static const db_d::switch_db_map& get_switch_db_map();
    static const db_d::switch_db* get_switch_db(const std::string& key);
    static const db_d::takeaway_level_db_map& get_takeaway_level_db_map();
    static const db_d::takeaway_level_db* get_takeaway_level_db(const std::string& key);
    static const db_d::takeaway_rate_db_map& get_takeaway_rate_db_map();
    static const db_d::takeaway_rate_db* get_takeaway_rate_db(const std::string& key);
    static const db_d::ui_statis_button_db_map& get_ui_statis_button_db_map();
    static const db_d::ui_statis_button_db* get_ui_statis_button_db(const std::string& key);
    static const db_d::ui_statis_duration_db_map& get_ui_statis_duration_db_map();
    static const db_d::ui_statis_duration_db* get_ui_statis_duration_db(const std::string& key);
    // Maps a panel name to that panel's list of rows, so a walk over the rows needs a loop for the
    // panels and one for each list.
    static const db_d::view_method_call_point_event_db_map& get_view_method_call_point_event_db_map();
    // The index counts within the one panel's list, so the same index under two panels means two
    // different rows.
    static const db_d::view_method_call_point_event_db* get_view_method_call_point_event_db(
        const std::string& panelName, int64_t index);

private:
    // Lets CfgLoader reach install(), the only private member, and so keeps other code from
    // replacing the tables.
    friend class CfgLoader;
    // Takes ownership and replaces the whole set at once; tables can't be added singly. The set
    // has to be complete on arrival, with the ad rows already merged, because readers see it from
    // the next call on.
    static void install(std::unique_ptr<db_d::AllDbType> tables);
};

/// The names of the rewarded-video ad points that the code names, each equal to its own `adv_db` key.
struct ADV_DB_ADVNAME {
    // Passed straight to a lookup, as in db::get_adv_db(ADV_DB_ADVNAME::add_money), where the text
    // becomes a std::string. Compare one with other text through std::string, since == on two of
    // these pointers compares addresses.
    static constexpr const char* add_money = "add_money";
    static constexpr const char* random_event_get = "random_event_get";
    static constexpr const char* double_reward_quest = "double_reward_quest";
    static constexpr const char* ad_buy_rep_parlour = "ad_buy_rep_parlour";
    // The spelling "ablity" is part of the key. Changing it here without changing the table would
    // still compile, but the lookup would give null.
    static constexpr const char* ad_ablity_upgrade_speed = "ad_ablity_upgrade_speed";
    static constexpr const char* ad_ablity_upgrade_stack = "ad_ablity_upgrade_stack";
    static constexpr const char* ad_get_drive = "ad_get_drive";
    // The word order differs from the names that begin with ad_, so the keys can't be put together
    // from a common prefix.
    static constexpr const char* shop_ad_get = "shop_ad_get";
    static constexpr const char* add_visitor = "add_visitor";
    static constexpr const char* limitless_stack = "limitless_stack";
    // A separate key from ad_ablity_upgrade_speed, with its own row and therefore its own reward
    // and limits.
    static constexpr const char* add_speed = "add_speed";
    static constexpr const char* free_lottery = "free_lottery";
    static constexpr const char* free_deco = "free_deco";
    static constexpr const char* double_reward_takeaway = "double_reward_takeaway";
    static constexpr const char* lucky_money = "lucky_money";
};
