/*
 * Counts pressed pointers, so with two fingers down NoPressEvent waits for the second release; the
 * count never drops below zero.
 */
#include "services/behaviours/ComUiDragOperationControl.h"

void ComUiDragOperationControl::OnPointerDown(PointerEventData& eventData)
{
    PressEvent.Invoke(true, eventData);
    ++m_touchNum;
}

void ComUiDragOperationControl::OnPointerUp(PointerEventData& eventData)
{
    PressEvent.Invoke(false, eventData);
    if (m_touchNum > 0) {
        --m_touchNum;
    }
    if (m_touchNum == 0) {
        NoPressEvent.Invoke();
    }
}
