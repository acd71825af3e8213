#pragma once
// PanelWait: the wait overlay that Director keeps on the top layer while any wait is pending. Its picture
// fades in over 0.3 s; an overlay opened for a scene (its context the scene's open id) also closes itself
// once that scene has loaded and the fade has played.

#include "framework/ui/panel_base.h"
#include "platform/ui/graph.h"
#include "platform/ui/image.h"

class PanelWait : public PanelBase {
public:
    PanelWait();
    std::string PANEL_NAME() override { return "loading"; }
    std::string getSourceName() override { return "ui://load/PanelWait"; }
    void getExportNodeNames() override;
    /// The opener hears of the overlay 0.3 s after it is built, unless it is gone by then.
    void CustomDely(EmptyCallback callback) override;
    void onLoaded() override;
    void Dispose() override { PanelBase::Dispose(); }
    /// Fades out and closes once the scene has loaded and the fade-in has played.
    bool tryCloseLoadingPanel();

    static constexpr float kFadeSeconds = 0.3f;

    platform::Ref<platform::ui::Graph> graphLoading;
    platform::Ref<platform::ui::Image> imageLoading;
    bool bSceneLoadEnded = false;
    bool bAnimPlayEnd = false;
};
