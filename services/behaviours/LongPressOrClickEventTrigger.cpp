/*
 * Times a press in Update and lets the pointer callbacks start, end or cancel it.
 * longPressTriggered outlives the release, so a click arriving after it can still be suppressed.
 */
#include "services/behaviours/LongPressOrClickEventTrigger.h"

#include "engine/time/Time.h"

void LongPressOrClickEventTrigger::Update()
{
    if (isPointerDown && !longPressTriggered && Time::GetTime() - timePressStarted > durationThreshold) {
        longPressTriggered = true;
        // Starting at 3, the count falls to 2 in this same frame, to 1 in the next and to 0 in the
        // one after, which reports.
        _fixInterval = LongPressDelayFrames;
    }
    // The count runs down from the frame the threshold passed, so the report comes two frames later.
    if (longPressTriggered && _fixInterval > 0) {
        --_fixInterval;
        if (_fixInterval == 0) {
            OnLongPress.Invoke();
        }
    }
}

void LongPressOrClickEventTrigger::OnPointerDown(PointerEventData& /*eventData*/)
{
    timePressStarted = Time::GetTime();
    isPointerDown = true;
    longPressTriggered = false;
    _fixInterval = 0;
    OnPointDown.Invoke();
}

void LongPressOrClickEventTrigger::OnPointerUp(PointerEventData& /*eventData*/)
{
    isPointerDown = false;
    OnPointUp.Invoke();
}

void LongPressOrClickEventTrigger::OnPointerExit(PointerEventData& /*eventData*/)
{
    isPointerDown = false;
    longPressTriggered = false;
    _fixInterval = 0;
}

void LongPressOrClickEventTrigger::OnPointerClick(PointerEventData& /*eventData*/)
{
    if (!longPressTriggered) {
        OnClick.Invoke();
    }
}
