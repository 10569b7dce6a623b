/*
 * Prepares the show's opening and waits for one tap. Enter hooks StartShow to the start screen,
 * switches the level to this stage, readies the performer and opens the menu's begin screen.
 * StartShow undoes the menu part, starts the music and hands over to the next stage.
 */
#include "minigames/bigshow/BigShowStartState.h"

#include "engine/scene/GameObject.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "meta/CurrencyUI.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowModel.h"
#include "minigames/bigshow/BigShowStartUI.h"
#include "services/ads/QuorvEventManager.h"

namespace {
::GameBeginUI* BeginScreen()
{
    GameMainUIManager* menu = GameMainUIManager::Instance();
    return menu != nullptr ? menu->GameBeginUI() : nullptr;
}
}  // namespace

void BigShowStartState::Enter()
{
    BigShowState::Enter();
    // Cleared on every entry, so the stage can be started again if it is entered again.
    m_started = false;
    BigShowLevel& level = *entity;
    GameObject* root = level.GetRootByShowType(EBigShowType::Start);
    // The search includes inactive objects because the stage roots are built inactive and
    // ChangeState comes only afterwards.
    if (BigShowStartUI* screen = root != nullptr ? root->GetComponentInChildren<BigShowStartUI>(true) : nullptr) {
        screen->OnGameStart = [this] { StartShow(); };
    }
    level.ChangeState(EBigShowType::Start);
    if (BigShowModel* model = level.GetBigShowModel()) {
        model->InitAnimator(level.CurrentAnimData());
        model->InitMoveState();
    }
    if (::GameBeginUI* begin = BeginScreen()) {
        begin->GetGameObject().SetActive(true);
        begin->InitBigShow();
    }
}

void BigShowStartState::Execute() { BigShowState::Execute(); }

void BigShowStartState::Exit() { BigShowState::Exit(); }

void BigShowStartState::StartShow()
{
    if (m_started) {
        return;
    }
    // Set before the rest, so a repeated call can't report the mission or advance the level twice.
    m_started = true;
    if (::GameBeginUI* begin = BeginScreen()) {
        begin->GetGameObject().SetActive(false);
    }
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Hide();
    }
    BigShowLevel& level = *entity;
    if (LevelFunnelMgr* funnel = LevelFunnelMgr::Instance(); funnel != nullptr && level.BigShowConfig() != nullptr) {
        funnel->PlayBGM(level.BigShowConfig()->m_audioStartName);
    }
    QuorvEventManager::MissionStarted();
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->SetPreviousLevel();
    }
    // Comes last, so the menu, music and level records are settled before the next stage takes
    // over.
    level.NextState();
}
