// The remote parameters as the phone side hands them over: JSON text inside a string, applied to the
// switches and the ad points.

#include <optional>
#include <string>

#include "channel/mgr_sdk.h"
#include "fuzz_target.h"
#include "game_pieces.h"

namespace {

void applyRemote(std::string_view input) {
    auto& pieces = fuzz::sdkPieces();
    mgrSdk::hotfixRcf_V6(std::optional<std::string>(std::string(input)));
    pieces.frame();
}

}  // namespace

FUZZ_TARGET("remote_params", applyRemote)
