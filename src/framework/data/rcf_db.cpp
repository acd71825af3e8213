/*
 * Overlays a remote JSON object on the switch record, one declared field at a time. applyRemote
 * looks each field up by name, convert turns the member into the JSON kind that field reads, and
 * setField stores it. Numbers and lists may arrive as text and are parsed leniently, with 0 for
 * what cannot be read, whereas a member of an unsuitable JSON kind is refused and its field name
 * reported. describe goes the other way and turns the record into sorted text lines.
 */
#include "framework/data/rcf_db.h"

#include <algorithm>
#include <charconv>

#include "platform/core/record_impl.h"

RECORD_FIELDS(RemoteSwitches, ad_interstitial_switchs, ad_interstitial_ratios, ad_banner_switchs, ad_banner_ratios,
              ad_banner_go_switchs, ad_embedded_ratios, ad_video_ratios, ad_video_cds, ad_video_counts, ad_inst_cd,
              ad_banner_refresh_cd, ad_btn_mode, b_inst_or_banner, native_insert_mode, b_banner_in_guide,
              b_inst_in_guide, some_function, b_open_statics_item, pop_review_ratio, url_notice, b_open_follow,
              gold_rain_ratios, gold_rain_count, gold_rain_cd, share_mode, share_close_delta_time, isItemGetShareFirst,
              game_res_version, activity_list, activity_list_version2, new_year, alert_weights_main, alert_cds_main,
              alert_orders_main, alert_weights_item, alert_cds_item, alert_orders_item, alert_weights_warp,
              alert_cds_warp, alert_orders_warp, class_adv_count, class_unlock_dialog_ratio, video_share_mode,
              video_share_delay_time, video_ad_close_button, video_ad_close_delay, check_mode, video_tag_switchs,
              video_touch_range_modes, video_close_alerp_switchs, video_failed_retry_mode, jump_single_switchs,
              jump_banner_switchs, jump_left_switchs, douyin_follow_switch, ad_flag_style, b_defaultUnlock, s_kefu_text,
              ad_h5, isThirdExit, isAbout, isShareEnabled, isPayEnabled, isQZMoreGame, isUseSdkRank, isWebView,
              isShowUrlAdIcon, isSupportRecordShare, isSupportInstallShortcut, isSupportFindMinigames,
              isSupportRecommendationBtn, is4399Watermark, isJumpLeisureEnabled, isSupportFollowOfficialAccount,
              isSupportFavoriteGuide, isShowAgeLevelInfo, ageLevelInfo, isSupportVibrate, isSupportHeadlineImRank,
              b_advanced_setting, b_auto_alert_advanced_setting, b_qq_privacy_btn_text, b_auto_show_ad_drive,
              b_auto_alert_limitless_stack, auto_alert_limitless_stack_cd, delay_alert_limitless_stack_time,
              b_click_setting_add_money, no_thanks_switchs, b_click_setting_show_debug, b_show_item_got_reward_ui,
              b_first_receive_pop_drive_tool, b_auto_show_got_something_ui, auto_show_got_something_ui_gap,
              luck_money_startcd_and_cd, b_disable_mouse, ad_video_button_mode, ad_video_button_close_delay_show)

namespace {

// Strips spaces and tabs only; a line break stays and makes the number parse give 0. The result is
// a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The whole text must be one number: " 12 " gives 12, while "12x", "" and a value out of N's range
// all give 0. Callers get no sign that the fallback was used.
template <class N>
N parseOrZero(std::string_view text) {
    text = trimmed(text);
    // from_chars takes a leading minus but no plus, so "+5" has to lose its sign first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    N value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return N{};
    return value;
}

/// The member's text: a string as it stands, a number as written; none for other kinds.
bool textForm(const platform::Json& value, std::string& out) {
    if (value.is_string()) return out = value.get<std::string>(), true;
    if (value.is_number()) return out = value.dump(), true;
    return false;
}

// Empty text gives an empty list; otherwise there is one entry per separator plus one. Empty or
// unreadable parts become 0 instead of being dropped, so later entries keep their positions:
// "3;;5" gives {3, 0, 5} and "1; 2;" gives {1, 2, 0}.
std::vector<int32_t> parseIntList(std::string_view text) {
    std::vector<int32_t> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    for (;;) {
        auto end = text.find(';', start);
        out.push_back(parseOrZero<int32_t>(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

/// The remote member converted to the JSON kind the field's declaration reads; false when it cannot be.
bool convert(platform::FieldKind kind, const platform::Json& value, platform::Json& out) {
    using platform::FieldKind;
    std::string text;
    switch (kind) {
        case FieldKind::Int:
        case FieldKind::Long:
            if (!textForm(value, text)) return false;
            // Long shares the 32-bit parse, so 3000000000 becomes 0. A JSON number passes through
            // its text too: 2.5 stops at the point and also gives 0, which counts as converted,
            // not as failed.
            out = parseOrZero<int32_t>(text);
            return true;
        case FieldKind::Float:
        case FieldKind::Double:
            if (!textForm(value, text)) return false;
            // Double fields also get float precision, and a value too large for a float becomes 0.
            out = parseOrZero<float>(text);
            return true;
        case FieldKind::Bool:
            // Only JSON true and false pass; 1 or "true" is refused.
            if (!value.is_boolean()) return false;
            out = value;
            return true;
        case FieldKind::String:
            if (!value.is_string()) return false;
            out = value;
            return true;
        case FieldKind::List:
            // A lone number is a list of one, so 7 gives {7}; a JSON array has no text form and is
            // refused.
            if (!textForm(value, text)) return false;
            out = parseIntList(text);
            return true;
        default:
            return false;
    }
}

}  // namespace

// Anything but an object leaves the record as it was. Names are appended to `failed`, which is not
// cleared first, and fields set before a failure keep their new values.
void RemoteSwitches::applyRemote(const platform::Json& remote, std::vector<std::string>& failed) {
    if (!remote.is_object()) return;
    const auto& info = recordInfo();
    // Declaration order, as the fields are walked; the object's own order does not matter.
    for (const auto& field : info.fields) {
        auto it = remote.find(field.name);
        // An absent member keeps the field's present value and is no failure; remote members that
        // match no field are never looked at.
        if (it == remote.end()) continue;
        platform::Json converted;
        // A fresh context per field keeps one field's read error from failing the next.
        platform::ReadContext ctx;
        if (!convert(field.kind, *it, converted) ||
            !platform::record::setField(info, this, field.name, converted, ctx) || !ctx.ok()) {
            failed.emplace_back(field.name);
        }
    }
}

std::vector<std::string> RemoteSwitches::describe() const {
    platform::Json all = platform::Json::object();
    platform::record::write(recordInfo(), this, all);
    std::vector<std::string> out;
    // Values are JSON text, so a string keeps its quotes and escapes.
    for (auto it = all.begin(); it != all.end(); ++it) out.push_back(it.key() + ":" + it.value().dump());
    // Sorting makes the result independent of the order in which the fields are declared.
    std::sort(out.begin(), out.end());
    return out;
}
