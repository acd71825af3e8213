/*
 * Brings a picture from an address into the renderer's texture cache and reports through a
 * callback. The callback may run before preparePicture returns, namely for an empty address or a
 * picture already cached, so callers must not count on it coming later.
 */
#include "characters/world_picture.h"

#include "framework/loading/download_queue.h"
#include "framework/loading/loaded_asset.h"
#include "framework/loading/res_loader.h"
#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_cache.h"

namespace roles {

namespace {
platform::render::TextureCache& pictures() {
    return platform::Engine::current().system<platform::render::Renderer>().pictures();
}
}  // namespace

void preparePicture(const std::string& address, std::function<void(bool)> done, bool queued) {
    if (address.empty()) {
        if (done) done(false);
        return;
    }
    if (pictures().has(address)) {
        if (done) done(true);
        return;
    }
    auto arrived = [address, done = std::move(done)](std::shared_ptr<TextureAsset> texture) {
        bool ok = false;
        if (texture) {
            auto& cache = pictures();
            // The cache is asked again because another request for the same address may have
            // filled it during the load. A missing texture or failed decoding ends in false.
            ok = cache.has(address) || (texture->type == "svg" ? cache.loadSvgData(address, texture->bytes)
                                                               : cache.loadImageData(address, texture->bytes));
        }
        if (done) done(ok);
    };
    if (queued)
        mgrDownload::loadRes<TextureAsset>(address, std::move(arrived), DownloadPriority::pri0);
    else
        ResLoader::loadRes<TextureAsset>(address, std::move(arrived));
}

void showPicture(const platform::Ref<platform::render::SpriteRenderer>& renderer, const std::string& address) {
    preparePicture(address, [renderer, address](bool ok) {
        // The renderer may be gone when the load ends; on failure it keeps the picture it had.
        if (auto* r = renderer.tryGet(); r && ok) r->picture = address;
    });
}

}  // namespace roles
