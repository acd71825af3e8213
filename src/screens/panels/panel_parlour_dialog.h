#pragma once
// PanelParlourDialog: the reputation screen (buy reputation, the achievement cards, the platform ranking).
// The stage opens it after the last building and closes it when the map grows; the reputation counter
// opens it too. Its package is not authored yet, so opening it reports the screen missing and opens nothing.

#include <optional>

#include "framework/ui/panel_base.h"

struct PanelParlourDialogContext {
    /// Opens the ranking rules on top once the screen has loaded.
    bool bAutoOpenRule = false;
};

class PanelParlourDialog : public PanelBase {
public:
    std::string PANEL_NAME() override { return "PanelParlourDialog"; }
    std::string getSourceName() override { return "ui://gamepa/PanelParlourDialog"; }
    void getExportNodeNames() override {}
    void onPrepareData() override;

    std::optional<PanelParlourDialogContext> ctx;
};
