#pragma once
// The completion callbacks of asynchronous work: loading steps, screen opening, downloads.

#include <functional>

/// Done (true) or failed (false).
using SuccessCallback = std::function<void(bool)>;
/// Done, with nothing to report.
using EmptyCallback = std::function<void()>;
