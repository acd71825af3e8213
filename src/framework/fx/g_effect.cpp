#include "framework/fx/g_effect.h"

#include "framework/core/timer.h"
#include "framework/loading/loaded_asset.h"
#include "framework/loading/res_loader.h"
#include "platform/core/engine.h"
#include "platform/core/record_impl.h"
#include "platform/scene/scene.h"
#include "platform/tween/object_tweens.h"

COMPONENT_FIELDS(GShake)

namespace {

std::string fileNameOf(const std::string& url) {
    auto slash = url.find_last_of('/');
    std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

constexpr float kShakeRandomness = 90;

}  // namespace

std::shared_ptr<GEffect> GEffect::create(const std::string& url, LoadCallback onLoad) {
    auto effect = std::make_shared<GEffect>();
    effect->gameObject = platform::Engine::current().scene().create(fileNameOf(url));
    effect->load(url, std::move(onLoad));
    return effect;
}

void GEffect::load(const std::string& url, LoadCallback onLoad) {
    if (url.empty()) return;
    auto self = shared_from_this();
    ResLoader::loadRes<PrefabAsset>(url, [self, onLoad = std::move(onLoad)](std::shared_ptr<PrefabAsset> asset) {
        if (self->isDisposed || self->loaded()) return;
        // An effect whose content does not exist could never play, and nobody would ever be told to
        // dispose of it: its empty object goes at once.
        if (!asset) {
            self->dispose();
            return;
        }
        self->install(asset->prefab, onLoad);
    });
}

void GEffect::install(const platform::ObjectTemplate& prefab, LoadCallback onLoad) {
    if (!gameObject) return;
    // The copy keeps its authored pose, now relative to the effect's own object.
    auto copy = platform::Engine::current().scene().instantiate(prefab, gameObject);
    ps = copy->getComponentsInChildren<platform::fx::ParticleEmitter>();
    if (onLoad) onLoad(*this);
}

void GEffect::play(float time) {
    if (!loaded()) return;
    for (auto& p : ps)
        if (auto* emitter = p.tryGet()) emitter->play();
    if (time > 0) {
        auto self = shared_from_this();
        Timer::callLater(
            time, [self] { self->dispose(); }, gameObject);
    }
}

void GEffect::stop() {
    for (auto& p : ps)
        if (auto* emitter = p.tryGet()) emitter->stop();
}

void GEffect::setOrderInLayer(int value) {
    if (!loaded()) return;
    orderInLayer = value;
    // Shown on a UI layer, the effect is drawn by its graph, so the order is the graph's among its kind.
    if (auto holder = platform::ui::Graph::hostOf(*gameObject)) holder->setHostOrder(value);
}

void GEffect::dispose() {
    isDisposed = true;
    if (gameObject) platform::Engine::current().scene().destroy(gameObject);
    ps.clear();
}

void GShake::SetForce(float time, float str, int count) {
    platform::tween::shakePosition(object(), glm::vec3(str), time, count, kShakeRandomness);
}
