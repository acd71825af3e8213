#pragma once
// The driver's way of writing the local wall clock: "2026-01-05T09:00:00", as --clock takes it.

#include <cstdint>
#include <string>

namespace drive {

/// Milliseconds since 1970-01-01 00:00 local time, written to the second.
std::string formatLocalTime(int64_t localWallMs);

}  // namespace drive
