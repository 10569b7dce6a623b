/*
 * Turns one finger's press, drags and release into a handle position and a direction vector. A
 * press stores the handle's rest point and the pointer id, and later drags and releases count only
 * when they carry that id. Movement goes through MoveHandleTowards; lifting the finger, hiding and
 * disabling all end in Release.
 */
#include "sdk/joystick/Joystick.h"

#include "engine/core/Log.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <glm/geometric.hpp>

RectTransform* Joystick::GetHandle()
{
    const Transform& own = GetTransform();
    if (own.GetChildCount() == 0) {
        return nullptr;
    }
    return own.GetChild(0)->GetGameObject().GetRectTransform();
}

void Joystick::OnPointerDown(PointerEventData& eventData)
{
    if (m_held) {
        return;  // the stick follows the finger that grabbed it
    }
    RectTransform* handle = GetHandle();
    if (handle == nullptr) {
        Log::Warning("Joystick->OnPointerDown: " + GetGameObject().GetName() + " has no handle");
        return;
    }
    // Read before the handle moves, because both the drag offset and the return in Release are
    // measured from this point.
    m_rest = Vector2(handle->GetLocalPosition());
    m_pointerId = eventData.pointerId;
    m_held = true;
    MoveHandleTowards(eventData.position);
}

void Joystick::OnDrag(PointerEventData& eventData)
{
    if (m_held && eventData.pointerId == m_pointerId) {
        MoveHandleTowards(eventData.position);
    }
}

void Joystick::OnPointerUp(PointerEventData& eventData)
{
    if (m_held && eventData.pointerId == m_pointerId) {
        Release();
    }
}

void Joystick::OnDisable() { Release(); }

void Joystick::Show(bool shown)
{
    if (!shown) {
        Release();
    }
    GetGameObject().SetActive(shown);
}

void Joystick::MoveHandleTowards(Vector2 screenPoint)
{
    RectTransform* handle = GetHandle();
    RectTransform* area = GetGameObject().GetRectTransform();
    if (handle == nullptr || area == nullptr) {
        return;
    }
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    Vector2 local{0.f};
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screenPoint, canvas != nullptr ? canvas->GetEventCamera() : nullptr,
                                                                  local)) {
        return;
    }
    Vector2 offset = local - m_rest;
    // With a range of 100, a point 250 units right of rest is scaled by 0.4 to 100 and gives
    // direction (1, 0); one 50 units right gives (0.5, 0). A range of zero or less falls back to
    // DefaultRange, so the divisor stays positive.
    const float range = m_range > 0.f ? m_range : DefaultRange;
    const float length = glm::length(offset);
    if (length > range) {
        offset *= range / length;
    }
    handle->SetLocalPosition(Vector3(m_rest + offset, handle->GetLocalPosition().z));
    m_direction = offset / range;
}

void Joystick::Release()
{
    // m_rest only means something during a hold, so disabling an idle stick must not move its
    // handle.
    if (!m_held) {
        return;
    }
    m_held = false;
    m_pointerId = -1;
    m_direction = Vector2(0.f);
    if (RectTransform* handle = GetHandle()) {
        handle->SetLocalPosition(Vector3(m_rest, handle->GetLocalPosition().z));
    }
}
