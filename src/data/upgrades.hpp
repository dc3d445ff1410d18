// One of the upgrades offered after a boss; they last for the rest of the
// run and stack when taken again.
#pragma once

#include <cstdint>
#include <string_view>

namespace data {

struct Upgrade {
    std::string_view name = {}; // display name
    std::string_view desc = {}; // description
    uint8_t id = 0;             // effect selector 0..11, the row index
};

} // namespace data
