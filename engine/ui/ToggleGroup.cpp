/*
 * Keeps a list of handles to toggles and switches the others off when one reports that it is on.
 * The toggles drive it: they register themselves, and ask IsOnlyOneOn before switching off.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

void ToggleGroup::Register(Toggle& toggle)
{
    // Removing first keeps a toggle from being listed twice.
    Unregister(toggle);
    m_toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(const Toggle& toggle)
{
    // Handles whose toggle is gone are dropped along the way.
    std::erase_if(m_toggles, [&toggle](const Handle<Toggle>& h) { return !h || h.Get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(m_toggles.begin(), m_toggles.end(), [](const Handle<Toggle>& h) { return h && h->IsOn(); });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool notify)
{
    // Iterates over a copy, because change listeners may register or unregister toggles during the
    // loop.
    const auto toggles = m_toggles;
    for (const Handle<Toggle>& other : toggles) {
        if (!other || other.Get() == &toggle || !other->IsOn()) {
            continue;
        }
        // Switch-off is always allowed here: the toggle that turned on stays on.
        const bool allow = m_allowSwitchOff;
        m_allowSwitchOff = true;
        notify ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
        m_allowSwitchOff = allow;
    }
}

bool ToggleGroup::IsOnlyOneOn(const Toggle& toggle) const
{
    return std::none_of(m_toggles.begin(), m_toggles.end(),
                        [&toggle](const Handle<Toggle>& h) { return h && h.Get() != &toggle && h->IsOn(); });
}
