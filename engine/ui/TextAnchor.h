#pragma once

// Where content sits inside a rectangle (text, layout groups).
enum class ETextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 from the left edge.
[[nodiscard]] inline float HorizontalAlignment(ETextAnchor anchor)
{
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}

// 0, 0.5 or 1 from the top edge.
[[nodiscard]] inline float VerticalAlignmentFromTop(ETextAnchor anchor)
{
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}
