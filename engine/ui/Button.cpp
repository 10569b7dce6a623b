/*
 * Invokes the click event if the button is active, enabled and interactable.
 */
#include "engine/ui/Button.h"

void Button::OnPointerClick(PointerEventData& /*eventData*/)
{
    if (IsActiveAndEnabled() && IsInteractable()) {
        m_onClick.Invoke();
    }
}
