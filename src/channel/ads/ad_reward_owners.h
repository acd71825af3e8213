#pragma once
// Who pays each rewarded-video point. Every point has exactly one owner, named once, in the table of
// ad_reward_owners.cpp, so that one video never pays twice however many screens hear its result.
//
// Most owners pay through the grant they hand to mgrAdv::dispatchAdv with the request. The main screen,
// open for the whole run, pays its two points from its ADV_SHOW_SUC handler instead: whoever asks for
// those videos (a pick-up, an offer dialog, the game-state manager) hands over no grant.

#include <string_view>

struct AdvRewardOwner {
    static constexpr const char* offerDialogs = "offer dialogs";
    static constexpr const char* mainScreen = "main screen";
    static constexpr const char* randomEvents = "random events";
    static constexpr const char* dailyQuests = "daily quests";
    static constexpr const char* reputation = "reputation screen";
    static constexpr const char* staff = "staff screen";
    static constexpr const char* shop = "shop";
    static constexpr const char* luckyWheel = "lucky wheel";
    static constexpr const char* decorations = "decorations screen";
    static constexpr const char* takeaway = "takeaway screen";
};

/// How an owner pays its point.
enum class AdvPayment {
    None,         // no reward (interstitials, banners, points of no owner)
    WithRequest,  // the grant handed over with the request
    OnEvent,      // the owner's ADV_SHOW_SUC handler; requests carry no grant
};

struct AdvPointOwner {
    std::string_view owner;  // empty for None
    AdvPayment payment = AdvPayment::None;
};

/// The owner of a point's reward; {"", None} for a point that pays nothing.
AdvPointOwner advRewardOwner(std::string_view advName);
