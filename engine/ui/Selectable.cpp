/*
 * Keeps the target graphic's tint in line with the control's state. Setters, pointer events and
 * lifecycle calls change a field and then call RefreshTint, which picks the colour afresh;
 * LateUpdate repeats it each time it runs.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

bool Selectable::IsInteractable() const
{
    if (!m_interactable) {
        return false;
    }
    // Goes from the object upwards, nearest groups first. One enabled non-interactable group
    // blocks the control, unless a nearer one that ignores its parents has already ended the
    // search.
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->GetParent()) {
        for (const CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) {
                continue;
            }
            if (!group->IsInteractable()) {
                return false;
            }
            if (group->GetIgnoreParentGroups()) {
                return true;
            }
        }
    }
    return true;
}

void Selectable::SetInteractable(bool interactable)
{
    m_interactable = interactable;
    RefreshTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    m_targetGraphic = graphic;
    RefreshTint();
}

void Selectable::SetColors(const ColorBlock& colors)
{
    m_colors = colors;
    RefreshTint();
}

void Selectable::Awake()
{
    // A graphic that was set before Awake is kept.
    if (!m_targetGraphic) {
        m_targetGraphic = GetComponent<Graphic>();
    }
    RefreshTint();
}

void Selectable::OnDisable()
{
    // Forgetting the press keeps the pressed colour from coming back when the control is enabled
    // again.
    m_pressed = false;
    RefreshTint();
}

void Selectable::LateUpdate() { RefreshTint(); }

void Selectable::OnPointerDown(PointerEventData& /*eventData*/)
{
    m_pressed = true;
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/)
{
    m_pressed = false;
    RefreshTint();
}

void Selectable::RefreshTint()
{
    Graphic* graphic = m_targetGraphic.Get();
    if (graphic == nullptr) {
        return;
    }
    // Disabled wins over pressed, even while the pointer is still down.
    if (!IsInteractable()) {
        graphic->SetTint(m_colors.disabled);
    } else {
        graphic->SetTint(m_pressed ? m_colors.pressed : m_colors.normal);
    }
}
