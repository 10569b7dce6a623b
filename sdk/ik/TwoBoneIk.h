#pragma once
#include "engine/math/MathTypes.h"
#include "engine/math/Quat.h"

#include <optional>

// World placement of one joint of a chain.
struct IkJoint {
    Vector3 position{0.f};
    Quaternion rotation = Quat::Identity;
};

// A limb as three joints in world space: the root of the upper bone (thigh, upper arm), the mid
// joint (knee, elbow) and the end bone (foot, hand).
struct TwoBoneChain {
    IkJoint upper;
    IkJoint lower;
    IkJoint end;
};

struct TwoBoneGoal {
    Vector3 position{0.f};
    Quaternion rotation = Quat::Identity;
    float positionWeight = 0.f;  // 0 keeps the chain, 1 reaches the goal; clamped to [0, 1]
    float rotationWeight = 0.f;  // 0 keeps the end bone's local rotation; clamped to [0, 1]
};

// Analytic two-bone IK on world placements. The bone lengths are measured from the given pose, the
// knee or elbow bends to the side it bends in that pose (carried round with the limb's axis), and
// every rotation is the shortest arc, so the limb gains no twist. Any goal is safe: at the root, beyond
// reach or on the limb's axis the result stays finite.
class TwoBoneIk {
public:
    // Keeps the reach strictly between folded and straight, where the bend angle is well defined.
    static constexpr float ReachMargin = 1e-4f;

    // The solved chain: rotations of all three joints, with positions following from them.
    // `bendHint` (world) gives the bend side when the pose is straight.
    [[nodiscard]] static TwoBoneChain Solve(const TwoBoneChain& pose, const TwoBoneGoal& goal,
                                            const Vector3& bendHint);

    // The unit direction from the root-to-end line towards the mid joint; none when the chain is
    // straight (or folded flat) so that it has no bend side of its own.
    [[nodiscard]] static std::optional<Vector3> BendDirection(const TwoBoneChain& pose);
};
