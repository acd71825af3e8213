#pragma once
// The pieces of the game that the fuzz targets talk to, set up once for a whole run: an engine on a virtual
// clock, the phone-side stand-in with its shipped settings, and the game's side of the SDK.

#include <memory>

#include "host/sdk_standin.h"
#include "platform/core/engine.h"

namespace fuzz {

struct SdkPieces {
    SdkPieces();
    /// Runs one frame, so that replies and messages queued by an input are handled before the next one.
    void frame();

    std::unique_ptr<platform::Engine> engine;
    std::shared_ptr<host::SdkStandIn> standIn;
};

/// Made on first use and kept for the run.
SdkPieces& sdkPieces();

}  // namespace fuzz
