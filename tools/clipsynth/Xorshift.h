#pragma once
#include <cstdint>

// A tiny seeded generator: the clips must come out the same on every build.
class Xorshift {
public:
    explicit Xorshift(std::uint32_t seed) : m_state(seed == 0 ? 0x9E3779B9u : seed) {}

    std::uint32_t Next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }

    // Uniform in [0, count).
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint32_t>(count)); }

    // Uniform in [-1, 1].
    float Signed() { return static_cast<float>(Next()) / 2147483647.5f - 1.f; }

private:
    std::uint32_t m_state;
};
