#pragma once
// Helpers that every puzzle generator shares. Internal to the generators.

#include <algorithm>
#include <array>
#include <ranges>
#include <vector>

#include "domain/puzzles/seeded_random.h"

namespace snoopwick {

// n distinct elements of `list` in random order (all of them, shuffled, when the list is shorter):
// a shuffled copy cut to n. The list itself is never changed.
template <std::ranges::random_access_range List>
std::vector<std::ranges::range_value_t<List>> _pick(const List& list, int n, SeededRandom& random) {
    std::vector<std::ranges::range_value_t<List>> copy(std::ranges::begin(list),
                                                       std::ranges::end(list));
    random.shuffle(copy);
    const auto keep = static_cast<std::size_t>(std::max(n, 0));
    if (keep < copy.size())
        copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(keep), copy.end());
    return copy;
}

// `count` distinct integers below `bound`, in the order first drawn: nextInt(bound) is drawn until
// enough different values have come, so a repeat simply costs another draw. Needs count <= bound.
inline std::vector<int> drawDistinct(int count, int bound, SeededRandom& random) {
    std::vector<int> values;
    while (static_cast<int>(values.size()) < count) {
        const int value = random.nextInt(bound);
        if (std::ranges::find(values, value) == values.end()) values.push_back(value);
    }
    return values;
}

// The entry of a size table for a difficulty from 1 to 5. Generators take an already clamped
// difficulty; one outside the range throws std::out_of_range instead of reading past the table.
template <typename T>
const T& forDifficulty(const std::array<T, 5>& table, int difficulty) {
    return table.at(static_cast<std::size_t>(difficulty - 1));
}

}  // namespace snoopwick
