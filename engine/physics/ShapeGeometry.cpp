/*
 * Computes contacts, ray hits and bounds for boxes, spheres and capsules. Spheres and capsules are
 * both treated as a segment with a radius, so ContactBetween needs only three solvers: segment
 * against segment, segment against box, and box against box. Contact normals point from the second
 * shape to the first, and moving the first along the normal by the depth separates them.
 * RaycastShape picks one routine per shape; they share the rule that a ray starting inside a shape
 * does not hit it. Nothing here keeps state between calls.
 */
#include "engine/physics/ShapeGeometry.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

// Also compared with squared lengths, where it stands for a length of 0.001.
constexpr float Epsilon = 1e-6f;
constexpr int SegmentSearchSteps = 40;  // ternary steps: (2/3)^40 of the segment, far below a millimetre

// A sphere (a == b) or a capsule: the points within `radius` of a segment.
struct RoundedSegment {
    Vector3 a{0.f};
    Vector3 b{0.f};
    float radius = 0.f;
};

// Returns nothing for a box, which is how ContactBetween tells which solver to use.
std::optional<RoundedSegment> AsRoundedSegment(const Shape& shape)
{
    if (const auto* sphere = std::get_if<SphereShape>(&shape))
        return RoundedSegment{sphere->center, sphere->center, sphere->radius};
    if (const auto* capsule = std::get_if<CapsuleShape>(&shape))
        return RoundedSegment{capsule->a, capsule->b, capsule->radius};
    return std::nullopt;
}

Vector3 ClosestPointOnSegment(const Vector3& point, const Vector3& a, const Vector3& b)
{
    const Vector3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    if (lengthSquared <= Epsilon)
        return a;
    // Clamping the projection keeps the result between the ends: on a segment from x = 0 to x = 4,
    // a point at x = 6 projects to 1.5, is clamped to 1 and gives the end at x = 4.
    return a + ab * std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.f, 1.f);
}

