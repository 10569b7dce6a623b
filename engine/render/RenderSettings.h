#pragma once
#include "engine/render/detail/MathStandIn.h"

// Scene-wide lighting: the ambient colour added to every lit surface.
class RenderSettings {
public:
    [[nodiscard]] static Color GetAmbientLight();
    static void SetAmbientLight(const Color& color);
};
