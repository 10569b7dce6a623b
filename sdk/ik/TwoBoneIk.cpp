#include "sdk/ik/TwoBoneIk.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr float MinLength = 1e-5f;          // shorter vectors have no usable direction
constexpr float StraightTolerance = 1e-3f;  // mid-joint offset, relative to the upper bone, below which a chain is straight
constexpr float AntiParallelCosine = -1.f + 1e-6f;

glm::vec3 Normalized(const glm::vec3& v)
{
    const float length = glm::length(v);
    return length < MinLength ? glm::vec3(0.f) : v / length;
}

bool IsZero(const glm::vec3& v) { return v == glm::vec3(0.f); }

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsFinite(const glm::quat& q) { return std::isfinite(q.w) && IsFinite(glm::vec3(q.x, q.y, q.z)); }

glm::vec3 PerpendicularPart(const glm::vec3& v, const glm::vec3& unitAxis)
{
    return v - glm::dot(v, unitAxis) * unitAxis;
}

glm::vec3 AnyPerpendicular(const glm::vec3& unit)
{
    const glm::vec3 other = std::abs(unit.x) < 0.9f ? glm::vec3(1.f, 0.f, 0.f) : glm::vec3(0.f, 1.f, 0.f);
    return glm::normalize(glm::cross(unit, other));
}

// Shortest-arc rotation taking `from` onto `to`. Opposite directions turn half a circle about
// `fallbackAxis` (made perpendicular to `from`), so the choice of plane is the caller's, not chance.
glm::quat FromTo(const glm::vec3& from, const glm::vec3& to, const glm::vec3& fallbackAxis)
{
    const glm::vec3 f = Normalized(from);
    const glm::vec3 t = Normalized(to);
    if (IsZero(f) || IsZero(t))
        return glm::quat(1.f, 0.f, 0.f, 0.f);
    const float cosine = glm::dot(f, t);
    if (cosine < AntiParallelCosine) {
        glm::vec3 axis = Normalized(PerpendicularPart(fallbackAxis, f));
        if (IsZero(axis))
            axis = AnyPerpendicular(f);
        return glm::angleAxis(glm::pi<float>(), axis);
    }
    // The half-way form stays exact for nearly parallel vectors, where an acos would not.
    return glm::normalize(glm::quat(1.f + cosine, glm::cross(f, t)));
}

glm::quat Nlerp(const glm::quat& a, glm::quat b, float t)
{
    t = std::clamp(t, 0.f, 1.f);
    if (glm::dot(a, b) < 0.f)
        b = -b;
    return glm::normalize(a * (1.f - t) + b * t);
}

// The side the mid joint should bend to for a chain that will point along `goalAxis`: the pose's own
// bend side (or the hint when the pose is straight), turned with the shortest rotation of the
// chain's axis onto the goal axis. Turning the whole bend plane keeps a knee in front when the foot
// is lifted forward, where a pole at the old knee position would fold it backwards.
glm::vec3 BendSideTowards(const TwoBoneChain& pose, const glm::vec3& goalAxis, const glm::vec3& bendHint)
{
    glm::vec3 axis = Normalized(pose.end.position - pose.upper.position);
    if (IsZero(axis))  // folded onto itself: the upper bone gives the direction
        axis = Normalized(pose.lower.position - pose.upper.position);
    glm::vec3 side = TwoBoneIk::BendDirection(pose).value_or(Normalized(PerpendicularPart(bendHint, axis)));
    if (IsZero(side))
        side = AnyPerpendicular(axis);
    const glm::quat turn = FromTo(axis, goalAxis, glm::cross(axis, side));
    const glm::vec3 turned = Normalized(PerpendicularPart(turn * side, goalAxis));
    return IsZero(turned) ? AnyPerpendicular(goalAxis) : turned;
}

struct LimbRotations {
    glm::quat upper;
    glm::quat lower;
};

