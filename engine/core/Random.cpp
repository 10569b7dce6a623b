/*
 * Runs one shared xoshiro256** state from which every draw takes its bits through Next. InitState
 * replaces that state, and the same sequence of calls after it gives the same results. Adding or
 * removing a draw therefore shifts all later ones. The state has no lock, so callers must not draw
 * from several threads at once.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace {

using State = std::array<std::uint64_t, 4>;

constexpr std::uint64_t DefaultSeed = 0;
constexpr int FloatBits = 24;  // a float's mantissa: every value below is exactly representable

constexpr std::uint64_t SplitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr State SeedState(std::uint64_t seed)
{
    State state{};
    for (std::uint64_t& word : state) {
        // Each call advances seed, so the words differ and at most one can be zero. An all-zero
        // state would yield zeros forever.
        word = SplitMix64(seed);
    }
    return state;
}

// k must be 1 to 63, since shifting by 64 is undefined.
constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

State& GeneratorState()
{
    static State state = SeedState(DefaultSeed);
    return state;
}

}  // namespace

void Random::InitState(std::uint64_t seed)
{
    GeneratorState() = SeedState(seed);
}

std::uint64_t Random::Next()
{
    State& s = GeneratorState();
    const std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 45);
    return result;
}

std::uint64_t Random::Below(std::uint64_t bound)
{
    assert(bound > 0);
    // Rejects the lowest (2^64 mod bound) outputs so that every remainder is equally likely.
    const std::uint64_t threshold = (0 - bound) % bound;
    // For bound 6, 2^64 mod 6 is 4: outputs 0 to 3 are redrawn, and the rest divide evenly by 6.
    for (;;) {
        const std::uint64_t r = Next();
        if (r >= threshold) {
            return r % bound;
        }
    }
}

int Random::Range(int a, int b)
{
    // Widened because b - a can overflow an int.
    const auto low = static_cast<std::int64_t>(a);
    const auto high = static_cast<std::int64_t>(b);
    if (low == high) {
        return a;
    }
    if (low < high) {
        return static_cast<int>(low + static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(high - low))));
    }
    // Range(5, 2) draws 0 to 2 and gives 5, 4 or 3.
    return static_cast<int>(low - static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(low - high))));
}

float Random::Range(float a, float b)
{
    constexpr double MaxDraw = static_cast<double>((1ULL << FloatBits) - 1);
    const double t = static_cast<double>(Next() >> (64 - FloatBits)) / MaxDraw;  // [0, 1], both ends
    const auto value = static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - a) * t);
    // Rounding to float could land just past an end.
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

float Random::Value()
{
    return static_cast<float>(Next() >> (64 - FloatBits)) * (1.0f / static_cast<float>(1ULL << FloatBits));
}
