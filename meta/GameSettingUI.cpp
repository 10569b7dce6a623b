/*
 * Routes the back button and the back key to one closing method, and separately decides from the
 * current level and a stored preference whether to offer the rate-us dialog.
 */
#include "meta/GameSettingUI.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "meta/ButtonWiring.h"
#include "sdk/publisher/PublisherSdk.h"

// A key that was never written reads as 0, so a new player still gets the offer.
bool GameSettingUI::RateUs() { return Prefs::GetInt(RATE_US, 0) == 0; }

void GameSettingUI::SetRateUs(bool rateUs) { Prefs::SetInt(RATE_US, rateUs ? 0 : 1); }

void GameSettingUI::CheckAutoShowRateUsPop()
{
    LevelManager* levels = LevelManager::Instance();
    // The level must match exactly: at level 4 the dialog is not offered, even if it never was
    // before.
    if (levels == nullptr || levels->CurLevel() != ShowRateUsLevel || !RateUs()) {
        return;
    }
    PublisherSdk::Instance().ShowRateUsPopup();
    SetRateUs(false);
}

void GameSettingUI::Start() { WireButton(m_backButton, *this, &GameSettingUI::OnBackButton); }

void GameSettingUI::OnEnable()
{
    // Registered on each show and taken out in OnDisable, so a hidden screen does not keep the
    // back key.
    if (GameManager* game = GameManager::Instance()) {
        game->EnQueueBackAction(*this, [this] { HandleBackAction(); });
    }
}

void GameSettingUI::OnDisable()
{
    if (GameManager* game = GameManager::Instance()) {
        game->DequeueBackAction(*this);
    }
}

void GameSettingUI::OnBackButton() { GetGameObject().SetActive(false); }
