// What a supply-room pedestal offers. The kind selects the effect when
// bought and equals the item's row in the shop table.
#pragma once

#include <cstdint>
#include <string_view>

namespace data {

struct ShopItem {
    std::string_view name = {}; // display name
    std::string_view desc = {}; // one-line description
    uint32_t price = 0;         // run coins
    uint8_t kind = 0;           // effect selector, the row index
};

} // namespace data
