/*
 * Small helpers for destroying objects, reading the first touch and fading a graphic. Those that
 * take a pointer do nothing when it is null.
 */
#include "services/helpers/ToolUnit.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "services/helpers/GameObjectUtility.h"

void ToolUnit::RemoveAllChildrenImmediate(Transform* transform)
{
    if (transform == nullptr) {
        return;
    }
    // The list is copied first, since after DetachChildren the transform can no longer supply the
    // children to destroy.
    const std::vector<Transform*> children = transform->Children();
    transform->DetachChildren();
    for (Transform* child : children) {
        Object::Destroy(child->GetGameObject());
    }
}

void ToolUnit::DestroyGameObject(GameObject* object)
{
    if (object != nullptr) {
        Object::Destroy(*object);
    }
}

// The count is tested first because TouchPosition answers zero without a touch, and the ray would
// then be cast at that point.
bool ToolUnit::IsUITouched() { return Input::TouchCount() > 0 && GameObjectUtility::IsPointerOverUIObject(TouchPosition()); }

Vector2 ToolUnit::TouchPosition() { return Input::TouchCount() > 0 ? Input::GetTouch(0).position : Vector2(0.f); }

void ToolUnit::SetGraphicAlpha(Graphic* graphic, float alpha)
{
    if (graphic != nullptr) {
        Color color = graphic->GetColor();
        color.a = alpha;
        graphic->SetColor(color);
    }
}
