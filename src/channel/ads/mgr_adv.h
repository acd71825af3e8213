#pragma once
// mgrAdv: the ad-point manager. Each ad point is a row of adv_db; a point is active when its type is
// switched on, it is out of cool-down and has uses left; a request's result arrives later as ADV_SHOW_SUC.

#include <string>

class mgrAdv {
public:
    static bool checkActive(const std::string& advName, bool checkGuide = false);
    static bool dispatchAdv(const std::string& advName, const std::string& param = "", bool ignoreCheck = false,
                            bool showLoading = false, bool multitonRewardMsg = false);
    /// Rebuilds the points' parameters after a remote-parameter update.
    static void hotfixRcf();
};
