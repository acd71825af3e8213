#pragma once
// The build's constants and the UI design size.

namespace build_config {
/// The game's catalogue id, read by the channel services and statistics.
inline constexpr const char* GAME_ID = "game731";
/// Where the content lies on the maker's resource server; nothing reads it, the host is a setting.
inline constexpr const char* url_path = "/h5_games_res/game731/android/StreamingAssets/";
/// Runs the game without the phone side: the channel-info wait passes at once.
inline constexpr bool DEBUG_MODE = false;
}  // namespace build_config

namespace GConst {
inline constexpr int designWidth = 576;
inline constexpr int designHeight = 1024;
inline constexpr int maxUiHeight = 1152;
}  // namespace GConst
