// The desktop host's library: the window, the input mapping and the stand-in for the phone side.
namespace host {
/// Version text shown by the programs' --help.
const char* versionText() { return "eatery 0.1"; }
}  // namespace host
