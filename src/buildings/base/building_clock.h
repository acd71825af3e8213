#pragma once
// The clock the buildings read for their in-run gates (the coin pad's first wait, the table's seat block,
// the timed bar): the run clock.

#include <cstdint>

#include "framework/core/tools.h"

namespace buildings {
inline int64_t nowMs() { return Tools::runMillisecond(); }
inline int64_t nowSec() { return Tools::runSecond(); }
}  // namespace buildings
