// Tables whose rows an enumeration names: each row's key is its index, so the
// enumeration reads its row at once, and a row out of place stops the build.
// Such a table lets the compiler count its rows (std::to_array) and checks the
// count against its enumeration's, so that a row too few is never zero-filled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>

namespace data {

template <typename Table, typename Key> constexpr bool keyed_by_row(const Table& table, Key key) {
    for (std::size_t i = 0; i < table.size(); i++)
        if (static_cast<std::size_t>(table[i].*key) != i) return false;
    return true;
}

// One row for each of the enumeration's count values, each at the index of its key.
template <std::size_t Count, typename Table, typename Key> constexpr bool one_row_each(const Table& table, Key key) {
    return table.size() == Count && keyed_by_row(table, key);
}

// No two rows give the same field: a cache code copied with its neighbour's row stops the build.
template <typename Table, typename Field = std::identity> constexpr bool distinct(const Table& table, Field field = {}) {
    for (std::size_t i = 0; i < std::size(table); i++)
        for (std::size_t j = i + 1; j < std::size(table); j++)
            if (std::invoke(field, table[i]) == std::invoke(field, table[j])) return false;
    return true;
}

// A rule's fraction as the tables' texts show it: whole percent, rounded half
// away from zero, so a text can take its figure from the rule's own constant.
constexpr int32_t percent(float fraction) {
    const float shown = fraction * 100;
    return static_cast<int32_t>(shown < 0 ? shown - 0.5f : shown + 0.5f);
}

} // namespace data
