#pragma once
#include "engine/core/Random.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Nuvo::Core::ListUtil {

// count copies of value; none for a count of 0 or less.
template<class T>
std::vector<T> Create(int count, const T& value)
{
    return count > 0 ? std::vector<T>(static_cast<std::size_t>(count), value) : std::vector<T>();
}

// Lists and arrays are both vectors here; kept under its own name for callers that ask for an array.
template<class T>
std::vector<T> CreateArray(int count, const T& value)
{
    return Create(count, value);
}

// An element drawn uniformly with the engine's random generator; none for an empty list.
template<class T>
std::optional<T> GetRandomItem(const std::vector<T>& list)
{
    if (list.empty()) {
        return std::nullopt;
    }
    return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace Nuvo::Core::ListUtil
