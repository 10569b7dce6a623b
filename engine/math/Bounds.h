#pragma once
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"

// An axis-aligned box from its centre and half size.
struct Bounds {
    Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 extents{0.0f, 0.0f, 0.0f};

    Bounds() = default;
    Bounds(Vector3 inCenter, Vector3 size);

    [[nodiscard]] Vector3 Size() const { return extents * 2.0f; }
    [[nodiscard]] Vector3 Min() const { return center - extents; }
    [[nodiscard]] Vector3 Max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);

    void Encapsulate(Vector3 point);  // grows to hold the point
    void Encapsulate(const Bounds& other);
    [[nodiscard]] bool Contains(Vector3 point) const;  // faces included
    [[nodiscard]] bool IntersectRay(const Ray& ray) const;
    // `distance` is the ray parameter where it enters the box, 0 when the origin is inside.
    [[nodiscard]] bool IntersectRay(const Ray& ray, float& distance) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};
