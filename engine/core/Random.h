#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>

// The engine's one random generator, seeded once (from --seed) so that a headless run repeats
// exactly. It is xoshiro256** seeded through splitmix64, and every draw below is integer maths
// done here (no standard distributions), so a seed gives the same numbers on every platform and
// standard library. Game code never makes a generator of its own.
class Random {
public:
    static void InitState(std::uint64_t seed);

    // [a, b); a == b gives a; b < a gives (b, a].
    [[nodiscard]] static int Range(int a, int b);
    // [a, b], both ends included, in either order.
    [[nodiscard]] static float Range(float a, float b);
    // [0, 1).
    [[nodiscard]] static float Value();

    // Fisher-Yates: every order is equally likely.
    template<std::ranges::random_access_range Items>
    static void Shuffle(Items&& items)
    {
        const auto first = std::ranges::begin(items);
        const auto count = static_cast<std::uint64_t>(std::ranges::distance(items));
        for (std::uint64_t i = count; i > 1; --i) {
            const std::uint64_t j = Below(i);
            std::ranges::iter_swap(first + static_cast<std::ptrdiff_t>(i - 1), first + static_cast<std::ptrdiff_t>(j));
        }
    }

private:
    static std::uint64_t Next();
    static std::uint64_t Below(std::uint64_t bound);  // uniform in [0, bound), bound > 0
};
