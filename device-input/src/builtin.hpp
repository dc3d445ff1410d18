// The two built-in mapping documents, compiled into the library, and the
// builders that turn them into RESERVED and DEFAULT. A malformed document is a
// broken build: the builders stop the program with a one-line message.
#pragma once

#include "tovren/lib.hpp"

#include <string_view>

namespace tovren::builtin {

extern const std::string_view DEFAULT_JSON;  // spec/default.json, byte for byte
extern const std::string_view RESERVED_JSON; // spec/reserved.json, byte for byte

KeySet build_reserved(std::string_view document);
InputConfig build_default(std::string_view document);

} // namespace tovren::builtin
