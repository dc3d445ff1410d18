// A broken built-in table or document: the library cannot work, so the
// program stops with one line naming what is broken.
#pragma once

namespace tovren {

[[noreturn]] void fatal(const char* message);

} // namespace tovren
