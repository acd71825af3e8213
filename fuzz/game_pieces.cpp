#include "game_pieces.h"

#include "channel/mgr_sdk.h"
#include "channel/sdk_bridge.h"
#include "fuzz_target.h"
#include "platform/scene/scene.h"

namespace fuzz {

SdkPieces::SdkPieces() {
    platform::HostServices services;
    services.clock =
        std::make_shared<platform::VirtualClock>(platform::VirtualClock::parseLocal("2026-01-05T09:00:00"));
    services.contentFolder = contentFolder();
    engine = std::make_unique<platform::Engine>(services);
    engine->log().setEnabled(false);
    standIn = std::make_shared<host::SdkStandIn>(host::SdkStandIn::loadSettings(contentFolder(), ""));
    standIn->attach(*engine);
    SdkBridge::init();
    auto root = engine->scene().create("GameRoot");
    root->setPersistent(true);
    root->addComponent<mgrSdk>();
    frame();
}

void SdkPieces::frame() {
    engine->step(1.0 / 60);
    // The result is dropped: no target here looks at what was sent.
    standIn->takeSent();
}

SdkPieces& sdkPieces() {
    static SdkPieces pieces;
    return pieces;
}

}  // namespace fuzz
