// A short constant list written inline in a table row (a biome's spawn pool,
// a setting's option names), so the row still reads like its source.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace data {

template <typename T, std::size_t N>
struct FixedList {
    std::array<T, N> items{}; // the entries, then unused slots
    std::size_t count = 0;    // entries in use, at most N

    // A list longer than N fails to compile in a constexpr table.
    constexpr FixedList(std::initializer_list<T> list) {
        for (const T& item : list) items[count++] = item;
    }

    constexpr std::size_t size() const { return count; }
    constexpr const T& operator[](std::size_t i) const { return items[i]; }
    constexpr const T* begin() const { return items.data(); }
    constexpr const T* end() const { return items.data() + count; }
};

} // namespace data