// The closest pair of points between segments p1-q1 and p2-q2.
std::pair<Vector3, Vector3> ClosestPointsOfSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                                                        const Vector3& q2)
{
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    // Segments shorter than the threshold are treated as points, which keeps the divisions by a
    // and e below away from zero.
    if (a <= Epsilon && e <= Epsilon)
        return {p1, p2};
    float s = 0.f;
    float t = 0.f;
    if (a <= Epsilon) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= Epsilon) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            // s is the closest parameter on the first line, found as if the second were endless.
            // For parallel segments the denominator vanishes and many pairs are equally close, so
            // s = 0 is taken and t follows from it.
            s = denominator > Epsilon ? std::clamp((b * f - c * e) / denominator, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            // When t leaves the second segment it is fixed at that end, and s must be solved again
            // for that end point; the earlier s belonged to a point outside the segment.
            if (t < 0.f) {
                t = 0.f;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    return {p1 + d1 * s, p2 + d2 * t};
}

std::optional<ShapeContact> ContactOfRoundedSegments(const RoundedSegment& first, const RoundedSegment& second)
{
    const auto [onFirst, onSecond] = ClosestPointsOfSegments(first.a, first.b, second.a, second.b);
    const Vector3 delta = onFirst - onSecond;
    const float distance = glm::length(delta);
    const float reach = first.radius + second.radius;
    // Surfaces that just touch are no contact, so a reported depth is always above zero.
    if (distance >= reach)
        return std::nullopt;
    // Coincident cores give no direction; up is the one a falling body wants.
    const Vector3 normal = distance > Epsilon ? delta / distance : Vector3(0.f, 1.f, 0.f);
    // The contact point lies on the surface of the second shape. Radii of 0.5 and 1 with cores 1.4
    // apart give a depth of 0.1.
    return ShapeContact{normal, reach - distance, onSecond + normal * second.radius};
}

// Signed distance from a point to a box (negative inside), with the nearest surface point and the
// outward normal there.
struct BoxPointQuery {
    float signedDistance = 0.f;
    Vector3 surfacePoint{0.f};
    Vector3 normal{0.f, 1.f, 0.f};
};

BoxPointQuery QueryBox(const BoxShape& box, const Vector3& point)
{
    // Works in the box's own frame, where the faces are aligned with the axes and clamping to the
    // half extents gives the nearest point of the box.
    const Vector3 local = Quat::Inverse(box.rotation) * (point - box.center);
    const Vector3 h = box.halfExtents;
    const Vector3 clamped = glm::clamp(local, -h, h);
    const Vector3 outside = local - clamped;
    const float outsideDistance = glm::length(outside);
    if (outsideDistance > Epsilon) {
        return BoxPointQuery{outsideDistance, box.center + box.rotation * clamped,
                             box.rotation * (outside / outsideDistance)};
    }
    // Inside (or on the surface): leave through the nearest face.
    const Vector3 gap = h - glm::abs(local);
    int axis = 0;
    for (int i = 1; i < 3; ++i) {
        if (gap[i] < gap[axis])
            axis = i;
    }
    Vector3 faceNormal(0.f);
    // A point exactly in the middle of the axis leaves by the positive face, so the normal is
    // never zero.
    faceNormal[axis] = local[axis] < 0.f ? -1.f : 1.f;
    Vector3 surface = local;
    surface[axis] = faceNormal[axis] * h[axis];
    return BoxPointQuery{-gap[axis], box.center + box.rotation * surface, box.rotation * faceNormal};
}

// The point of segment a-b that lies deepest in (or nearest to) the box. The signed distance to a
// convex shape is convex along a line, so a ternary search finds it deterministically.
Vector3 DeepestPointOnSegment(const BoxShape& box, const Vector3& a, const Vector3& b)
{
    if (glm::distance(a, b) <= Epsilon)
        return a;
    float low = 0.f;
    float high = 1.f;
    for (int i = 0; i < SegmentSearchSteps; ++i) {
        const float third = (high - low) / 3.f;
        const float m1 = low + third;
        const float m2 = high - third;
        // The minimum cannot lie in the third beyond the worse of the two samples, so that third
        // is dropped.
        if (QueryBox(box, glm::mix(a, b, m1)).signedDistance < QueryBox(box, glm::mix(a, b, m2)).signedDistance)
            high = m2;
        else
            low = m1;
    }
    return glm::mix(a, b, 0.5f * (low + high));
}

// The normal leads from the box to the rounded shape. With radius 0.5, a core 0.45 outside the box
// gives a depth of 0.05, and one 0.1 inside gives 0.6.
std::optional<ShapeContact> ContactOfRoundedSegmentAndBox(const RoundedSegment& first, const BoxShape& box)
{
    const BoxPointQuery query = QueryBox(box, DeepestPointOnSegment(box, first.a, first.b));
    if (query.signedDistance >= first.radius)
        return std::nullopt;
    return ShapeContact{query.normal, first.radius - query.signedDistance, query.surfacePoint};
}

std::array<Vector3, 3> BoxAxes(const BoxShape& box)
{
    const glm::mat3 m = glm::mat3_cast(box.rotation);
    return {m[0], m[1], m[2]};
}

// Half the length of the box's shadow on a unit direction. A cube with half extents of 0.5, turned
// 45 degrees about z, gives about 0.707 along x. The axes are passed in so that they are not
// rebuilt for each candidate.
float ProjectedRadius(const BoxShape& box, const std::array<Vector3, 3>& axes, const Vector3& direction)
{
    float radius = 0.f;
    for (int i = 0; i < 3; ++i)
        radius += std::abs(glm::dot(axes[i], direction)) * box.halfExtents[i];
    return radius;
}

std::array<Vector3, 8> Corners(const BoxShape& box)
{
    std::array<Vector3, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the signs of x, y and z; i = 5 gives (+, -, +).
        const Vector3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
        corners[i] = box.center + box.rotation * (sign * box.halfExtents);
    }
    return corners;
}

// Separating-axis test over the 15 axes of two boxes; the axis of least overlap is the contact normal.
// Edge axes must beat the best face axis clearly, so a box resting on a face does not jitter between them.
std::optional<ShapeContact> ContactOfBoxes(const BoxShape& first, const BoxShape& second)
{
    const auto firstAxes = BoxAxes(first);
    const auto secondAxes = BoxAxes(second);
    std::array<Vector3, 15> candidates{};
    for (int i = 0; i < 3; ++i) {
        // Slots 0 to 5 hold the face axes and 6 to 14 the edge cross products. The ranking below
        // relies on this split.
        candidates[i] = firstAxes[i];
        candidates[3 + i] = secondAxes[i];
        for (int j = 0; j < 3; ++j)
            candidates[6 + 3 * i + j] = glm::cross(firstAxes[i], secondAxes[j]);
    }
    const Vector3 between = first.center - second.center;
    float bestDepth = std::numeric_limits<float>::infinity();
    Vector3 bestAxis(0.f, 1.f, 0.f);
    for (int i = 0; i < 15; ++i) {
        const float length = glm::length(candidates[i]);
        if (length < 1e-4f)
            continue;  // parallel edges: the face axes already cover this direction
        const Vector3 axis = candidates[i] / length;
        const float overlap = ProjectedRadius(first, firstAxes, axis) + ProjectedRadius(second, secondAxes, axis) -
                              std::abs(glm::dot(between, axis));
        // One axis with a gap proves the boxes apart, so the remaining axes need no test.
        if (overlap <= 0.f)
            return std::nullopt;
        // A face overlap of 0.100 beats an edge overlap of 0.098, because the edge is ranked as
        // 0.1029.
        const float rank = i < 6 ? overlap : overlap * 1.05f;
        if (rank < bestDepth) {
            bestDepth = rank;
            // Turned to point from the second box to the first, as the contact normal must.
            bestAxis = glm::dot(between, axis) < 0.f ? -axis : axis;
        }
    }
    // Measured again because bestDepth may hold the enlarged rank of an edge axis instead of the
    // true overlap.
    const float depth = ProjectedRadius(first, firstAxes, bestAxis) + ProjectedRadius(second, secondAxes, bestAxis) -
                        std::abs(glm::dot(between, bestAxis));
    // The contact point: the middle of the first box's corners that lie deepest against the normal.
    const auto corners = Corners(first);
    float deepest = std::numeric_limits<float>::infinity();
    for (const Vector3& corner : corners)
        deepest = std::min(deepest, glm::dot(corner, bestAxis));
    // Allows for rounding and a slight tilt, in proportion to the box size. For a box lying flat
    // all four lower corners then count, and their average is the middle of the face, not one
    // corner.
    const float tolerance = 1e-3f * glm::length(first.halfExtents) + Epsilon;
    Vector3 sum(0.f);
    int count = 0;
    for (const Vector3& corner : corners) {
        if (glm::dot(corner, bestAxis) <= deepest + tolerance) {
            sum += corner;
            ++count;
        }
    }
    return ShapeContact{bestAxis, depth, sum / static_cast<float>(count)};
}

