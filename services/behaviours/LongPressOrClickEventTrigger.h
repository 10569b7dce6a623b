#pragma once
#include "engine/core/Event.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

// Tells a long press from a click: a press held longer than durationThreshold seconds reports a
// long press two frames later (once), and the click that ends such a press is not reported.
// Leaving the element during a press cancels a pending long press.
class LongPressOrClickEventTrigger : public Component,
                                     public IPointerDownHandler,
                                     public IPointerUpHandler,
                                     public IPointerExitHandler,
                                     public IPointerClickHandler {
public:
    float durationThreshold = 1.f;
    Event<> OnLongPress;
    Event<> OnClick;
    Event<> OnPointDown;
    Event<> OnPointUp;

    void Update() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    static constexpr int LongPressDelayFrames = 3;

    bool isPointerDown = false;
    bool longPressTriggered = false;
    double timePressStarted = 0.0;
    int _fixInterval = 0;
};
