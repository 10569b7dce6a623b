#pragma once
#include "engine/math/MathTypes.h"

#include <ostream>

class Camera;
class RectTransform;
class Texture2D;
class Transform;

// A rectangle of screen pixels (bottom-left origin) that the screenshot tests compare.
struct ScreenBox {
    Vector2 min{1e9f};
    Vector2 max{-1e9f};

    void Add(Vector2 p);
    [[nodiscard]] bool Overlaps(const ScreenBox& other) const;
};

std::ostream& operator<<(std::ostream& out, const ScreenBox& box);

// Where a dancer's skeleton shows on the screen, with a margin for her body around the bones.
[[nodiscard]] ScreenBox DancerOnScreen(Transform& dancer, const Camera& camera);
// Where an interface element lies on the screen.
[[nodiscard]] ScreenBox RectOnScreen(const RectTransform& rect);
// The pixels that differ between two pictures of the same size, counted inside `inside` or, with
// `countInside` false, outside it.
[[nodiscard]] int ChangedPixels(const Texture2D& a, const Texture2D& b, const ScreenBox& inside, bool countInside);
