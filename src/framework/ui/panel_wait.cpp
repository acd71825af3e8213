/*
 * Closes an overlay opened for a scene once two independent events have both happened: the
 * load-end event with the overlay's own id, and the end of the fade-in timer. Each sets its flag
 * and calls tryCloseLoadingPanel, so whichever comes second starts the fade-out. An overlay whose
 * context holds no int never gets the first flag, so this path does not close it.
 */
#include "framework/ui/panel_wait.h"

#include "framework/ui/director.h"
#include "framework/ui/screen_catalogue.h"

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/timer.h"
#include "platform/ui/ui_tween.h"

PanelWait::PanelWait() {
    panelLayer = PANEL_LAYER::TOP;
    bShowMask = false;
}

void PanelWait::getExportNodeNames() {
    graphLoading = bindNode<platform::ui::Graph>("CC_graphLoading");
    imageLoading = bindNode<platform::ui::Image>("CC_imageLoading");
}

void PanelWait::CustomDely(EmptyCallback callback) {
    Timer::callLater(kFadeSeconds, std::move(callback), platform::Ref<platform::Handled>(this));
}

void PanelWait::onLoaded() {
    QZEventDispatcher::RegisterEvent(BASE_MSG::RES_LOAD_END, *this, [](PanelWait& self, const EventData& data) {
        auto* id = data.as<int>();
        // The pointer form of any_cast gives null for a context of another type instead of
        // throwing; a load end for another id is ignored.
        auto* openId = std::any_cast<int>(&self.context);
        if (!id || !openId || *id != *openId) return;
        self.bSceneLoadEnded = true;
        self.tryCloseLoadingPanel();
    });
    if (imageLoading) {
        imageLoading->setAlpha(0);
        platform::ui::tweenFade(imageLoading, 1, kFadeSeconds);
    }
    platform::Ref<PanelWait> self(this);
    Timer::callLater(
        kFadeSeconds,
        [self] {
            self->bAnimPlayEnd = true;
            self->tryCloseLoadingPanel();
        },
        self);
}

bool PanelWait::tryCloseLoadingPanel() {
    if (!bSceneLoadEnded || !bAnimPlayEnd) return false;
    if (imageLoading) platform::ui::tweenFade(imageLoading, 0, kFadeSeconds);
    platform::Ref<PanelWait> self(this);
    // The close waits as long as the fade-out runs, so the picture does not vanish halfway.
    Timer::callLater(
        kFadeSeconds, [self] { self->close(false); }, self);
    return true;
}

namespace {
const ScreenCatalogue::Registration sample{"PanelWait", [] { Director::openPanel<PanelWait>(); }};
}  // namespace
