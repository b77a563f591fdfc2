// A recording log that a long game cannot grow without bound: once it passes the limit, the
// older half goes (keeping what has not been taken yet whenever it fits).
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

/// Most entries a recording history keeps.
inline constexpr std::size_t kHistoryLimit = 8192;

/// Drops the oldest entries once `history` passes kHistoryLimit; `taken` (the start of the untaken part) moves with them.
template <class T>
void trimHistory(std::vector<T>& history, std::size_t& taken) {
    if (history.size() <= kHistoryLimit) return;
    const std::size_t drop = history.size() - kHistoryLimit / 2;
    history.erase(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(drop));
    taken = taken > drop ? taken - drop : 0;
}

}  // namespace engine
