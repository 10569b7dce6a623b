#pragma once
#include "engine/core/Event.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

// Relays pointer events as plain callbacks: drags with a phase (0 begin, 1 drag, 2 end), clicks,
// presses (true on down, false on up) and the moment no pointer is pressed any more.
class ComUiDragOperationControl : public Component,
                                  public IBeginDragHandler,
                                  public IDragHandler,
                                  public IEndDragHandler,
                                  public IPointerClickHandler,
                                  public IPointerDownHandler,
                                  public IPointerUpHandler {
public:
    Event<int, PointerEventData&> DragEvent;
    Event<PointerEventData&> ClickEvent;
    Event<bool, PointerEventData&> PressEvent;
    Event<> NoPressEvent;

    void OnBeginDrag(PointerEventData& eventData) override { DragEvent.Invoke(0, eventData); }
    void OnDrag(PointerEventData& eventData) override { DragEvent.Invoke(1, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { DragEvent.Invoke(2, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { ClickEvent.Invoke(eventData); }
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

private:
    int m_touchNum = 0;
};
