/*
 * Finds the other side's object through the stored collider.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

GameObject& Collision::GetGameObject() const { return m_collider->GetGameObject(); }
