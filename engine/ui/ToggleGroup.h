#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <vector>

class Toggle;

// Keeps at most one of its toggles on; without switch-off, the one that is on stays on when clicked.
class ToggleGroup final : public Component {
public:
    [[nodiscard]] bool GetAllowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }
    [[nodiscard]] bool AnyTogglesOn() const;

    // Called by the toggles.
    void Register(Toggle& toggle);
    void Unregister(const Toggle& toggle);
    void NotifyToggleOn(const Toggle& toggle, bool notify);
    [[nodiscard]] bool IsOnlyOneOn(const Toggle& toggle) const;

private:
    std::vector<Handle<Toggle>> m_toggles;
    bool m_allowSwitchOff = false;
};
