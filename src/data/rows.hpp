// Tables whose rows an enumeration names: each row's key is its index, so the
// enumeration reads its row at once, and a row out of place stops the build.
#pragma once

#include <cstddef>

namespace data {

template <typename Table, typename Key> constexpr bool keyed_by_row(const Table& table, Key key) {
    for (std::size_t i = 0; i < table.size(); i++)
        if (static_cast<std::size_t>(table[i].*key) != i) return false;
    return true;
}

} // namespace data
