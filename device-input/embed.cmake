# Writes the built-in mapping documents into a C++ source, byte for byte:
#   cmake -DMAPPINGS=<dir with default.json, reserved.json> -DOUT=<file.cpp> -P embed.cmake
function(embed_bytes file var)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  set(${var} "${bytes}" PARENT_SCOPE)
endfunction()

embed_bytes("${MAPPINGS}/default.json" default_bytes)
embed_bytes("${MAPPINGS}/reserved.json" reserved_bytes)
file(WRITE "${OUT}.new" "// Made at build time from spec/default.json and spec/reserved.json.
#include \"builtin.hpp\"

namespace tovren::builtin {
namespace {
const unsigned char DEFAULT_BYTES[] = {${default_bytes}};
const unsigned char RESERVED_BYTES[] = {${reserved_bytes}};
} // namespace

const std::string_view DEFAULT_JSON(reinterpret_cast<const char*>(DEFAULT_BYTES), sizeof DEFAULT_BYTES);
const std::string_view RESERVED_JSON(reinterpret_cast<const char*>(RESERVED_BYTES), sizeof RESERVED_BYTES);

} // namespace tovren::builtin
")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
