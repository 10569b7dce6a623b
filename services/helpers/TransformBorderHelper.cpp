/*
 * Measures the object's mesh renderer, takes the parents' scale out of the extents and puts a box
 * collider of that size on the object, so a call changes the object as well as returning the
 * bounds.
 */
#include "services/helpers/TransformBorderHelper.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

Bounds TransformBorderHelper::CalculateScreenShootRect(Transform& transform)
{
    GameObject& object = transform.GetGameObject();
    auto* renderer = object.GetComponent<MeshRenderer>();
    if (renderer == nullptr) {
        Log::Warning("TransformBorderHelper->CalculateScreenShootRect: " + object.GetName() + " has no mesh renderer");
        return Bounds{};
    }
    if (const auto& mesh = renderer->GetMesh()) {
        mesh->RecalculateBounds();
    }
    Bounds bounds = renderer->GetBounds();
    Vector3 parentScale(1.f);
    // The object's own scale is left out. With parents scaled 2 and 3 on x, an x extent of 6
    // becomes 6 / (2 * 3) = 1.
    for (const Transform* parent = transform.GetParent(); parent != nullptr; parent = parent->GetParent()) {
        parentScale *= parent->GetLocalScale();
    }
    for (int axis = 0; axis < 3; ++axis) {
        // An axis with zero scale keeps its extent, as dividing would give infinity or NaN.
        if (parentScale[axis] != 0.f) {
            bounds.extents[axis] /= parentScale[axis];
        }
    }
    auto& collider = object.AddComponent<BoxCollider>();
    collider.SetCenter(bounds.center);
    collider.SetSize(bounds.Size());
    return bounds;
}
