#pragma once
// The clock the characters read for their in-run gates (walk checks, eating and stacking gaps, the guide's
// tick): the run clock, which only moves forward.

#include <cstdint>

#include "framework/core/tools.h"

namespace roles {
inline int64_t nowMs() { return Tools::runMillisecond(); }
inline int64_t nowSec() { return Tools::runSecond(); }
}  // namespace roles
