#include "meta/CurrencyUI.h"

#include "engine/scene/GameObject.h"

void CurrencyUI::Awake() { m_instance = Handle<CurrencyUI>(this); }

void CurrencyUI::Show() { SetRootActive(true); }

void CurrencyUI::Hide()
{
    if (!m_currencyLock) {
        SetRootActive(false);
    }
}

void CurrencyUI::RecorderShowState() { m_showState = m_root && m_root->IsActiveSelf(); }

void CurrencyUI::BackToOriginShowState() { SetRootActive(m_showState); }

void CurrencyUI::SetRootActive(bool active)
{
    if (m_root) {
        m_root->SetActive(active);
    }
}
