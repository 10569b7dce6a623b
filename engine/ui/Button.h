#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

// A control that reports a click: a release over it after a press on it, while it is interactable.
// OnClick().Invoke() presses it from code.
class Button final : public Selectable, public IPointerClickHandler {
public:
    [[nodiscard]] Event<>& OnClick() { return m_onClick; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    Event<> m_onClick;
};
