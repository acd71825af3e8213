#pragma once
// CustomMaskLoader: a widget that only holds a loader, in which a picture made at run time is shown.

#include "framework/input/custom_component.h"
#include "platform/ui/image.h"
#include "platform/ui/loader.h"

class CustomMaskLoader : public CustomComponent {
public:
    static constexpr const char* kAddress = "ui://main/CustomMaskLoader";

    std::string getSourceName() override { return kAddress; }
    void getExportNodeNames() override;
    /// Shows a picture made at run time (registered with the renderer) in the canvas; nothing without one.
    void setTexture(platform::ui::PictureInfo picture);
    void Dispose() { this->dispose(); }

    platform::Ref<platform::ui::Loader> canvas;
};
