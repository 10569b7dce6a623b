/*
 * Runs one shrinking circle at a time and passes its scale on when the player taps or the circle
 * runs out. ShowCircle starts a tween, OnCircleStep keeps m_currentValue and the centre colour in
 * step with it, and HandleButtonDown ends it and calls OnButtonClickTrigger. In guide mode the
 * finished circle stops game time and music instead, until a tap goes through LeaveGuidePause. The
 * remaining methods set what the widgets show, and Update eases the bar towards its target.
 */
#include "minigames/dance/DanceScreen.h"

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/HandleWidgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LevelFunnelMgr.h"
#include "minigames/dance/MiniDanceDownButton.h"

#include <algorithm>

void DanceScreen::Update()
{
    if (m_progress) {
        // At 10 per second, a frame of 0.02 s moves the fill by at most 0.2, so an empty bar takes
        // five such frames to fill.
        m_progress->SetFillAmount(Math::MoveTowards(m_progress->GetFillAmount(), m_targetProgress, BarSpeed * Time::DeltaTime()));
    }
}

void DanceScreen::SetCentreColor(const Color& color)
{
    if (m_imgCenter) {
        m_imgCenter->SetColor(color);
    }
}

void DanceScreen::ShowCircle(float scale, float time)
{
    if (!m_circle) {
        Log::Error("DanceScreen->ShowCircle: the screen has no circle");
        return;
    }
    // One circle at a time: a circle still closing would otherwise tap on its own later.
    Tween::Kill(m_circle->GetGameObject());
    m_circle->GetTransform().SetLocalScale(Vector3(1.f));
    HandleWidgets::SetShown(m_circle, true);
    SetCentreColor(m_normalColor.m_color);
    // Set before the first tween step, so a tap that comes earlier is judged at full size and not
    // at the last circle's scale.
    m_currentValue = 1.f;
    float endScale = scale;
    // The guide does not show the button yet; OnCircleClosed does so once the circle has stopped.
    if (m_needGuide) {
        endScale = GuidePauseScale(scale);
    } else {
        HandleWidgets::SetShown(m_downButton, true);
        OnCircleOpened();
    }
    Tween::Value(m_circle->GetGameObject(), 1.f, endScale, time, [this](float value) { OnCircleStep(value); })
        .SetEase(Ease::Linear)
        .SetOwner(*this)
        .OnComplete([this] { OnCircleClosed(); });
}

void DanceScreen::OnCircleStep(float value)
{
    if (m_circle) {
        m_circle->GetTransform().SetLocalScale(Vector3(value, value, 1.f));
    }
    m_currentValue = value;
    SetCentreColor(Judge(value) == EMiniDanceState::Perfect ? m_successColor.m_color : m_normalColor.m_color);
}

void DanceScreen::OnCircleClosed()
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

void DanceScreen::LeaveGuidePause()
{
    // HandleButtonDown calls this on every tap, so without the test an ordinary tap would also
    // reset the time scale and the music.
    if (!m_guidePaused) {
        return;
    }
    m_guidePaused = false;
    Time::SetTimeScale(1.f);
    if (LevelFunnelMgr* funnel = LevelFunnelMgr::Instance()) {
        funnel->PauseBGM(false);
    }
}

void DanceScreen::HandleButtonDown()
{
    // Cleared by the first tap, so the guide runs once and later circles take the normal path.
    m_needGuide = false;
    LeaveGuidePause();
    OnTapped();
    HandleWidgets::SetShown(m_tips, false);
    HideCircle();
    // Called last, so a handler that opens a new circle does not have it hidden again by
    // HideCircle. m_currentValue still holds the scale at which the circle stopped.
    if (OnButtonClickTrigger) {
        OnButtonClickTrigger(m_currentValue);
    }
}

void DanceScreen::HideCircle()
{
    if (m_circle) {
        Tween::Kill(m_circle->GetGameObject());
    }
    HandleWidgets::SetShown(m_circle, false);
    HandleWidgets::SetShown(m_downButton, false);
}

void DanceScreen::OnDanceStateTrigger(EMiniDanceState state)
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

void DanceScreen::SetImgColor(EMiniDanceState state)
{
    // Cool gets the success colour here, while OnCircleStep gives it to Perfect alone.
    SetCentreColor(state == EMiniDanceState::Miss ? m_missColor.m_color : m_successColor.m_color);
}

std::shared_ptr<Sprite> DanceScreen::GetSpriteByDanceState(EMiniDanceState state)
{
    // Recorded even when no image matches, so LastState reports the latest state asked for.
    m_getState = state;
    const auto image = std::find_if(m_texts.begin(), m_texts.end(), [state](const DanceStateImage& i) { return i.m_state == state; });
    if (image == m_texts.end()) {
        Log::Warning("DanceScreen->GetSpriteByDanceState: no image for " + ToString(state));
        return nullptr;
    }
    return image->m_sprite;
}

void DanceScreen::SetHeartCount(int count)
{
    for (std::size_t i = 0; i < m_hearts.size(); ++i) {
        // With three hearts and a count of 2, indices 0 and 1 are shown and 2 is hidden; a count
        // of 0 or less hides them all.
        HandleWidgets::SetShown(m_hearts[i], static_cast<int>(i) < count);
    }
}

void DanceScreen::SetCountTime(int count)
{
    HandleWidgets::SetShown(m_timeCount, true);
    HandleWidgets::SetText(m_timeCount, std::to_string(count));
}

void DanceScreen::HideCountTime() { HandleWidgets::SetShown(m_timeCount, false); }

void DanceScreen::HideBottoms() { SetBottomsShown(false); }

void DanceScreen::ShowBottoms() { SetBottomsShown(true); }

void DanceScreen::SetBottomsShown(bool shown)
{
    for (const Handle<GameObject>& bottom : m_bottoms) {
        HandleWidgets::SetShown(bottom, shown);
    }
}

void DanceScreen::SetTargetProgress(float progress) { m_targetProgress = progress; }
