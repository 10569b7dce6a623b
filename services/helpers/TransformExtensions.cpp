/*
 * Changes one coordinate by reading the whole position, replacing that component and writing it
 * back, so the other two keep their values.
 */
#include "services/helpers/TransformExtensions.h"

#include "engine/scene/GameObject.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Transform.h"

void TransformExtensions::Set_X(Transform& transform, float x)
{
    Vector3 position = transform.GetPosition();
    position.x = x;
    transform.SetPosition(position);
}

void TransformExtensions::Set_Y(Transform& transform, float y)
{
    Vector3 position = transform.GetPosition();
    position.y = y;
    transform.SetPosition(position);
}

void TransformExtensions::SetLocal_X(Transform& transform, float x)
{
    Vector3 position = transform.GetLocalPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

void TransformExtensions::RemoveAllChildren(Transform* transform)
{
    if (transform == nullptr) {
        return;
    }
    // Looping over a copy keeps the iteration valid even if destroying a child alters the list.
    // Unlike ToolUnit::RemoveAllChildrenImmediate, this does not detach the children first.
    for (Transform* child : std::vector<Transform*>(transform->Children())) {
        Object::Destroy(child->GetGameObject());
    }
}
