// eatery-fuzz: libFuzzer's entry points, handing each input to the target that EATERY_FUZZ_TARGET names.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "fuzz_target.h"

namespace fuzz {
namespace {

// A function-local static, because the FUZZ_TARGET registrations run during static initialisation
// in no fixed order between source files, and a namespace-scope map might not be constructed yet.
std::map<std::string, TargetFunction>& targets() {
    static std::map<std::string, TargetFunction> all;
    return all;
}
TargetFunction chosen = nullptr;

}  // namespace

// A repeated name replaces the earlier target.
TargetRegistration::TargetRegistration(const char* name, TargetFunction run) { targets()[name] = run; }

const char* contentFolder() {
    const char* folder = std::getenv("EATERY_FUZZ_CONTENT");
    return folder && *folder ? folder : EATERY_CONTENT_DIR;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("EATERY_FUZZ_TARGET");
    auto& all = fuzz::targets();
    auto found = name ? all.find(name) : all.end();
    // An unset name and an unknown one both end here: the known names are listed and the run exits
    // with 2, so chosen is never null once inputs arrive.
    if (found == all.end()) {
        std::fprintf(stderr, "eatery-fuzz: set EATERY_FUZZ_TARGET to one of:");
        for (auto& [target, run] : all) std::fprintf(stderr, " %s", target.c_str());
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    fuzz::chosen = found->second;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The view has no terminating zero.
    fuzz::chosen(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
