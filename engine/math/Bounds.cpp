/*
 * Keeps a box as centre and half size, but does its growing and testing on the corners from Min
 * and Max. SetMinMax turns corners back into the stored form, and both Encapsulate overloads end
 * there. The ray test narrows one parameter interval axis by axis.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <limits>

#include <glm/common.hpp>

Bounds::Bounds(Vector3 inCenter, Vector3 size) : center(inCenter), extents(size * 0.5f) {}

void Bounds::SetMinMax(Vector3 min, Vector3 max)
{
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(Vector3 point)
{
    // The old box always takes part, so growing a default box keeps the origin inside it.
    SetMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(Vector3 point) const
{
    const Vector3 min = Min();
    const Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

bool Bounds::IntersectRay(const Ray& ray) const
{
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const
{
    // Slabs: the ray is inside the box between the largest entry and the smallest exit of the axes.
    distance = 0.0f;
    const Vector3 min = Min();
    const Vector3 max = Max();
    // Starting at 0 leaves out everything behind the origin: a box there has a negative exit, so
    // enter > exit rejects it.
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        // A ray parallel to these faces never crosses them, and dividing could give 0 / 0 for an
        // origin lying on a face.
        if (direction == 0.0f) {
            if (origin < min[axis] || origin > max[axis]) {
                return false;
            }
            continue;
        }
        float t0 = (min[axis] - origin) / direction;
        float t1 = (max[axis] - origin) / direction;
        // A negative direction meets the max face first: origin 5, direction -1 and slab 0 to 2
        // give 5 and 3, swapped to 3 and 5.
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) {
            return false;
        }
    }
    distance = enter;
    return true;
}
