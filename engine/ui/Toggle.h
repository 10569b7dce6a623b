#pragma once
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

class Graphic;
class ToggleGroup;

// An on/off control: a click flips it, its mark graphic shows while it is on, and within a group
// only one toggle is on.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    [[nodiscard]] bool IsOn() const { return m_isOn; }
    void SetIsOn(bool isOn);               // reports a change through OnValueChanged
    void SetIsOnWithoutNotify(bool isOn);  // no report
    [[nodiscard]] Event<bool>& OnValueChanged() { return m_onValueChanged; }

    void SetGraphic(Graphic* mark);
    [[nodiscard]] Graphic* GetGraphic() const { return m_mark.Get(); }
    void SetGroup(ToggleGroup* group);
    [[nodiscard]] ToggleGroup* GetGroup() const { return m_group.Get(); }

    void Start() override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Set(bool isOn, bool notify);
    void RefreshMark();

    bool m_isOn = true;
    Handle<Graphic> m_mark;
    Handle<ToggleGroup> m_group;
    Event<bool> m_onValueChanged;
};
