// Reading the game's UTF-8 texts one character at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cjk {

constexpr uint32_t REPLACEMENT = 0xfffd; // stands for a byte that starts no valid character

// The code point starting at byte `at`, which moves past it. A malformed or
// cut-off sequence reads as REPLACEMENT and moves one byte, so the walk always
// ends and every stray byte shows as one unknown character.
uint32_t decode(std::string_view text, size_t& at);

} // namespace cjk
