#pragma once
#include "engine/app/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

#include <vector>

class SpringBoneCollider;
class Transform;

// Secondary motion for a chain of bones (hair, ribbons, tutu layers): this object is the chain's
// root, and each first child below it is the next joint. Every joint after the root is a particle
// that swings with Verlet integration: it keeps its distance to the joint before it, is pulled back
// towards where the chain's rest pose puts it (`stiffness`), loses speed (`drag`), falls with
// `gravity` and stays out of the listed collider spheres by `radius`. The joints are then turned to
// point at their particles. Runs after animation and IK, each frame while active and enabled.
//
// Stiffness and drag are fractions per sixtieth of a second, so a long frame is integrated in
// sub-steps of at most that length and no frame length can make the chain gain energy or leave its
// bone lengths.
class SpringBone : public Component, public PostAnimationHook {
public:
    static constexpr int Order = 10;  // after the body's IK, so chains follow the solved pose
    static constexpr int MaxSubSteps = 8;

    void SetStiffness(float stiffness);  // clamped to [0, 1]
    [[nodiscard]] float GetStiffness() const { return m_stiffness; }
    void SetDrag(float drag);  // clamped to [0, 1]
    [[nodiscard]] float GetDrag() const { return m_drag; }
    void SetGravity(const Vector3& gravity) { m_gravity = gravity; }
    [[nodiscard]] const Vector3& GetGravity() const { return m_gravity; }
    void SetRadius(float radius) { m_radius = radius < 0.f ? 0.f : radius; }
    [[nodiscard]] float GetRadius() const { return m_radius; }

    void SetColliders(std::vector<Handle<SpringBoneCollider>> colliders) { m_colliders = std::move(colliders); }
    [[nodiscard]] const std::vector<Handle<SpringBoneCollider>>& GetColliders() const { return m_colliders; }

    // Advances the chain by `deltaTime` seconds of game time; nothing for zero, negative or
    // non-finite times.
    void Simulate(float deltaTime);
    // Puts every particle at rest where its joint is now; done by itself on the first step and
    // whenever the chain's root has been moved to another parent.
    void ResetParticles();

    // The particles' world positions, from the root's first child to the chain's end.
    [[nodiscard]] std::vector<Vector3> GetParticlePositions() const;

    [[nodiscard]] int PostAnimationOrder() const override { return Order; }
    void OnPostAnimation() override;

    void Awake() override;
    void OnDestroy() override;

private:
    struct Joint {
        Handle<Transform> bone;
        Vector3 restLocalPosition{0.f};
        Quaternion restLocalRotation{1.f, 0.f, 0.f, 0.f};
        Vector3 position{0.f};  // the particle (unused for the root)
        Vector3 previous{0.f};
        float length = 0.f;     // rest distance to the joint before it
    };

    [[nodiscard]] bool ChainIsIntact() const;
    void Step(float seconds);
    [[nodiscard]] Vector3 KeepOutOfColliders(Vector3 point, const Vector3& anchor, float length) const;

    float m_stiffness = 0.1f;
    float m_drag = 0.4f;
    Vector3 m_gravity{0.f, -2.f, 0.f};
    float m_radius = 0.02f;
    std::vector<Handle<SpringBoneCollider>> m_colliders;

    std::vector<Joint> m_joints;
    Handle<Transform> m_parent;  // the root's parent when the particles were last reset
    bool m_initialised = false;
};
