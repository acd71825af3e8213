#pragma once
// PanelBase: the base of every screen. It adds to a view the layer and style the director stacks it by,
// a dark mask behind it, a pop-in and pop-out, and the focus notification that decides the banner ad and
// the per-screen statistics. It also asks for the interstitial ad and the cross-promotion slot when it
// opens, and hosts particle effects. Screens open through Director only and close themselves with close().

#include <map>
#include <string>
#include <vector>

#include "framework/ui/panel_layer.h"
#include "framework/ui/view_base.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graph.h"

class PanelBase : public ViewBase {
public:
    PanelBase();

    /// The screen's display name.
    virtual std::string PANEL_NAME() = 0;
    /// Full screen, mask, stacked and focused, then built.
    void create(SuccessCallback callback) override;
    /// Between the build's report and the opener's callback; the base goes on at once.
    virtual void CustomDely(EmptyCallback callback) { callback(); }
    virtual void onWeight() {}
    /// The screen fills itself from its context and registers its listeners here.
    virtual void onLoaded() {}
    virtual void onOpenComplete() {}
    virtual void onFocus(bool focus);
    /// Closes now (imm, or without animation) or after the pop-out.
    virtual void close(bool imm = false);
    virtual void onPanelOpenAnim(EmptyCallback onComplete);
    virtual void onPanelCloseAnim(EmptyCallback onComplete);
    void onCreate() override;
    /// Takes the screen's size again, with its mask, and stays centred: for a screen that changes shape.
    void fitToScreen();
    void setTop() override;
    void setBottom() override;
    void Dispose() override;

    /// Hosts an effect object in a graph of the screen; duration 0 keeps it until removed.
    void addEffect(const std::string& url, platform::Ref<platform::ui::Graph> holder, float duration, float scale,
                   std::function<void(platform::Ref<platform::GameObject>)> callback = {});
    void addEffect2(const std::string& url, platform::Ref<platform::ui::Graph> holder, float duration, float scale,
                    float rotation, std::function<void(platform::Ref<platform::GameObject>)> callback = {});
    void removeEffect(const std::string& url, const platform::Ref<platform::ui::Graph>& holder);
    void removeAllEffects();

    int panelLayer = PANEL_LAYER::UI;
    PANEL_STYLE panelStyle = PANEL_STYLE::DIALOG;
    bool isFocus = false;
    bool bOpenAndCloseAnim = false;
    bool bResetRootNode = true;
    bool bShowMask = true;
    bool bMaskClose = false;
    platform::Ref<platform::ui::Graph> panelMask;
    float panelMaskAlpha = 0.7f;

    // Shared by all screens: the banner ad point shown for a screen, when, and how long it stays at least.
    static std::string& showingBannerAdvId();
    static double& lastShowingNativeBannerTime();
    static float& NATIVE_BANNER_REFRESH_INTERVALE();

    /// The positions in `ad_banner_switchs` and `ad_banner_ratios` are read bounds-checked: a ratio that
    /// is missing counts as not above 0, so the banner button hides.
    static bool bannerButtonAllowed(int index);

private:
    void centre();
    struct EffData {
        platform::Ref<platform::ui::Graph> holder;
        platform::Ref<platform::GameObject> eff;
    };

    void _close();
    void adaptBannerAdv();
    void adaptStatisDuration();
    void adaptInsertAdv();
    void adaptJumpOtherGame();
    void startBannerButtonCheck();
    void checkBannerButton();
    void placeEffect(const std::string& url, platform::Ref<platform::ui::Graph> holder, float duration, float scale,
                     float rotation, std::function<void(platform::Ref<platform::GameObject>)> callback);

    std::map<std::string, std::vector<EffData>> effs;
    bool bannerCheckRunning = false;
    bool bannerButtonFound = false;
    bool bannerClickBound = false;
    platform::Ref<platform::ui::Node> bannerButton;
};
