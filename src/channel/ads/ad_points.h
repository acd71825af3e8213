#pragma once
// mgrAdv: the ad-point manager on the persistent root object. Screens and world pick-ups ask it whether an
// ad point is active and request its ad; the result comes back as ADV_SHOW_SUC or ADV_SHOW_FAIL on the bus.
//
// Until the ad points are built every point answers inactive and no request is sent, so every screen
// behaves as for a channel that shows no ads.

#include <any>
#include <string>

#include "channel/ads/adv_user_data.h"
#include "platform/scene/game_object.h"

class mgrAdv : public platform::Component {
public:
    void awake() override;

    static platform::Ref<mgrAdv> Inst();
    /// The point exists, its type is on, it is out of cool-down and has uses left.
    static bool checkActive(const std::string& advName, bool checkGuide);
    /// Requests the point's ad; false when nothing was sent.
    static bool dispatchAdv(const std::string& advName, const std::any& param, bool ignoreCheck, bool showLoading,
                            bool multitonRewardMsg);
    static void closeAdv(const std::string& advName);
    static void onNativeAdvClick(const std::string& advName, AdvUserData& userData);
    /// Rebuilds the points' ratios, cool-downs and limits after a remote-parameter update.
    static void hotfixRcf();
};
