#pragma once
// The remote switches: how the distribution channel and the remote parameters tune the game without a new
// build (which ads show and how often, which channel features exist, which prompts pop up by themselves, a
// few debug switches and texts). They start from built-in defaults in every run; the channel services
// overwrite them by name. Readers take a field's value when they decide and never keep it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/record.h"

/// The run's switches, reached as `db::rcf_db()`. Numeric switches use 1 for on.
struct RemoteSwitches {
    std::vector<int32_t> ad_interstitial_switchs;
    std::vector<int32_t> ad_interstitial_ratios = std::vector<int32_t>(82, 0);
    std::vector<int32_t> ad_banner_switchs;
    std::vector<int32_t> ad_banner_ratios = std::vector<int32_t>(82, 0);
    std::vector<int32_t> ad_banner_go_switchs;
    std::vector<int32_t> ad_embedded_ratios;
    std::vector<int32_t> ad_video_ratios = std::vector<int32_t>(82, 0);
    std::vector<int32_t> ad_video_cds = std::vector<int32_t>(21, 0);
    std::vector<int32_t> ad_video_counts = std::vector<int32_t>(21, 0);
    float ad_inst_cd = 0.5f;
    int32_t ad_banner_refresh_cd = 10;
    int32_t ad_btn_mode = 0;
    int32_t b_inst_or_banner = 0;
    int32_t native_insert_mode = 1;
    int32_t b_banner_in_guide = 0;
    int32_t b_inst_in_guide = 0;
    std::vector<int32_t> some_function = std::vector<int32_t>(10, 0);
    int32_t b_open_statics_item = 0;
    int32_t pop_review_ratio = 0;
    std::string url_notice;
    int32_t b_open_follow = 0;
    std::vector<int32_t> gold_rain_ratios = std::vector<int32_t>(2, 0);
    int32_t gold_rain_count = 10;
    int32_t gold_rain_cd = 10;
    std::vector<int32_t> share_mode = std::vector<int32_t>(9, 0);
    int32_t share_close_delta_time = 0;
    int32_t isItemGetShareFirst = 0;
    std::vector<int32_t> game_res_version = {0, 1};
    std::vector<int32_t> activity_list = {8, 7, 1, 2, 3, 4, 6};
    std::vector<int32_t> activity_list_version2 = {8, 7, 1, 2, 3, 4, 6};
    int32_t new_year = 0;
    std::vector<int32_t> alert_weights_main = std::vector<int32_t>(9, 100);
    std::vector<int32_t> alert_cds_main = std::vector<int32_t>(9, 60);
    std::vector<int32_t> alert_orders_main = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int32_t> alert_weights_item = {0};
    std::vector<int32_t> alert_cds_item = {60};
    std::vector<int32_t> alert_orders_item = {1};
    std::vector<int32_t> alert_weights_warp = {100};
    std::vector<int32_t> alert_cds_warp = {60};
    std::vector<int32_t> alert_orders_warp = {1};
    std::vector<int32_t> class_adv_count = std::vector<int32_t>(3, 0);
    int32_t class_unlock_dialog_ratio = 100;
    int32_t video_share_mode = 0;
    int32_t video_share_delay_time = 0;
    int32_t video_ad_close_button = 0;
    int32_t video_ad_close_delay = 0;
    int32_t check_mode = 0;
    std::vector<int32_t> video_tag_switchs = std::vector<int32_t>(9, 100);
    std::vector<int32_t> video_touch_range_modes = std::vector<int32_t>(8, 0);
    std::vector<int32_t> video_close_alerp_switchs = std::vector<int32_t>(6, 0);
    int32_t video_failed_retry_mode = 0;
    std::vector<int32_t> jump_single_switchs = {0};
    std::vector<int32_t> jump_banner_switchs = {0};
    std::vector<int32_t> jump_left_switchs = {0};
    int32_t douyin_follow_switch = 0;
    int32_t ad_flag_style = 0;
    int32_t b_defaultUnlock = 0;
    std::string s_kefu_text;
    int32_t ad_h5 = 0;
    bool isThirdExit = false;
    bool isAbout = false;
    bool isShareEnabled = false;
    bool isPayEnabled = true;
    bool isQZMoreGame = false;
    bool isUseSdkRank = false;
    bool isWebView = false;
    bool isShowUrlAdIcon = false;
    bool isSupportRecordShare = false;
    bool isSupportInstallShortcut = false;
    bool isSupportFindMinigames = false;
    bool isSupportRecommendationBtn = false;
    bool is4399Watermark = false;
    bool isJumpLeisureEnabled = false;
    bool isSupportFollowOfficialAccount = false;
    bool isSupportFavoriteGuide = false;
    bool isShowAgeLevelInfo = false;
    std::string ageLevelInfo;
    bool isSupportVibrate = false;
    bool isSupportHeadlineImRank = false;
    int32_t b_advanced_setting = 0;
    int32_t b_auto_alert_advanced_setting = 0;
    int32_t b_qq_privacy_btn_text = 0;
    int32_t b_auto_show_ad_drive = 0;
    int32_t b_auto_alert_limitless_stack = 0;
    int32_t auto_alert_limitless_stack_cd = 10;
    int32_t delay_alert_limitless_stack_time = 60;
    int32_t b_click_setting_add_money = 0;
    std::vector<int32_t> no_thanks_switchs = std::vector<int32_t>(3, 0);
    int32_t b_click_setting_show_debug = 0;
    int32_t b_show_item_got_reward_ui = 0;
    int32_t b_first_receive_pop_drive_tool = 0;
    std::vector<int32_t> b_auto_show_got_something_ui = std::vector<int32_t>(5, 0);
    std::vector<int32_t> auto_show_got_something_ui_gap = std::vector<int32_t>(5, 0);
    std::vector<int32_t> luck_money_startcd_and_cd = {100, 100};
    int32_t b_disable_mouse = 1;
    int32_t ad_video_button_mode = 0;
    int32_t ad_video_button_close_delay_show = 0;

    RECORD(RemoteSwitches)

    /// Sets every field named by a member of `remote` by the field's declared type: integers and floats
    /// from a number or a text (0 when the text is no number), truth values only from true or false, texts
    /// only from a string, integer lists from a text of integers split at ";" (0 for a part that is none).
    /// A member that cannot be converted leaves its field as it was and is named in `failed`; members that
    /// name no field are ignored.
    void applyRemote(const platform::Json& remote, std::vector<std::string>& failed);

    /// Every field as "name:value", sorted by name, lists as JSON (the debug menu's dump).
    std::vector<std::string> describe() const;
};

/// The one fixed constant beside the switches; nothing reads it.
struct GameConstants {
    std::vector<int32_t> save_box_unlock_list = {0, 0, -1, -1};
};
