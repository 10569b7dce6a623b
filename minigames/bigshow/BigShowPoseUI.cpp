/*
 * Moves the pose thumbnail between its corner and the screen centre, and leads both early exits to
 * one callback. Show enlarges the panel and stores its corner in m_originPos, which ShrinkPanel
 * later returns it to. After that, a tap on the panel enlarges it and the next press shrinks it.
 * m_canClose is true from the end of the enlarging until the end of the shrinking, and the tween
 * checks block input while the panel moves.
 */
#include "minigames/bigshow/BigShowPoseUI.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/HandleWidgets.h"
#include "engine/ui/RawImage.h"
#include "meta/GameRvButton.h"
#include "minigames/bigshow/BigShowPoseProgressUI.h"

void BigShowPoseUI::OnEnable()
{
    HandleWidgets::SetShown(m_poseRoot, false);
    if (Button* panel = m_rootButton.Get()) {
        // OnEnable runs at every activation, so the old listener goes first; otherwise one tap
        // would be handled several times.
        panel->OnClick().RemoveListeners(*this);
        panel->OnClick().AddListener(*this, [this] { OnClickPoseButton(); });
    }
    if (Button* confirm = m_confirmButton.Get()) {
        confirm->OnClick().RemoveListeners(*this);
        confirm->OnClick().AddListener(*this, [this] { OnNextButton(); });
    }
    HandleWidgets::SetShown(m_confirmButton, false);
    if (GameRvButton* skip = m_skipButton.Get()) {
        skip->OnRewardAdsSuccess = [this] { OnSkipAdsSuccess(); };
        skip->OnRewardAdsFailed = [this] { OnSkipAdsFail(); };
    }
    HandleWidgets::SetShown(m_maskGo, false);
    HandleWidgets::SetShown(m_skipButton, false);
    m_canClose = false;
    Invoke(SHOW_SKIP_BUTTON, SkipButtonDelay, &BigShowPoseUI::ShowSkipButton);
}

void BigShowPoseUI::OnDisable()
{
    if (GameRvButton* skip = m_skipButton.Get()) {
        skip->OnRewardAdsSuccess = nullptr;
        skip->OnRewardAdsFailed = nullptr;
    }
    CancelInvoke(SHOW_SKIP_BUTTON);
}

void BigShowPoseUI::Update()
{
    // m_canClose stays true while the panel shrinks, so the tween check is what stops a second
    // press from starting another shrink.
    if (!m_poseRoot || !m_canClose || Tween::IsTweening(m_poseRoot->GetTransform()) || !Input::GetMouseButtonDown(0)) {
        return;
    }
    ShrinkPanel();
}

void BigShowPoseUI::UpdateProgress(float progress)
{
    if (BigShowPoseProgressUI* bar = m_progressUI.Get()) {
        bar->SetProgress(progress);
    }
    // Nothing here hides the button when the match drops again: after 0.62 and then 0.4 it still
    // shows.
    if (progress >= ANCHOR_SKIP_PROGRESS) {
        HandleWidgets::SetShown(m_confirmButton, true);
    }
}

void BigShowPoseUI::SetTexture(std::shared_ptr<Texture> texture)
{
    if (RawImage* image = m_targetImage.Get()) {
        image->SetTexture(std::move(texture));
    }
}

void BigShowPoseUI::Show() { StartRoutine(ShowRoutine()); }

Routine BigShowPoseUI::ShowRoutine()
{
    if (!m_poseRoot || !m_centerAnchor) {
        co_return;
    }
    m_poseRoot->SetActive(true);
    Transform& panel = m_poseRoot->GetTransform();
    // Both corner positions must be read before the panel moves: the local one for the return
    // below, the world one for ShrinkPanel.
    const Vector3 cornerLocal = panel.GetLocalPosition();
    m_originPos = panel.GetPosition();
    panel.SetPosition(m_centerAnchor->GetTransform().GetPosition());
    panel.SetLocalScale(Vector3(EnlargedScale));
    co_await WaitSeconds(EnlargedHoldSeconds);
    // The handle is tested again because the panel may have been destroyed during the wait.
    if (m_poseRoot) {
        Tween::LocalMove(m_poseRoot->GetTransform(), cornerLocal, PanelMoveSeconds).SetEase(Ease::InOutSine);
        Tween::Scale(m_poseRoot->GetTransform(), 1.f, PanelMoveSeconds).SetEase(Ease::InOutSine);
    }
}

void BigShowPoseUI::ShowSkipButton()
{
    if (GameRvButton* skip = m_skipButton.Get()) {
        skip->SetActive(true);
    }
}

void BigShowPoseUI::OnNextButton()
{
    if (OnNextState) {
        OnNextState();
    }
    HandleWidgets::SetShown(m_confirmButton, false);
    HandleWidgets::SetShown(m_skipButton, false);
}

void BigShowPoseUI::OnSkipAdsSuccess() { OnNextButton(); }

void BigShowPoseUI::OnClickPoseButton()
{
    if (!m_poseRoot || !m_centerAnchor || m_canClose || Tween::IsTweening(m_poseRoot->GetTransform())) {
        return;
    }
    HandleWidgets::SetShown(m_maskGo, true);
    Transform& panel = m_poseRoot->GetTransform();
    Tween::Move(panel, m_centerAnchor->GetTransform().GetPosition(), PanelMoveSeconds).SetEase(Ease::InOutSine);
    // Closing is allowed only from here on, so the press that opened the panel can't also shrink
    // it.
    Tween::Scale(panel, EnlargedScale, PanelMoveSeconds).SetEase(Ease::InOutSine).SetOwner(*this).OnComplete([this] {
        m_canClose = true;
    });
}

void BigShowPoseUI::ShrinkPanel()
{
    // Needs no null check, since Update has just tested m_poseRoot.
    Transform& panel = m_poseRoot->GetTransform();
    Tween::Move(panel, m_originPos, PanelMoveSeconds).SetEase(Ease::InOutSine);
    Tween::Scale(panel, 1.f, PanelMoveSeconds).SetEase(Ease::InOutSine).SetOwner(*this).OnComplete([this] {
        m_canClose = false;
        HandleWidgets::SetShown(m_maskGo, false);
    });
}
