/*
 * Routes outside image addresses to the web-request helper and puts the answer on the loader that
 * asked, if it still wants that picture.
 */
#include "framework/ui/web_image_loader.h"

#include "channel/web/web_request.h"
#include "platform/core/log.h"
#include "platform/ui/loader.h"
#include "platform/ui/package.h"
#include "platform/ui/ui_system.h"

namespace ui = platform::ui;

void QZGLoader::install() {
    ui::UiSystem::current().setExternalLoader([](platform::Ref<ui::Loader> loader, const std::string& url) {
        if (url.rfind("http", 0) != 0) return;
        auto web = QZWebRequest::Inst();
        if (!web) return;
        web->GetImageRequest(
            url,
            [loader, url](const std::string& texture) {
                auto* target = loader.tryGet();
                // A loader that went from a.png to b.png now holds b.png, so the late a.png answer
                // stops here and cannot replace the newer picture.
                if (!target || target->url() != url) return;
                if (texture.empty()) {
                    platform::logWarning("web image failed: {}", url);
                    return;
                }
                ui::PictureInfo picture;
                picture.name = texture;
                target->showPicture(picture);
            },
            true);
    });
}
