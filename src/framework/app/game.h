#pragma once
// The game's one entry point for hosts: the desktop program, the driver and the test harness all start
// the game through it, on an engine they made.

namespace platform {
class Engine;
}

/// Creates the persistent root object and starts the game on it; frames then run as the host steps them.
void startGame(platform::Engine& engine);
