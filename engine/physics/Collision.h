#pragma once
#include "engine/math/MathTypes.h"

class Collider;
class GameObject;
class RigidBody;

// What a collision callback learns about the other side of a contact. Valid during the callback.
class Collision {
public:
    Collision(Collider& collider, RigidBody* rigidBody, const Vector3& point, const Vector3& normal)
        : m_collider(&collider), m_rigidBody(rigidBody), m_point(point), m_normal(normal)
    {
    }

    [[nodiscard]] Collider& GetCollider() const { return *m_collider; }
    [[nodiscard]] GameObject& GetGameObject() const;  // the other collider's object
    [[nodiscard]] RigidBody* GetRigidBody() const { return m_rigidBody; }  // the other side's body, if any
    [[nodiscard]] const Vector3& GetContactPoint() const { return m_point; }
    [[nodiscard]] const Vector3& GetNormal() const { return m_normal; }  // from the other side towards the receiver

private:
    Collider* m_collider;
    RigidBody* m_rigidBody;
    Vector3 m_point;
    Vector3 m_normal;
};
