/*
 * Describes a plane by unit normal and offset, and measures points and rays against it through
 * GetDistanceToPoint.
 */
#include "engine/math/Plane.h"

#include "engine/math/Math.h"
#include "engine/math/Vec3.h"

Plane::Plane(Vector3 inNormal, float inDistance)
    : normal(Vec3::Normalized(inNormal)), distance(inDistance)
{
}

// The offset reads the normalised member, which is set first because it is declared first.
Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal(Vec3::Normalized(inNormal)), distance(-Vec3::Dot(normal, inPoint))
{
}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vec3::Cross(b - a, c - a), a) {}

float Plane::GetDistanceToPoint(Vector3 point) const
{
    return Vec3::Dot(normal, point) + distance;
}

Vector3 Plane::ClosestPoint(Vector3 point) const
{
    return point - normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const
{
    const float along = Vec3::Dot(ray.direction, normal);
    if (Math::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // An origin 4 above the plane with along = -2 crosses at 2; an origin on the plane gives 0 and
    // returns false.
    enter = -GetDistanceToPoint(ray.origin) / along;
    return enter > 0.0f;
}