ShapeContact Reversed(const ShapeContact& contact)
{
    return ShapeContact{-contact.normal, contact.depth, contact.point};
}

// Solves the quadratic for a unit direction, whose leading coefficient is 1 and is therefore left
// out. From (0, 0, -5) along +z at a sphere of radius 1 in the origin: b = -5, c = 24, the
// discriminant is 1 and t = 4.
std::optional<ShapeHit> RaycastSphere(const Vector3& center, float radius, const Vector3& origin,
                                      const Vector3& direction, float maxDistance)
{
    const Vector3 m = origin - center;
    const float c = glm::dot(m, m) - radius * radius;
    if (c < 0.f)
        return std::nullopt;  // inside
    const float b = glm::dot(m, direction);
    if (b > 0.f)
        return std::nullopt;  // outside and pointing away
    const float discriminant = b * b - c;
    if (discriminant < 0.f)
        return std::nullopt;
    // The smaller root is the entry point; max removes a tiny negative value when the origin lies
    // on the surface.
    const float t = std::max(0.f, -b - std::sqrt(discriminant));
    if (t > maxDistance)
        return std::nullopt;
    const Vector3 point = origin + direction * t;
    // A sphere of almost no radius cannot give a normal by division, so the one facing the ray is
    // used.
    const Vector3 normal = radius > Epsilon ? (point - center) / radius : -direction;
    return ShapeHit{t, point, normal};
}

void KeepNearer(std::optional<ShapeHit>& best, const std::optional<ShapeHit>& candidate)
{
    if (candidate && (!best || candidate->distance < best->distance))
        best = candidate;
}

std::optional<ShapeHit> RaycastCapsule(const CapsuleShape& capsule, const Vector3& origin, const Vector3& direction,
                                       float maxDistance)
{
    // Tested for the whole capsule first. Each end sphere knows only its own inside, so a ray
    // starting between the ends would otherwise hit a cap from within.
    if (glm::distance(origin, ClosestPointOnSegment(origin, capsule.a, capsule.b)) < capsule.radius)
        return std::nullopt;  // inside
    std::optional<ShapeHit> best = RaycastSphere(capsule.a, capsule.radius, origin, direction, maxDistance);
    KeepNearer(best, RaycastSphere(capsule.b, capsule.radius, origin, direction, maxDistance));
    const Vector3 axis = capsule.b - capsule.a;
    const float length = glm::length(axis);
    if (length <= Epsilon)
        return best;
    // The side wall: an infinite cylinder about the axis, kept where the hit lies between the ends.
    const Vector3 unitAxis = axis / length;
    const Vector3 m = origin - capsule.a;
    // Removing the parts along the axis reduces the wall to a circle test. The shortened direction
    // is no longer a unit vector, so a stays in the quadratic, and t is still the distance along
    // the original ray.
    const Vector3 directionAcross = direction - glm::dot(direction, unitAxis) * unitAxis;
    const Vector3 offsetAcross = m - glm::dot(m, unitAxis) * unitAxis;
    const float a = glm::dot(directionAcross, directionAcross);
    if (a <= Epsilon)
        return best;  // parallel to the axis: only the caps can be hit
    const float b = glm::dot(offsetAcross, directionAcross);
    const float c = glm::dot(offsetAcross, offsetAcross) - capsule.radius * capsule.radius;
    const float discriminant = b * b - a * c;
    if (discriminant < 0.f)
        return best;
    const float t = (-b - std::sqrt(discriminant)) / a;
    if (t < 0.f || t > maxDistance)
        return best;
    const Vector3 point = origin + direction * t;
    const float along = glm::dot(point - capsule.a, unitAxis);
    // Beyond either end the endless cylinder is not part of the capsule, and only the caps found
    // above count.
    if (along < 0.f || along > length)
        return best;
    KeepNearer(best, ShapeHit{t, point, glm::normalize(point - (capsule.a + unitAxis * along))});
    return best;
}

