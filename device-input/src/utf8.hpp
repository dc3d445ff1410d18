// UTF-8 checks for text that comes from outside: environment variables and
// the names devices report.
#pragma once

#include <string>
#include <string_view>

namespace tovren::utf8 {

bool valid(std::string_view text);
// The text with every ill-formed sequence replaced by U+FFFD.
std::string lossy(std::string_view text);

} // namespace tovren::utf8
