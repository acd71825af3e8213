// The system's video and GL libraries keep allocations for the life of the process (SDL's hints, Mesa's
// driver state); they are not ours to free, so the leak checker is told to pass them over.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n"
           "leak:libEGL\n"
           "leak:libGLX\n"
           "leak:libglapi\n"
           "leak:libgallium\n"
           "leak:swrast_dri\n"
           "leak:libLLVM\n"
           "leak:libfontconfig\n"
           "leak:libX11\n"
           "leak:libxcb\n"
           "leak:libdbus-1\n";
}

#include <dlfcn.h>

namespace {

// Mesa unloads its driver when the last context goes, after which the checker cannot name the module of
// the driver's own leftovers; holding the driver loaded keeps them attributable, and so suppressed.
struct KeepDriverLoaded {
    KeepDriverLoaded() { dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_GLOBAL); }
} keepDriverLoaded;

}  // namespace
