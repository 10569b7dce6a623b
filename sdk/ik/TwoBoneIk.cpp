#include "sdk/ik/TwoBoneIk.h"

#include "engine/math/Vec3.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr float MinLength = 1e-5f;          // shorter vectors have no usable direction (as Vec3::Normalized)
constexpr float StraightTolerance = 1e-3f;  // mid-joint offset, relative to the upper bone, below which a chain is straight
constexpr float AntiParallelCosine = -1.f + 1e-6f;

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsFinite(const Quaternion& q) { return std::isfinite(q.w) && IsFinite(Vector3(q.x, q.y, q.z)); }

Vector3 AnyPerpendicular(const Vector3& unit)
{
    const Vector3 other = std::abs(unit.x) < 0.9f ? Vec3::Right : Vec3::Up;
    return Vec3::Normalized(Vec3::Cross(unit, other));
}

// Shortest-arc rotation taking `from` onto `to`. Opposite directions turn half a circle about
// `fallbackAxis` (made perpendicular to `from`), so the choice of plane is the caller's, not chance.
Quaternion FromTo(const Vector3& from, const Vector3& to, const Vector3& fallbackAxis)
{
    const Vector3 f = Vec3::Normalized(from);
    const Vector3 t = Vec3::Normalized(to);
    if (f == Vec3::Zero || t == Vec3::Zero)
        return Quat::Identity;
    const float cosine = Vec3::Dot(f, t);
    if (cosine < AntiParallelCosine) {
        Vector3 axis = Vec3::Normalized(Vec3::ProjectOnPlane(fallbackAxis, f));
        if (axis == Vec3::Zero)
            axis = AnyPerpendicular(f);
        return Quat::AngleAxis(180.f, axis);
    }
    // The half-way form stays exact for nearly parallel vectors, where an acos would not.
    return glm::normalize(Quaternion(1.f + cosine, Vec3::Cross(f, t)));
}

// The side the mid joint should bend to for a chain that will point along `goalAxis`: the pose's own
// bend side (or the hint when the pose is straight), turned with the shortest rotation of the
// chain's axis onto the goal axis. Turning the whole bend plane keeps a knee in front when the foot
// is lifted forward, where a pole at the old knee position would fold it backwards.
Vector3 BendSideTowards(const TwoBoneChain& pose, const Vector3& goalAxis, const Vector3& bendHint)
{
    Vector3 axis = Vec3::Normalized(pose.end.position - pose.upper.position);
    if (axis == Vec3::Zero)  // folded onto itself: the upper bone gives the direction
        axis = Vec3::Normalized(pose.lower.position - pose.upper.position);
    Vector3 side = TwoBoneIk::BendDirection(pose).value_or(Vec3::Normalized(Vec3::ProjectOnPlane(bendHint, axis)));
    if (side == Vec3::Zero)
        side = AnyPerpendicular(axis);
    const Quaternion turn = FromTo(axis, goalAxis, Vec3::Cross(axis, side));
    const Vector3 turned = Vec3::Normalized(Vec3::ProjectOnPlane(turn * side, goalAxis));
    return turned == Vec3::Zero ? AnyPerpendicular(goalAxis) : turned;
}

struct LimbRotations {
    Quaternion upper;
    Quaternion lower;
};

