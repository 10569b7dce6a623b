#include "minigames/dance/MiniDanceUI.h"

#include "dancer/BackButton.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LevelFunnelMgr.h"
#include "framework/Event/GlobalEvent.h"
#include "engine/ui/ButtonWiring.h"
#include "engine/ui/HandleWidgets.h"
#include "minigames/dance/MiniDanceDownButton.h"
#include "minigames/dance/MiniGame_Dance.h"

#include <algorithm>

namespace {
// Past this many lost tries at the level the skip button is offered.
constexpr int SkipOfferedAboveFails = 1;

void SetColor(const Handle<Image>& image, const Color& color)
{
    if (image) {
        image->SetColor(color);
    }
}
}  // namespace

void MiniDanceUI::Start()
{
    m_backButton = Handle<BackButton>(GetGameObject().GetComponentInChildren<BackButton>(true));
    HandleWidgets::SetShown(m_tips, false);
    HandleWidgets::SetShown(m_imgText, false);
    HandleWidgets::SetShown(m_circle, false);
    HandleWidgets::SetShown(m_downButton, false);
    HandleWidgets::SetShown(m_showCta, false);
    HandleWidgets::SetShown(m_backButton, false);
    if (m_downButton) {
        m_downButton->m_onPointerDown.RemoveListeners(*this);
        m_downButton->m_onPointerDown.AddListener(*this, [this] { HandleButtonDown(); });
    }
    SetTargetProgress(0.f);
    if (m_progress) {
        m_progress->SetFillAmount(0.f);
    }
    HandleWidgets::SetShown(m_progressParent, false);
    HandleWidgets::SetShown(m_heartParent, false);
    HandleWidgets::SetShown(m_startButtonDisplay, true);
    WireButton(m_startButton, *this, &MiniDanceUI::OnStartButton);
    const LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    m_needGuide = funnel != nullptr && funnel->NeedGuide();
    SetColor(m_imgCenter, m_normalColor.m_color);
    HandleWidgets::SetShown(m_skipButton, false);
    WireButton(m_skipButton, *this, &MiniDanceUI::OnSkipButton);
    HandleWidgets::SetShown(m_levelCtaText, Prefs::GetInt(FIRST_TIP_KEY) == 0);
}

void MiniDanceUI::Update()
{
    if (m_progress) {
        m_progress->SetFillAmount(Math::MoveTowards(m_progress->GetFillAmount(), m_targetProgress, BarSpeed * Time::DeltaTime()));
    }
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
    HandleWidgets::SetShown(m_skipButton, !m_gameEnded && funnel != nullptr && funnel->FailCount() > SkipOfferedAboveFails);
}

void MiniDanceUI::ShowBackButton()
{
    if (!m_gameEnded) {
        HandleWidgets::SetShown(m_backButton, true);
    }
}

void MiniDanceUI::ShowCircle(float scale, float time)
{
    if (!m_circle) {
        Log::Error("MiniDanceUI->ShowCircle: the screen has no circle");
        return;
    }
    // One circle at a time: a circle still closing would otherwise tap on its own later.
    Tween::Kill(m_circle->GetGameObject());
    m_circle->GetTransform().SetLocalScale(Vector3(1.f));
    HandleWidgets::SetShown(m_circle, true);
    SetColor(m_imgCenter, m_normalColor.m_color);
    m_currentValue = 1.f;
    float endScale = scale;
    if (m_needGuide) {
        const MiniGame_Dance* dance = MiniGame_Dance::Instance();
        endScale = dance != nullptr ? dance->Config().m_guidePauseScale : scale;
    } else {
        HandleWidgets::SetShown(m_downButton, true);
        ShowBackButton();
        ShowSkipButtonWhenOffered();
    }
    Tween::Value(m_circle->GetGameObject(), 1.f, endScale, time, [this](float value) { OnCircleStep(value); })
        .SetEase(Ease::Linear)
        .SetOwner(*this)
        .OnComplete([this] { OnCircleClosed(); });
}

void MiniDanceUI::OnCircleStep(float value)
{
    if (m_circle) {
        m_circle->GetTransform().SetLocalScale(Vector3(value, value, 1.f));
    }
    m_currentValue = value;
    SetColor(m_imgCenter, Judge(value) == EMiniDanceState::Perfect ? m_successColor.m_color : m_normalColor.m_color);
}