// Slab test in the box's own frame.
std::optional<ShapeHit> RaycastBox(const BoxShape& box, const Vector3& origin, const Vector3& direction,
                                   float maxDistance)
{
    const Quaternion toLocal = Quat::Inverse(box.rotation);
    const Vector3 o = toLocal * (origin - box.center);
    const Vector3 d = toLocal * direction;
    const Vector3 h = box.halfExtents;
    if (glm::all(glm::lessThan(glm::abs(o), h)))
        return std::nullopt;  // inside
    float entry = -std::numeric_limits<float>::infinity();
    // Starting the exit at maxDistance makes the final entry > exit test also reject a box that is
    // too far away.
    float exit = maxDistance;
    int entryAxis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < Epsilon) {
            if (std::abs(o[i]) > h[i])
                return std::nullopt;  // parallel to this slab and outside it
            continue;
        }
        float near = (-h[i] - o[i]) / d[i];
        float far = (h[i] - o[i]) / d[i];
        if (near > far)
            std::swap(near, far);
        // The ray is in the box only once it has entered every slab, so the latest entry counts
        // and its axis names the face hit. For half extents of 0.5, a ray from x = -3 along +x
        // enters at 2.5 and leaves at 3.5.
        if (near > entry) {
            entry = near;
            entryAxis = i;
        }
        exit = std::min(exit, far);
    }
    // A negative entry means the origin lies on the surface, heading out.
    if (entryAxis < 0 || entry < 0.f || entry > exit)
        return std::nullopt;
    Vector3 normal(0.f);
    // The face hit looks against the ray, so the normal takes the opposite sign of the direction
    // on that axis.
    normal[entryAxis] = d[entryAxis] > 0.f ? -1.f : 1.f;
    return ShapeHit{entry, origin + direction * entry, box.rotation * normal};
}

}  // namespace

// The direction must have unit length, since the sphere solver relies on it and distances are
// measured in it. The last line assumes a capsule: std::get throws for another alternative, so a
// new shape needs its own branch here.
std::optional<ShapeHit> RaycastShape(const Shape& shape, const Vector3& origin, const Vector3& unitDirection,
                                     float maxDistance)
{
    if (const auto* box = std::get_if<BoxShape>(&shape))
        return RaycastBox(*box, origin, unitDirection, maxDistance);
    if (const auto* sphere = std::get_if<SphereShape>(&shape))
        return RaycastSphere(sphere->center, sphere->radius, origin, unitDirection, maxDistance);
    return RaycastCapsule(std::get<CapsuleShape>(shape), origin, unitDirection, maxDistance);
}

std::optional<ShapeContact> ContactBetween(const Shape& first, const Shape& second)
{
    const auto firstRounded = AsRoundedSegment(first);
    const auto secondRounded = AsRoundedSegment(second);
    if (firstRounded && secondRounded)
        return ContactOfRoundedSegments(*firstRounded, *secondRounded);
    if (firstRounded)
        return ContactOfRoundedSegmentAndBox(*firstRounded, std::get<BoxShape>(second));
    if (secondRounded) {
        // The solver takes the rounded shape first, so the arguments are swapped and the normal is
        // turned back to lead from second to first. Depth and point stay the same.
        const auto contact = ContactOfRoundedSegmentAndBox(*secondRounded, std::get<BoxShape>(first));
        return contact ? std::optional<ShapeContact>(Reversed(*contact)) : std::nullopt;
    }
    return ContactOfBoxes(std::get<BoxShape>(first), std::get<BoxShape>(second));
}

Bounds BoundsOf(const Shape& shape)
{
    Bounds bounds;
    // The extent on each world axis sums the absolute shares of the three box axes, so the bounds
    // still enclose a rotated box.
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        const auto axes = BoxAxes(*box);
        Vector3 extent(0.f);
        for (int i = 0; i < 3; ++i)
            extent += glm::abs(axes[i]) * box->halfExtents[i];
        bounds.SetMinMax(box->center - extent, box->center + extent);
        return bounds;
    }
    const RoundedSegment rounded = *AsRoundedSegment(shape);
    const Vector3 radius(rounded.radius);
    bounds.SetMinMax(glm::min(rounded.a, rounded.b) - radius, glm::max(rounded.a, rounded.b) + radius);
    return bounds;
}

}  // namespace engine::detail
