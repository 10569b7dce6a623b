#pragma once
#include <cstddef>
#include <iterator>
#include <vector>

// Appends to a record of what happened (calls, sounds, scene loads) that keeps at least the newest
// `kept` entries: once it holds twice as many, the older half goes. A session of thousands of levels
// then keeps its memory flat, and an append costs the same on average.
template<class T>
void AppendRecent(std::vector<T>& entries, T entry, std::size_t kept)
{
    if (entries.size() >= 2 * kept) {
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(kept));
    }
    entries.push_back(std::move(entry));
}
