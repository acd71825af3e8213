#pragma once
// The driver's command line, turned into the options of the hosted game.

#include <optional>
#include <string>

#include "host/game_host.h"

namespace drive {

/// Reads the command line. Prints help or the error itself and returns nullopt with the exit code set
/// when the driver should not start.
std::optional<host::GameOptions> parseOptions(int argc, char** argv, int& exitCode);

}  // namespace drive
