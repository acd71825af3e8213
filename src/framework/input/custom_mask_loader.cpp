#include "framework/input/custom_mask_loader.h"

void CustomMaskLoader::getExportNodeNames() {
    canvas = platform::refCast<platform::ui::Loader>(findChild("cc_canvas"));
}

void CustomMaskLoader::setTexture(const std::string& pictureAddress) {
    if (auto* loader = canvas.tryGet()) loader->setUrl(pictureAddress);
}
