// Whatever the phone side may answer, read by the game's SDK bridge and handled by the channel manager.

#include <string>

#include "channel/sdk_bridge.h"
#include "fuzz_target.h"
#include "game_pieces.h"

namespace {

void receiveReply(std::string_view input) {
    auto& pieces = fuzz::sdkPieces();
    SdkBridge::recieveFromSdk(std::string(input));
    pieces.frame();
}

}  // namespace

FUZZ_TARGET("sdk_reply", receiveReply)
