#include "meta/GameSettingUI.h"

#include "engine/prefs/Prefs.h"
#include "flow/LevelManager.h"
#include "sdk/publisher/PublisherSdk.h"

bool GameSettingUI::RateUs() { return Prefs::GetInt(RATE_US, 0) == 0; }

void GameSettingUI::SetRateUs(bool rateUs) { Prefs::SetInt(RATE_US, rateUs ? 0 : 1); }

void GameSettingUI::CheckAutoShowRateUsPop()
{
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr || levels->CurLevel() != ShowRateUsLevel || !RateUs()) {
        return;
    }
    PublisherSdk::Instance().ShowRateUsPopup();
    SetRateUs(false);
}
