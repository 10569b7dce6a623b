/*
 * Shows the coins on start and turns the button's tap into OnGameStart, hiding the coins first;
 * with no callback set, the tap only hides them.
 */
#include "minigames/bigshow/BigShowStartUI.h"

#include "engine/ui/Button.h"
#include "meta/CurrencyUI.h"

void BigShowStartUI::Start()
{
    if (Button* button = m_startButton.Get()) {
        button->OnClick().AddListener(*this, [this] { OnStartButton(); });
    }
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Show();
    }
}

void BigShowStartUI::OnStartButton()
{
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Hide();
    }
    if (OnGameStart) {
        OnGameStart();
    }
}
