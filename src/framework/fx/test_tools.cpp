#include "framework/fx/test_tools.h"

#include "platform/core/log.h"
#include "platform/core/record_impl.h"
#include "platform/fx/particle_emitter.h"

COMPONENT_FIELDS(TestTools, dis, refresh)

void TestTools::update() {
    if (!refresh) return;
    refresh = false;
    auto emitter = gameObject().getComponent<platform::fx::ParticleEmitter>();
    if (!emitter) {
        platform::logWarning("TestTools: {} has no particle emitter", gameObject().name());
        return;
    }
    // An emitter whose least and greatest lifetimes agree gives every particle the one value.
    const char* mode = emitter->lifetimeMin == emitter->lifetimeMax ? "Constant" : "TwoConstants";
    platform::logInfo("{} - {} - {} - {}", mode, emitter->lifetimeMax, emitter->lifetimeMin, emitter->lifetimeMax);
}
