#pragma once
// OfferDialog: what every rewarded-video offer shares. It binds the nodes the offers have in common, asks
// for its ad point's video with the grant that point pays (the grant stays with the ad-point manager, so a
// video watched after the dialog closed still pays), closes itself when its point's success arrives, and
// lays out the close, no and no-thanks buttons by the remote switches (adaptAdVideoMode).

#include <functional>
#include <string>

#include "channel/ads/ad_points.h"
#include "framework/core/event_data.h"
#include "framework/ui/panel_base.h"
#include "platform/ui/button.h"
#include "platform/ui/loader.h"
#include "platform/ui/text_field.h"

class OfferDialog : public PanelBase {
public:
    /// The close button's delayed entrance after its wait: it grows to full size in this time.
    static constexpr double kDelayedCloseGrowSeconds = 0.2;

    /// The layout of the three dismiss buttons: ad_video_button_mode 1 shows only `closeButton`, 2 only
    /// `noThanks`, anything else `closeButton` and `no`; with ad_video_button_close_delay_show > 0 the
    /// close button (else the no button) waits that long at scale 0, then grows in.
    void adaptAdVideoMode(const platform::Ref<platform::ui::Button>& closeButton,
                          const platform::Ref<platform::ui::Button>& no,
                          const platform::Ref<platform::ui::Button>& noThanks);

    /// The point this dialog asks for; "" for an offer that asks through its opener.
    const std::string& advName() const { return advName_; }
    /// The opening record when it is exactly a T.
    template <class T>
    const T* contextAs() const {
        return std::any_cast<T>(&context);
    }

protected:
    explicit OfferDialog(std::string advName);

    /// Asks for the point's video; `grant` pays it and may be empty when another owner pays.
    bool requestVideo(const std::string& param, const AdvRewardMsgs& rewardMsgs, AdvGrant grant);
    /// Closes on the first ADV_SHOW_SUC of this dialog's point.
    void closeOnSuccess();
    /// Counts the offer as shown to the player.
    void countExposure(const std::string& point);

    template <class T>
    platform::Ref<T> bindCC(const std::string& name) {
        return bindNode<T>("cc_" + name);
    }
    /// Binds a button whose click logs and closes the dialog.
    platform::Ref<platform::ui::Button> bindCloser(const std::string& name);
    /// Binds a button whose click logs and runs `action` (the click's log line first, as every button).
    platform::Ref<platform::ui::Button> bindAction(const std::string& name, std::function<void(OfferDialog&)> action);

    static void setText(const platform::Ref<platform::ui::TextField>& label, const std::string& text);
    static void setUrl(const platform::Ref<platform::ui::Loader>& loader, const std::string& url);
    static void show(const platform::Ref<platform::ui::Node>& node, bool visible);
    /// Selects a page of one of the dialog's controllers, when it has that controller.
    void selectPage(const std::string& controller, int page);
    /// Entry i of no_thanks_switchs is 1 (a missing entry reads 0).
    static bool noThanksSwitch(std::size_t i);
    /// Keeps the money counter at the right edge on every screen shape.
    void anchorGoldBar(const platform::Ref<platform::ui::Node>& bar);

private:
    std::string advName_;
};
