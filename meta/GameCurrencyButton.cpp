/*
 * Keeps a price, draws the button as affordable or not from the player's balance, and on a tap
 * tries to take the coins and runs the success or the failure callback.
 */
#include "meta/GameCurrencyButton.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/player/PlayerDataMgr.h"

#include <string>

void GameCurrencyButton::Awake()
{
    m_button = Handle<Button>(GetComponent<Button>());
    if (m_button) {
        m_button->OnClick().AddListener(*this, [this] { OnTap(); });
    } else {
        Log::Warning("GameCurrencyButton->Awake: " + GetGameObject().GetName() + " has no button to tap");
    }
}

void GameCurrencyButton::SetRequireCurrencyValue(int price)
{
    m_requireCurrency = price;
    if (m_coinText) {
        m_coinText->SetText(std::to_string(price));
    }
    OnButtonStateChange();
}

void GameCurrencyButton::OnButtonStateChange()
{
    // A price set before Awake is only stored and shown as text; OnEnable draws the state once the
    // button is known.
    if (!m_button) {
        return;
    }
    const bool affordable = PlayerDataMgr::Instance()->HasEnoughMoney(m_requireCurrency);
    m_button->SetInteractable(affordable);
    if (m_bg) {
        m_bg->GetGameObject().SetActive(affordable);
    }
    if (m_bgGrey) {
        m_bgGrey->GetGameObject().SetActive(!affordable);
    }
}

void GameCurrencyButton::SetActive(bool active) { GetGameObject().SetActive(active); }

void GameCurrencyButton::OnTap()
{
    // The charge itself decides, not the drawn state, since the balance may have changed since the
    // last redraw.
    const bool paid = PlayerDataMgr::Instance()->ReduceCurrency(m_requireCurrency);
    if (auto result = paid ? OnRewardSuccess : OnRewardFailed) {
        result();
    }
}
