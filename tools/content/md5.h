#pragma once

#include <string>
#include <string_view>

namespace content {

/// The md5 of the bytes as 32 lower-case hex digits.
std::string md5Hex(std::string_view bytes);

}  // namespace content