// World rotations of the upper and lower bones that put the end on the goal, or as near to it as
// the limb reaches. None when the limb cannot be bent meaningfully (a bone of no length, a goal at
// the root).
std::optional<LimbRotations> SolveFully(const TwoBoneChain& pose, const glm::vec3& target, const glm::vec3& bendHint)
{
    const glm::vec3 a = pose.upper.position;
    const glm::vec3 b = pose.lower.position;
    const glm::vec3 c = pose.end.position;
    const float upperLength = glm::length(b - a);
    const float lowerLength = glm::length(c - b);
    if (std::min(upperLength, lowerLength) <= TwoBoneIk::ReachMargin)
        return std::nullopt;
    const glm::vec3 toGoal = target - a;
    const float distance = glm::length(toGoal);
    if (!std::isfinite(distance) || distance < MinLength)
        return std::nullopt;

    const glm::vec3 axis = toGoal / distance;
    const float reach = std::clamp(distance, std::abs(upperLength - lowerLength) + TwoBoneIk::ReachMargin,
                                   upperLength + lowerLength - TwoBoneIk::ReachMargin);
    const float cosine = std::clamp(
        (upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2.f * upperLength * reach), -1.f, 1.f);
    const float sine = std::sqrt(std::max(0.f, 1.f - cosine * cosine));
    const glm::vec3 side = BendSideTowards(pose, axis, bendHint);
    const glm::vec3 planeNormal = glm::cross(axis, side);

    const glm::vec3 mid = a + upperLength * (cosine * axis + sine * side);
    const glm::vec3 end = a + reach * axis;
    const glm::quat upperTurn = FromTo(b - a, mid - a, planeNormal);
    const glm::vec3 endAfterUpper = a + upperTurn * (c - a);
    const glm::quat lowerTurn = FromTo(endAfterUpper - mid, end - mid, planeNormal);
    return LimbRotations{upperTurn * pose.upper.rotation, lowerTurn * upperTurn * pose.lower.rotation};
}

// The pose moved `weight` of the way to the solved rotations. The lower bone blends in its parent's
// frame so that weight 0 is the pose exactly; positions follow by forward kinematics and the end
// bone keeps its local rotation.
TwoBoneChain Blend(const TwoBoneChain& pose, const LimbRotations& solved, float weight)
{
    const glm::quat upper = Nlerp(pose.upper.rotation, solved.upper, weight);
    const glm::quat lowerLocal = glm::inverse(pose.upper.rotation) * pose.lower.rotation;
    const glm::quat solvedLowerLocal = glm::inverse(solved.upper) * solved.lower;
    const glm::quat lower = upper * Nlerp(lowerLocal, solvedLowerLocal, weight);

    TwoBoneChain result = pose;
    result.upper.rotation = upper;
    result.lower.position =
        pose.upper.position + upper * glm::inverse(pose.upper.rotation) * (pose.lower.position - pose.upper.position);
    result.lower.rotation = lower;
    const glm::quat lowerDelta = lower * glm::inverse(pose.lower.rotation);
    result.end.position = result.lower.position + lowerDelta * (pose.end.position - pose.lower.position);
    result.end.rotation = lowerDelta * pose.end.rotation;
    return result;
}

}  // namespace

std::optional<glm::vec3> TwoBoneIk::BendDirection(const TwoBoneChain& pose)
{
    const glm::vec3 upperBone = pose.lower.position - pose.upper.position;
    const glm::vec3 axis = Normalized(pose.end.position - pose.upper.position);
    if (IsZero(axis))
        return std::nullopt;
    const glm::vec3 offset = PerpendicularPart(upperBone, axis);
    if (glm::length(offset) <= std::max(MinLength, StraightTolerance * glm::length(upperBone)))
        return std::nullopt;
    return glm::normalize(offset);
}

TwoBoneChain TwoBoneIk::Solve(const TwoBoneChain& pose, const TwoBoneGoal& goal, const glm::vec3& bendHint)
{
    TwoBoneChain result = pose;
    const float positionWeight = std::clamp(goal.positionWeight, 0.f, 1.f);
    if (positionWeight > 0.f) {
        if (const auto solved = SolveFully(pose, goal.position, bendHint))
            result = Blend(pose, *solved, positionWeight);
    }
    const float rotationWeight = std::clamp(goal.rotationWeight, 0.f, 1.f);
    if (rotationWeight > 0.f && IsFinite(goal.rotation))
        result.end.rotation = Nlerp(result.end.rotation, goal.rotation, rotationWeight);
    return result;
}
