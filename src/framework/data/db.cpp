/*
 * Holds the run's config tables, remote switches and constants, and answers lookups in them. The
 * accessors are generated by four macros, one for each shape of table: keyed rows, rows under two
 * keys, a plain list, and a list under a panel name. They read through tables(), which picks the
 * installed set or an empty one at each call. CfgLoader fills the set through install().
 */
#include "framework/data/db.h"

#include <memory>

#include "platform/core/engine.h"

namespace {

// Only the tables are replaced by install(); the switches and constants exist from the start and
// keep their values through a reload.
struct TablesState {
    std::unique_ptr<db_d::AllDbType> tables;
    RemoteSwitches switches;
    GameConstants constants;
};
platform::RunLocal<TablesState> state;

// Every table reads as empty before the load, so a reader that comes early finds no rows.
const db_d::AllDbType& tables() {
    // Built once and kept for the whole program, so a reference handed out before the load stays
    // valid. It also stays empty, so a reader has to ask again after the load to see rows.
    static const db_d::AllDbType empty;
    auto& owned = state->tables;
    return owned ? *owned : empty;
}

}  // namespace

// Returns the raw pointer and bypasses the empty set, so null here tells "not loaded" apart from
// "loaded but without rows".
const db_d::AllDbType* db::_allDbs() { return state->tables.get(); }

// The move destroys the previous set, so row pointers and table references taken from it must not
// be used after a second install.
void db::install(std::unique_ptr<db_d::AllDbType> loaded) { state->tables = std::move(loaded); }

RemoteSwitches& db::rcf_db() { return state->switches; }

GameConstants& db::game_cnf() { return state->constants; }

// The name t is pasted into the row type, the map type, the AllDbType member and both accessor
// names, so they have to agree. DB_ONE_LEVEL(food_db) defines get_food_db_map() and
// get_food_db(key), both reading tables().food_db.
#define DB_ONE_LEVEL(t)                                             \
    const db_d::t##_map& db::get_##t##_map() { return tables().t; } \
    const db_d::t* db::get_##t(const std::string& key) { return tables().t.get(key); }

// The first key finds the inner map and the second finds the row in it. For
// get_chef_ablity_level_db("5", "2"), a table without "5" gives null before "2" is looked up.
#define DB_TWO_LEVEL(t)                                                            \
    const db_d::t##_map& db::get_##t##_map() { return tables().t; }                \
    const db_d::t* db::get_##t(const std::string& id, const std::string& second) { \
        auto* levels = tables().t.get(id);                                         \
        return levels ? levels->get(second) : nullptr;                             \
    }

// The whole table is one list, so its first accessor ends in _arr and rows are found by number
// instead of by text.
#define DB_LIST(t)                                                  \
    const db_d::t##_arr& db::get_##t##_arr() { return tables().t; } \
    const db_d::t* db::get_##t(int64_t index) { return tables().t.get(index); }

// Each panel name has its own list, and the index counts within that list. An unknown panel gives
// null, the same answer as a missing index.
#define DB_PANEL_LIST(t)                                                      \
    const db_d::t##_map& db::get_##t##_map() { return tables().t; }           \
    const db_d::t* db::get_##t(const std::string& panelName, int64_t index) { \
        auto* list = tables().t.get(panelName);                               \
        return list ? list->get(index) : nullptr;                             \
    }

// The macro chosen must match the table's shape and the declarations in db.h. A new table needs a
// line here, its accessor pair in db.h, and in db_d.cpp both its own field list and an entry in
// the AllDbType list.
DB_ONE_LEVEL(adv_banner_int_db)
DB_ONE_LEVEL(adv_db)
DB_ONE_LEVEL(ad_banner_int_ui_db)
DB_ONE_LEVEL(assistant_db)
DB_ONE_LEVEL(auto_increase_db)
DB_TWO_LEVEL(back_assistant_ablity_level_db)
DB_ONE_LEVEL(bbq_event_db)
DB_ONE_LEVEL(bbq_reputation_achieve_db)
DB_ONE_LEVEL(bbq_reputation_db)
DB_ONE_LEVEL(building_db)
DB_ONE_LEVEL(building_type_2_need_food_db)
DB_ONE_LEVEL(building_type_cs_config)
DB_ONE_LEVEL(building_type_cs_natural_customer_config)
DB_ONE_LEVEL(building_type_eat_natural_customer_config)
DB_ONE_LEVEL(building_type_fish_natural_customer_config)
DB_ONE_LEVEL(building_type_majiang_config)
DB_ONE_LEVEL(building_type_majiang_natural_customer_config)
DB_ONE_LEVEL(building_type_shop_local_natural_customer_config)
DB_TWO_LEVEL(chef_ablity_level_db)
DB_ONE_LEVEL(chef_db)
DB_ONE_LEVEL(cs_dress_db)
DB_ONE_LEVEL(cs_gun_db)
DB_ONE_LEVEL(customer_deco_template_db)
DB_ONE_LEVEL(deco_template_db)
DB_ONE_LEVEL(dog_db)
DB_ONE_LEVEL(drive_template_db)
DB_ONE_LEVEL(emoji_event_db)
DB_ONE_LEVEL(food_db)
DB_TWO_LEVEL(front_assistant_ablity_level_db)
DB_ONE_LEVEL(guide_db)
DB_ONE_LEVEL(hub_func_open_db)
DB_LIST(item_add_sub_statis_db)
DB_ONE_LEVEL(item_db)
DB_ONE_LEVEL(jump_point_event_db)
DB_ONE_LEVEL(lottery_db)
DB_TWO_LEVEL(main_role_ablity_level_db)
DB_ONE_LEVEL(mouse_event_config_db)
DB_ONE_LEVEL(pay_db)
DB_ONE_LEVEL(pool_fish_db)
DB_ONE_LEVEL(quest_db)
DB_TWO_LEVEL(role_count_icon_db)
DB_ONE_LEVEL(role_db)
DB_ONE_LEVEL(role_talk_db)
DB_ONE_LEVEL(scene_rep_unlock_map_db)
DB_ONE_LEVEL(shop_db)
DB_ONE_LEVEL(sign_db)
DB_ONE_LEVEL(skin_template_db)
DB_ONE_LEVEL(sound_db)
DB_ONE_LEVEL(stage_db)
DB_ONE_LEVEL(stage_guide_db)
DB_ONE_LEVEL(sub_rcf)
DB_ONE_LEVEL(switch_db)
DB_ONE_LEVEL(takeaway_level_db)
DB_ONE_LEVEL(takeaway_rate_db)
DB_ONE_LEVEL(ui_statis_button_db)
DB_ONE_LEVEL(ui_statis_duration_db)
DB_PANEL_LIST(view_method_call_point_event_db)
