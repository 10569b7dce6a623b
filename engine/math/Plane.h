#pragma once
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"

// The points p with Dot(normal, p) + distance == 0; the normal is unit length (zero when the plane
// was built from degenerate input).
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(Vector3 inNormal, float inDistance);
    Plane(Vector3 inNormal, Vector3 inPoint);
    // Through three points; the normal is Cross(b - a, c - a), normalised.
    Plane(Vector3 a, Vector3 b, Vector3 c);

    [[nodiscard]] float GetDistanceToPoint(Vector3 point) const;  // signed: positive on the normal's side
    [[nodiscard]] Vector3 ClosestPoint(Vector3 point) const;
    // True when the ray meets the plane ahead of its origin; `enter` is the ray parameter of the
    // crossing: 0 when the ray is parallel, negative when the plane lies behind the origin.
    [[nodiscard]] bool Raycast(const Ray& ray, float& enter) const;
};
