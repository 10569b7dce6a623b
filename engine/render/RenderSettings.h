#pragma once
#include "engine/math/Color.h"

// Scene-wide lighting: the ambient colour added to every lit surface.
class RenderSettings {
public:
    [[nodiscard]] static Color GetAmbientLight();
    static void SetAmbientLight(const Color& color);
};
