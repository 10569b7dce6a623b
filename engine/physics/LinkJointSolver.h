#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/PlacedCollider.h"

#include <vector>

class Collider;
class LinkJoint;
class RigidBody;

namespace engine::detail {

// Steps the dynamic bodies held together by link joints. Each joint is a point shared by the two
// bodies it joins; a body with a single joint gets a second point at its collider's centre. The
// points fall under gravity (Verlet), the links between the points of one body keep their lengths,
// points collide with scenery as spheres of their body's thickness and slide with friction; then
// each body takes the position and rotation its points give it. Kinematic and sleeping bodies pin
// their points in place.
class LinkJointSolver {
public:
    static constexpr int Iterations = 8;
    static constexpr float AirDamping = 0.995f;    // share of its speed a point keeps each step
    static constexpr float GroundFriction = 0.5f;  // share of its sliding speed a touching point loses each step

    // Rebuilds the points when the set of joints in play changed, then moves the awake dynamic bodies.
    void Step(const std::vector<Handle<LinkJoint>>& joints, float dt, const std::vector<PlacedCollider>& scenery,
              std::vector<ContactRecord>& touching);
    // Moved by this solver in the last step rather than as a lone body.
    [[nodiscard]] bool Moves(const RigidBody& body) const;

private:
    struct Point {
        Vector3 position{0.f};
        Vector3 previous{0.f};
        float radius = 0.f;
        bool pinned = false;
        std::vector<int> parts;  // the bodies it belongs to
    };
    struct Part {
        Handle<RigidBody> body;
        Handle<Collider> collider;
        std::vector<int> points;
        std::vector<Vector3> offsets;  // each point from the body's origin, in the body's rotated frame
        int depth = 0;                 // in the hierarchy, so parents are placed before their children
    };
    struct Link {
        int a = 0;
        int b = 0;
        float length = 0.f;
    };
    struct JointInPlay {
        RigidBody* body = nullptr;
        RigidBody* connected = nullptr;
        Vector3 point{0.f};
    };

    [[nodiscard]] std::vector<JointInPlay> JointsInPlay(const std::vector<Handle<LinkJoint>>& joints);
    void Rebuild(const std::vector<JointInPlay>& joints, float dt);
    int PartOf(RigidBody& body);
    int AddPoint(const Vector3& position, const Vector3& velocity, float dt);
    void AttachPoint(int part, int point);
    void PinAndIntegrate(float dt);
    void SatisfyLinks();
    void Collide(const std::vector<PlacedCollider>& scenery, std::vector<ContactRecord>* touching);
    void PlaceBodies(float dt);
    [[nodiscard]] bool IsMoving(const Part& part) const;

    std::vector<Point> m_points;
    std::vector<Part> m_parts;
    std::vector<Link> m_links;
    std::vector<InstanceId> m_signature;
    std::vector<InstanceId> m_reportedJoints;
};

}  // namespace engine::detail
