#pragma once
// CustomMaskLoader: a widget that only holds a loader, in which a picture made at run time is shown.

#include "framework/input/custom_component.h"
#include "platform/ui/loader.h"

class CustomMaskLoader : public CustomComponent {
public:
    static constexpr const char* kAddress = "ui://main/CustomMaskLoader";

    std::string getSourceName() override { return kAddress; }
    void getExportNodeNames() override;
    /// Shows a picture by address in the canvas (nothing without one).
    void setTexture(const std::string& pictureAddress);
    void Dispose() { this->dispose(); }

    platform::Ref<platform::ui::Loader> canvas;
};
