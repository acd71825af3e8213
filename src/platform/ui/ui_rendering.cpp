#include "platform/ui/ui_rendering.h"

#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/ui/package.h"
#include "platform/ui/ui_system.h"

namespace platform::ui {

void connectToRenderer(UiSystem& ui, render::Renderer& renderer) {
    // Both are systems of the same engine, which outlives them; the hooks find them through it.
    Engine* engine = &Engine::current();
    renderer.setUiSource([engine](render::DrawList& out) {
        if (auto* u = engine->findSystem<UiSystem>()) u->buildDrawList(out);
    });
    ui.packages().setPictureSink([engine](const std::string& picture, const AtlasRegion& region) {
        auto* r = engine->findSystem<render::Renderer>();
        auto* u = engine->findSystem<UiSystem>();
        if (!r || !u) return;
        auto& pictures = r->pictures();
        if (!pictures.has(region.atlas)) {
            std::string bytes;
            if (!u->packages().atlasBytes(region.atlas, bytes)) return;
            // Placed now, decoded when first drawn: a host that does not draw never decodes a sheet.
            if (!pictures.loadImageDataOnDraw(region.atlas, std::move(bytes), region.scale)) return;
        }
        pictures.addRegion(picture, region.atlas, region.rect);
    });
}

}  // namespace platform::ui
