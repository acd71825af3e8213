#pragma once
// The fuzz targets of eatery-fuzz: each reads one kind of outside input. A target registers itself by name;
// EATERY_FUZZ_TARGET picks the one a run feeds.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

using TargetFunction = void (*)(std::string_view input);

struct TargetRegistration {
    TargetRegistration(const char* name, TargetFunction run);
};

/// The content folder the targets start the game's pieces on (the fuzz build's own).
const char* contentFolder();

}  // namespace fuzz

#define FUZZ_TARGET(name, function) static ::fuzz::TargetRegistration fuzzTarget_##function{name, function};
