/*
 * Sets a rectangle's width and height to the sizes LayoutUtility measures, registering with the
 * UiSystem on enable and leaving it on disable.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

void ContentSizeFitter::SetLayoutSize()
{
    RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    // Width goes first because a flexible grid works out its preferred height from the width its
    // rectangle has by then.
    for (int axis = 0; axis < 2; ++axis) {
        if (m_fit[axis] == EFitMode::Unconstrained) {
            continue;
        }
        // Passing true keeps the current size from acting as a floor, so the rectangle can shrink
        // again.
        const float size = m_fit[axis] == EFitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                            : LayoutUtility::GetPreferredSize(*rect, axis, true);
        if (rect->GetRect().Size()[axis] != size) {
            rect->SetSizeWithCurrentAnchors(axis == 0 ? EAxis::Horizontal : EAxis::Vertical, size);
        }
    }
}

void ContentSizeFitter::OnEnable() { engine::detail::UiSystem::Current().AddSizeFitter(*this); }

void ContentSizeFitter::OnDisable() { engine::detail::UiSystem::Current().RemoveSizeFitter(*this); }
