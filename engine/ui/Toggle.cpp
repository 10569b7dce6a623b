/*
 * Holds an on/off value and shows it through the alpha of a mark graphic. Clicks and both public
 * setters go through Set, which may refuse the change, then stores it, updates the mark, lets the
 * group switch the others off and reports last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

void Toggle::SetIsOn(bool isOn) { Set(isOn, true); }

void Toggle::SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

void Toggle::Set(bool isOn, bool notify)
{
    ToggleGroup* group = m_group.Get();
    if (!isOn && m_isOn && group != nullptr && !group->GetAllowSwitchOff() && group->IsOnlyOneOn(*this)) {
        return;  // a group without switch-off keeps one toggle on
    }
    if (isOn == m_isOn) {
        return;
    }
    // Stored before the group is told, so that its checks already count this toggle as on.
    m_isOn = isOn;
    RefreshMark();
    if (isOn && group != nullptr) {
        group->NotifyToggleOn(*this, notify);
    }
    if (notify) {
        m_onValueChanged.Invoke(m_isOn);
    }
}

void Toggle::SetGraphic(Graphic* mark)
{
    m_mark = mark;
    RefreshMark();
}

void Toggle::SetGroup(ToggleGroup* group)
{
    // Leaving the old group first keeps the toggle from being listed in two groups.
    if (ToggleGroup* old = m_group.Get()) {
        old->Unregister(*this);
    }
    m_group = group;
    if (group != nullptr) {
        group->Register(*this);
        if (m_isOn) {
            // Joining while on switches the group's other toggles off, without reports.
            group->NotifyToggleOn(*this, false);
        }
    }
}

void Toggle::Start() { RefreshMark(); }

void Toggle::OnPointerClick(PointerEventData& /*eventData*/)
{
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!m_isOn);
    }
}

void Toggle::RefreshMark()
{
    if (Graphic* mark = m_mark.Get()) {
        Color tint = mark->GetTint();
        // Only alpha changes, so the mark keeps its tint colour.
        tint.a = m_isOn ? 1.f : 0.f;
        mark->SetTint(tint);
    }
}
