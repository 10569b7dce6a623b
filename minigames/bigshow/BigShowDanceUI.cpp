#include "minigames/bigshow/BigShowDanceUI.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonWiring.h"
#include "engine/ui/HandleWidgets.h"
#include "engine/ui/Image.h"
#include "minigames/bigshow/BigShowDanceDownButtonEffect.h"
#include "minigames/dance/MiniDanceDownButton.h"

// Before the tap effect adds its own handler, so the effect sees this tap's judgement.
void BigShowDanceUI::Start()
{
    if (m_downButton) {
        m_downButton->m_onPointerDown.RemoveListeners(*this);
        m_downButton->m_onPointerDown.AddListener(*this, [this] { HandleButtonDown(); });
    }
}

void BigShowDanceUI::Init()
{
    Tween::Kill(GetGameObject());
    if (m_circle) {
        Tween::Kill(m_circle->GetGameObject());
    }
    // A win hides the tap area; a later dance stage of the same show needs it back.
    ShowBottoms();
    HandleWidgets::SetShown(m_tips, false);
    HandleWidgets::SetShown(m_imgText, false);
    HandleWidgets::SetShown(m_circle, false);
    HandleWidgets::SetShown(m_downButton, false);
    SetTargetProgress(0.f);
    SetCentreColor(m_normalColor.m_color);
    for (const Handle<GameObject>& heart : m_hearts) {
        HandleWidgets::SetShown(heart, true);
    }
    HandleWidgets::SetShown(m_startButton, false);
    HandleWidgets::SetShown(m_heartParent, true);
    HandleWidgets::SetShown(m_progressParent, true);
    HandleWidgets::SetShown(m_showCta, true);
    HandleWidgets::SetShown(m_noThanks, false);
    HandleWidgets::SetShown(m_RvReJump, false);
}

void BigShowDanceUI::InitFailbutton(std::function<void()> noThanks, std::function<void()> reJump)
{
    m_onNoThanks = std::move(noThanks);
    m_onReJump = std::move(reJump);
    WireButton(m_noThanks, *this, &BigShowDanceUI::OnNoThanks);
    WireButton(m_RvReJump, *this, &BigShowDanceUI::OnReJump);
}

// Each panel button acts once per showing of the panel: a second tap before it goes would restart
// the show twice or replay the dance over itself.
void BigShowDanceUI::OnNoThanks()
{
    if (!TakeFailPanelAnswer()) {
        return;
    }
    if (m_onNoThanks) {
        m_onNoThanks();
    }
}

void BigShowDanceUI::OnReJump()
{
    if (!TakeFailPanelAnswer()) {
        return;
    }
    if (m_onReJump) {
        m_onReJump();
    }
}

bool BigShowDanceUI::TakeFailPanelAnswer()
{
    if (!m_failPanelOpen) {
        return false;
    }
    m_failPanelOpen = false;
    HandleWidgets::SetShown(m_noThanks, false);
    HandleWidgets::SetShown(m_RvReJump, false);
    return true;
}

void BigShowDanceUI::SetFailUIEnable(bool enable)
{
    m_failPanelOpen = enable;
    if (m_downButtonEffect) {
        m_downButtonEffect->SetEnabled(!enable);
        m_downButtonEffect->GetGameObject().SetActive(!enable);
    }
    HandleWidgets::SetShown(m_showCta, !enable);
    HandleWidgets::SetShown(m_RvReJump, enable);
    HandleWidgets::SetShown(m_noThanks, enable);
}

EMiniDanceState BigShowDanceUI::Judge(float scale) const
{
    return OnGetDanceState ? OnGetDanceState(scale) : EMiniDanceState::Miss;
}

float BigShowDanceUI::GuidePauseScale(float /*scale*/) const { return m_guidePauseScale; }
