/*
 * Reads and sets the size of a row's rectangle one axis at a time, with width and height sharing
 * two helpers that also cope with a missing rectangle.
 */
#include "services/scrolllist/ScrollListItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace UI::LoopScrollList {

namespace {
float SizeAlong(const RectTransform* rect, int axis) { return rect != nullptr ? rect->GetRect().Size()[axis] : 0.f; }

void ResizeAlong(RectTransform* rect, EAxis axis, float size)
{
    // Gives the same index SizeAlong is called with, 0 for width and 1 for height, so the check
    // reads the axis about to be set.
    const int index = axis == EAxis::Horizontal ? 0 : 1;
    if (rect != nullptr && rect->GetRect().Size()[index] != size) {
        rect->SetSizeWithCurrentAnchors(axis, size);
    }
}
}  // namespace

RectTransform* ScrollListItem::GetRectTransform() const { return GetGameObject().GetRectTransform(); }

float ScrollListItem::GetWidth() const { return SizeAlong(GetRectTransform(), 0); }

void ScrollListItem::SetWidth(float width) { ResizeAlong(GetRectTransform(), EAxis::Horizontal, width); }

float ScrollListItem::GetHeight() const { return SizeAlong(GetRectTransform(), 1); }

void ScrollListItem::SetHeight(float height) { ResizeAlong(GetRectTransform(), EAxis::Vertical, height); }

}  // namespace UI::LoopScrollList
