#pragma once
// PanelUpgradation: the celebration of a grown eatery. The stage opens it when the reputation level brings
// a new eating area; it shows the new look with a ribbon, and its OK button applies the new area and closes.

#include <functional>
#include <optional>

#include "framework/ui/panel_base.h"
#include "platform/ui/button.h"
#include "platform/ui/graph.h"
#include "platform/ui/image.h"

struct PanelUpgradationContext {
    /// Applies the new area; may be empty.
    std::function<void()> callback;
    /// The stage's scene-area index: 2 shows the second picture, any other the first.
    int index = 0;
};

class PanelUpgradation : public PanelBase {
public:
    static constexpr const char* kRibbonEffect = "Assets/Artist/effect/prefab/fx_ui_ribbon.prefab";

    std::string PANEL_NAME() override { return "店铺升级"; }
    std::string getSourceName() override { return "ui://gamepa/PanelUpgradation"; }
    void getExportNodeNames() override;
    void onPrepareData() override;
    void onLoaded() override;

    void on_click_buttonOk();
    void on_click_LB_buttonNativeBannerGo();

    std::optional<PanelUpgradationContext> ctx;
    platform::Ref<platform::ui::Graph> graphEffect;
    platform::Ref<platform::ui::Image> imageScene1;
    platform::Ref<platform::ui::Image> imageScene2;
    platform::Ref<platform::ui::Button> buttonOk;
};
