#pragma once
#include "engine/render/detail/MathStandIn.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

inline std::uint8_t ToByte(float channel)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}

inline Color32 ToColor32(const Color& color)
{
    return Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

inline Color ToColor(const Color32& color)
{
    return Color(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
}

inline glm::vec4 ToVec4(const Color& color) { return glm::vec4(color.r, color.g, color.b, color.a); }

}  // namespace engine::detail
