/*
 * Raises a row's click event and fits its rectangle to the size the subclass asks for.
 */
#include "services/scrolllist/LoopScrollListItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace UI::LoopScrollList {

void LoopScrollListItem::OnPointerClick(PointerEventData& /*eventData*/) { OnButtonClick.Invoke(*this); }

void LoopScrollListItem::ReSetSize()
{
    // A row object without a rectangle is left as it is.
    if (RectTransform* rect = GetGameObject().GetRectTransform()) {
        rect->SetSizeWithCurrentAnchors(EAxis::Horizontal, GetWidth());
        rect->SetSizeWithCurrentAnchors(EAxis::Vertical, GetHeight());
    }
}

}  // namespace UI::LoopScrollList
