/*
 * Starting the screen wires its button, refreshes the level strip and shows the coins, at once or
 * after an open stage map closes. The listener id ties the methods together: nonzero means a
 * listener is registered, and either the map's closing or this component's destruction removes it.
 * A tap runs the menu's continue logic, hides this screen and the coins, then announces the game's
 * start.
 */
#include "dancer/StartUI.h"

#include "dancer/ProgressUI.h"
#include "dancer/UIManager.h"
#include "engine/scene/GameObject.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "framework/Event/GlobalEvent.h"
#include "engine/ui/ButtonWiring.h"
#include "meta/CurrencyUI.h"
#include "meta/StageSelectPopup.h"
#include "sdk/haptics/Haptics.h"
#include "services/sound/SoundManagerPlayer.h"

void StartUI::Start()
{
    WireButton(m_startButton, *this, &StartUI::OnTapGameStart);
    if (UIManager* screens = UIManager::Instance(); screens != nullptr && screens->ProgressUI() != nullptr) {
        screens->ProgressUI()->ShowLevelFunnelUI();
    }
    // The stage map covers the coin display; it comes back once the map closes.
    GameMainUIManager* menu = GameMainUIManager::Instance();
    if (menu != nullptr && menu->IsSagaMapShowing()) {
        m_stageMapClosed = StageSelectPopup::OnStageUIClose.AddListener(*this, [this] { ShowCoinsAfterStageMap(); });
    } else if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Show();
    }
}

void StartUI::OnDestroy()
{
    if (m_stageMapClosed != 0) {
        StageSelectPopup::OnStageUIClose.RemoveListener(m_stageMapClosed);
    }
}

void StartUI::ShowCoinsAfterStageMap()
{
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Show();
    }
    StageSelectPopup::OnStageUIClose.RemoveListener(m_stageMapClosed);
    // Zero tells OnDestroy that nothing is left to remove.
    m_stageMapClosed = 0;
}

void StartUI::OnTapGameStart()
{
    Haptics::Play(EHapticType::Success);
    GameMainUIManager* menu = GameMainUIManager::Instance();
    if (menu != nullptr) {
        menu->HandleContinueLogic();
    }
    GetGameObject().SetActive(false);
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Hide();
    }
    SoundManagerPlayer::PlayEffect(START_SOUND);
    // Sent after this screen and the coins are hidden, so listeners that run during the dispatch
    // already find them gone.
    GlobalEvent::DispatchEvent("StartGame");
    if (menu != nullptr && menu->GameBeginUI() != nullptr) {
        menu->GameBeginUI()->GetGameObject().SetActive(false);
    }
}
