/*
 * Finds the canvas loader without bindNode's missing-node report; if it is absent, a picture
 * passed to setTexture is dropped.
 */
#include "framework/input/custom_mask_loader.h"

#include "framework/ui/widget_classes.h"

REGISTER_WIDGET(CustomMaskLoader::kAddress, CustomMaskLoader)

void CustomMaskLoader::getExportNodeNames() {
    canvas = platform::refCast<platform::ui::Loader>(findChild("cc_canvas"));
}

void CustomMaskLoader::setTexture(platform::ui::PictureInfo picture) {
    if (auto* loader = canvas.tryGet()) loader->showPicture(std::move(picture));
}
