#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

class RigidBody;

// Holds this object's rigid body to a connected body at a shared point, like a ball joint: the parts
// of a ragdoll. Jointed dynamic bodies are stepped together as points joined by rigid links, which
// keep their lengths, collide with scenery and slide with friction; each body then turns with its links.
class LinkJoint : public Component {
public:
    [[nodiscard]] RigidBody* GetConnectedBody() const { return m_connectedBody.Get(); }
    void SetConnectedBody(Handle<RigidBody> body) { m_connectedBody = std::move(body); }
    // The joint point in this object's frame; the object's origin by default (a bone's pivot).
    [[nodiscard]] const Vector3& GetAnchor() const { return m_anchor; }
    void SetAnchor(const Vector3& anchor) { m_anchor = anchor; }

    void Awake() override;

private:
    Handle<RigidBody> m_connectedBody;
    Vector3 m_anchor{0.f};
};
