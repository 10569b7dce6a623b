/*
 * Runs the dance screen's own controls on top of the DanceScreen base. Start hides the play
 * widgets and leaves the start button showing; pressing it starts the game and swaps the start
 * widgets for the hearts and score bar. Back and skip appear only once play is under way, through
 * the OnCircleOpened and OnTapped hooks, and m_gameEnded keeps them hidden after the end. Judging
 * is passed to the running game's configuration.
 */
#include "minigames/dance/MiniDanceUI.h"

#include "dancer/BackButton.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonWiring.h"
#include "engine/ui/HandleWidgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LevelFunnelMgr.h"
#include "framework/Event/GlobalEvent.h"
#include "minigames/dance/MiniDanceDownButton.h"
#include "minigames/dance/MiniGame_Dance.h"

namespace {
// Past this many lost tries at the level the skip button is offered.
constexpr int SkipOfferedAboveFails = 1;
}  // namespace

void MiniDanceUI::Start()
{
    // The search includes inactive children, so the button is found even when it is hidden.
    m_backButton = Handle<BackButton>(GetGameObject().GetComponentInChildren<BackButton>(true));
    HandleWidgets::SetShown(m_tips, false);
    HandleWidgets::SetShown(m_imgText, false);
    HandleWidgets::SetShown(m_circle, false);
    HandleWidgets::SetShown(m_downButton, false);
    HandleWidgets::SetShown(m_showCta, false);
    HandleWidgets::SetShown(m_backButton, false);
    if (m_downButton) {
        // Dropping this screen's earlier listener first means one press is judged once, even if
        // Start runs again.
        m_downButton->m_onPointerDown.RemoveListeners(*this);
        m_downButton->m_onPointerDown.AddListener(*this, [this] { HandleButtonDown(); });
    }
    SetTargetProgress(0.f);
    // The drawn fill is emptied as well as the target, so the bar starts at zero.
    if (m_progress) {
        m_progress->SetFillAmount(0.f);
    }
    HandleWidgets::SetShown(m_progressParent, false);
    HandleWidgets::SetShown(m_heartParent, false);
    HandleWidgets::SetShown(m_startButtonDisplay, true);
    WireButton(m_startButton, *this, &MiniDanceUI::OnStartButton);
    const LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    m_needGuide = funnel != nullptr && funnel->NeedGuide();
    SetCentreColor(m_normalColor.m_color);
    HandleWidgets::SetShown(m_skipButton, false);
    WireButton(m_skipButton, *this, &MiniDanceUI::OnSkipButton);
    HandleWidgets::SetShown(m_levelCtaText, Prefs::GetInt(FIRST_TIP_KEY) == 0);
}

void MiniDanceUI::OnStartButton()
{
    if (MiniGame_Dance* dance = MiniGame_Dance::Instance()) {
        dance->GameStart();
    }
    HandleWidgets::SetShown(m_startButton, false);
    HandleWidgets::SetShown(m_startButtonDisplay, false);
    HandleWidgets::SetShown(m_heartParent, true);
    HandleWidgets::SetShown(m_progressParent, true);
    HandleWidgets::SetShown(m_showCta, true);
    // The preference is written on the first start, so the hint does not return on later visits or
    // retries.
    if (Prefs::GetInt(FIRST_TIP_KEY) == 0) {
        Prefs::SetInt(FIRST_TIP_KEY, 1);
        HandleWidgets::SetShown(m_levelCtaText, false);
    }
}

// One skip per level: a second tap before the next level loads would skip it as well.
void MiniDanceUI::OnSkipButton()
{
    if (m_skipped || m_gameEnded) {
        return;
    }
    m_skipped = true;
    GlobalEvent::DispatchEvent("SkipFunnel");
}

void MiniDanceUI::ShowSkipButtonWhenOffered()
{
    const LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    // With one failure the button stays hidden (1 > 1 is false); with two it shows. Without a
    // funnel there is no count, so it stays hidden.
    HandleWidgets::SetShown(m_skipButton, !m_gameEnded && funnel != nullptr && funnel->FailCount() > SkipOfferedAboveFails);
}

void MiniDanceUI::ShowBackButton()
{
    if (!m_gameEnded) {
        HandleWidgets::SetShown(m_backButton, true);
    }
}

void MiniDanceUI::OnCircleOpened()
{
    ShowBackButton();
    ShowSkipButtonWhenOffered();
}

void MiniDanceUI::OnTapped()
{
    ShowSkipButtonWhenOffered();
    ShowBackButton();
}

void MiniDanceUI::OnGameEnd()
{
    // Set before hiding, so that a later circle or tap hook cannot bring the buttons back.
    m_gameEnded = true;
    HandleWidgets::SetShown(m_backButton, false);
    HandleWidgets::SetShown(m_skipButton, false);
    LeaveGuidePause();
}

EMiniDanceState MiniDanceUI::Judge(float scale) const
{
    const MiniGame_Dance* dance = MiniGame_Dance::Instance();
    // Without a running game there are no radius limits to judge by, so the tap counts as a Miss.
    return dance != nullptr ? dance->Config().GetDanceStateByRadius(scale) : EMiniDanceState::Miss;
}

float MiniDanceUI::GuidePauseScale(float scale) const
{
    const MiniGame_Dance* dance = MiniGame_Dance::Instance();
    // With no game the given scale is returned unchanged.
    return dance != nullptr ? dance->Config().m_guidePauseScale : scale;
}
