#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"

#include <vector>

class Collider;

namespace engine::detail {

// A dynamic body's collider touching scenery (or a kinematic body's collider) in one step.
struct ContactRecord {
    Handle<Collider> body;
    Handle<Collider> other;
    Vector3 point{0.f};
    Vector3 normal{0.f, 1.f, 0.f};  // from the other side towards the body side
};

// Two colliders overlapping where at least one is a trigger.
struct OverlapRecord {
    Handle<Collider> first;
    Handle<Collider> second;
};

// Remembers which pairs touched or overlapped in the last step and raises the enter, stay and
// exit callbacks on the objects of both sides: a collider's own object and, when another one
// carries it, its rigid body's object. Callbacks reach active, enabled components not being
// destroyed. A callback may disable or destroy colliders; pairs it ends are never announced twice.
class ContactEvents {
public:
    // OnCollisionEnter for new pairs, OnCollisionExit for pairs that stopped touching.
    void UpdateCollisions(const std::vector<ContactRecord>& touching);
    // OnTriggerEnter for new pairs, OnTriggerStay for continuing ones, OnTriggerExit for ended ones.
    void UpdateOverlaps(const std::vector<OverlapRecord>& overlapping);
    // The collider is being disabled, deactivated or destroyed: its pairs end now, while it still exists.
    void EndPairsOf(const Collider& collider);

    [[nodiscard]] std::vector<ContactRecord> Contacts() const;  // as of the last update

private:
    struct Contact {
        ContactRecord record;
        bool announced = false;
    };
    struct Overlap {
        OverlapRecord record;
        bool announced = false;
    };

    void AnnounceNewContacts();
    void AnnounceNewOverlaps();

    std::vector<Contact> m_contacts;
    std::vector<Overlap> m_overlaps;
};

}  // namespace engine::detail
