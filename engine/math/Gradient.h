#pragma once
#include "engine/math/Color.h"

#include <vector>

struct GradientColorKey {
    Color color;  // its alpha is not used: alpha has keys of its own
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

// A colour over [0, 1] from colour keys and alpha keys, each blended linearly between neighbouring
// keys and held beyond the end keys. Without keys a gradient is opaque white.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);  // sorted here
    [[nodiscard]] Color Evaluate(float time) const;
    [[nodiscard]] const std::vector<GradientColorKey>& ColorKeys() const { return m_colorKeys; }
    [[nodiscard]] const std::vector<GradientAlphaKey>& AlphaKeys() const { return m_alphaKeys; }

private:
    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
};