// World rotations of the upper and lower bones that put the end on the goal, or as near to it as
// the limb reaches. None when the limb cannot be bent meaningfully (a bone of no length, a goal at
// the root).
std::optional<LimbRotations> SolveFully(const TwoBoneChain& pose, const Vector3& target, const Vector3& bendHint)
{
    const Vector3 a = pose.upper.position;
    const Vector3 b = pose.lower.position;
    const Vector3 c = pose.end.position;
    const float upperLength = Vec3::Magnitude(b - a);
    const float lowerLength = Vec3::Magnitude(c - b);
    if (std::min(upperLength, lowerLength) <= TwoBoneIk::ReachMargin)
        return std::nullopt;
    const Vector3 toGoal = target - a;
    const float distance = Vec3::Magnitude(toGoal);
    if (!std::isfinite(distance) || distance < MinLength)
        return std::nullopt;

    const Vector3 axis = toGoal / distance;
    const float reach = std::clamp(distance, std::abs(upperLength - lowerLength) + TwoBoneIk::ReachMargin,
                                   upperLength + lowerLength - TwoBoneIk::ReachMargin);
    const float cosine = std::clamp(
        (upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2.f * upperLength * reach), -1.f, 1.f);
    const float sine = std::sqrt(std::max(0.f, 1.f - cosine * cosine));
    const Vector3 side = BendSideTowards(pose, axis, bendHint);
    const Vector3 planeNormal = Vec3::Cross(axis, side);

    const Vector3 mid = a + upperLength * (cosine * axis + sine * side);
    const Vector3 end = a + reach * axis;
    const Quaternion upperTurn = FromTo(b - a, mid - a, planeNormal);
    const Vector3 endAfterUpper = a + upperTurn * (c - a);
    const Quaternion lowerTurn = FromTo(endAfterUpper - mid, end - mid, planeNormal);
    return LimbRotations{upperTurn * pose.upper.rotation, lowerTurn * upperTurn * pose.lower.rotation};
}

// The pose moved `weight` of the way to the solved rotations. The lower bone blends in its parent's
// frame so that weight 0 is the pose exactly; positions follow by forward kinematics and the end
// bone keeps its local rotation.
TwoBoneChain Blend(const TwoBoneChain& pose, const LimbRotations& solved, float weight)
{
    const Quaternion upper = Quat::Nlerp(pose.upper.rotation, solved.upper, weight);
    const Quaternion lowerLocal = Quat::Inverse(pose.upper.rotation) * pose.lower.rotation;
    const Quaternion solvedLowerLocal = Quat::Inverse(solved.upper) * solved.lower;
    const Quaternion lower = upper * Quat::Nlerp(lowerLocal, solvedLowerLocal, weight);

    TwoBoneChain result = pose;
    result.upper.rotation = upper;
    result.lower.position =
        pose.upper.position + upper * Quat::Inverse(pose.upper.rotation) * (pose.lower.position - pose.upper.position);
    result.lower.rotation = lower;
    const Quaternion lowerDelta = lower * Quat::Inverse(pose.lower.rotation);
    result.end.position = result.lower.position + lowerDelta * (pose.end.position - pose.lower.position);
    result.end.rotation = lowerDelta * pose.end.rotation;
    return result;
}

}  // namespace

std::optional<Vector3> TwoBoneIk::BendDirection(const TwoBoneChain& pose)
{
    const Vector3 upperBone = pose.lower.position - pose.upper.position;
    const Vector3 axis = Vec3::Normalized(pose.end.position - pose.upper.position);
    if (axis == Vec3::Zero)
        return std::nullopt;
    const Vector3 offset = Vec3::ProjectOnPlane(upperBone, axis);
    if (Vec3::Magnitude(offset) <= std::max(MinLength, StraightTolerance * Vec3::Magnitude(upperBone)))
        return std::nullopt;
    return Vec3::Normalized(offset);
}

TwoBoneChain TwoBoneIk::Solve(const TwoBoneChain& pose, const TwoBoneGoal& goal, const Vector3& bendHint)
{
    TwoBoneChain result = pose;
    const float positionWeight = std::clamp(goal.positionWeight, 0.f, 1.f);
    if (positionWeight > 0.f) {
        if (const auto solved = SolveFully(pose, goal.position, bendHint))
            result = Blend(pose, *solved, positionWeight);
    }
    const float rotationWeight = std::clamp(goal.rotationWeight, 0.f, 1.f);
    if (rotationWeight > 0.f && IsFinite(goal.rotation))
        result.end.rotation = Quat::Nlerp(result.end.rotation, goal.rotation, rotationWeight);
    return result;
}