void MiniDanceUI::OnCircleClosed()
{
    if (!m_needGuide) {
        HandleButtonDown();  // judged at the end scale; the circle and the button go
        return;
    }
    // The first-time guide holds the game still on the closed circle until the player taps.
    m_guidePaused = true;
    Time::SetTimeScale(0.f);
    if (LevelFunnelMgr* funnel = LevelFunnelMgr::Instance()) {
        funnel->PauseBGM(true);
    }
    HandleWidgets::SetShown(m_tips, true);
    HandleWidgets::SetShown(m_downButton, true);
}

void MiniDanceUI::LeaveGuidePause()
{
    if (!m_guidePaused) {
        return;
    }
    m_guidePaused = false;
    Time::SetTimeScale(1.f);
    if (LevelFunnelMgr* funnel = LevelFunnelMgr::Instance()) {
        funnel->PauseBGM(false);
    }
}

void MiniDanceUI::HandleButtonDown()
{
    m_needGuide = false;
    LeaveGuidePause();
    ShowSkipButtonWhenOffered();
    ShowBackButton();
    HandleWidgets::SetShown(m_tips, false);
    HideCircle();
    if (OnButtonClickTrigger) {
        OnButtonClickTrigger(m_currentValue);
    }
}

void MiniDanceUI::HideCircle()
{
    if (m_circle) {
        Tween::Kill(m_circle->GetGameObject());
    }
    HandleWidgets::SetShown(m_circle, false);
    HandleWidgets::SetShown(m_downButton, false);
}

void MiniDanceUI::OnDanceStateTrigger(EMiniDanceState state)
{
    std::shared_ptr<Sprite> sprite = GetSpriteByDanceState(state);
    if (m_imgText) {
        m_imgText->SetSprite(std::move(sprite));
        m_imgText->SetNativeSize();
        // Hidden and shown again, so its animation starts over.
        m_imgText->GetGameObject().SetActive(false);
        m_imgText->GetGameObject().SetActive(true);
    }
    SetImgColor(state);
}

void MiniDanceUI::SetImgColor(EMiniDanceState state)
{
    SetColor(m_imgCenter, state == EMiniDanceState::Miss ? m_missColor.m_color : m_successColor.m_color);
}

std::shared_ptr<Sprite> MiniDanceUI::GetSpriteByDanceState(EMiniDanceState state)
{
    m_getState = state;
    const auto image = std::find_if(m_texts.begin(), m_texts.end(), [state](const DanceStateImage& i) { return i.m_state == state; });
    if (image == m_texts.end()) {
        Log::Warning("MiniDanceUI->GetSpriteByDanceState: no image for " + ToString(state));
        return nullptr;
    }
    return image->m_sprite;
}

void MiniDanceUI::SetHeartCount(int count)
{
    for (std::size_t i = 0; i < m_hearts.size(); ++i) {
        HandleWidgets::SetShown(m_hearts[i], static_cast<int>(i) < count);
    }
}

void MiniDanceUI::SetCountTime(int count)
{
    HandleWidgets::SetShown(m_timeCount, true);
    HandleWidgets::SetText(m_timeCount, std::to_string(count));
}

void MiniDanceUI::HideCountTime() { HandleWidgets::SetShown(m_timeCount, false); }

void MiniDanceUI::HideBottoms()
{
    for (const Handle<GameObject>& bottom : m_bottoms) {
        HandleWidgets::SetShown(bottom, false);
    }
}

void MiniDanceUI::OnGameEnd()
{
    m_gameEnded = true;
    HandleWidgets::SetShown(m_backButton, false);
    HandleWidgets::SetShown(m_skipButton, false);
    LeaveGuidePause();
}

void MiniDanceUI::SetTargetProgress(float progress) { m_targetProgress = progress; }

EMiniDanceState MiniDanceUI::Judge(float scale) const
{
    const MiniGame_Dance* dance = MiniGame_Dance::Instance();
    return dance != nullptr ? dance->Config().GetDanceStateByRadius(scale) : EMiniDanceState::Miss;
}
