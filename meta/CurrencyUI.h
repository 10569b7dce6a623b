#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class GameObject;

// The coin display of the main menu. Showing and hiding switch its visible root; while locked,
// hiding does nothing.
class CurrencyUI : public Component {
public:
    [[nodiscard]] static CurrencyUI* Instance() { return m_instance.Get(); }

    void Awake() override;

    void Show();
    void Hide();
    void SetLockState(bool locked) { m_currencyLock = locked; }
    void RecorderShowState();
    void BackToOriginShowState();
    [[nodiscard]] bool IsLocked() const { return m_currencyLock; }

    Handle<GameObject> m_root;

private:
    void SetRootActive(bool active);

    static inline Handle<CurrencyUI> m_instance;
    bool m_showState = false;
    bool m_currencyLock = false;
};
