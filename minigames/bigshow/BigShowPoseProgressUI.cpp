/*
 * Moves the displayed match towards the latest value from SetProgress, starting empty on each
 * enable.
 */
#include "minigames/bigshow/BigShowPoseProgressUI.h"

#include "engine/math/Math.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

void BigShowPoseProgressUI::OnEnable()
{
    m_targetProgress = 0.f;
    m_currentProgress = 0.f;
    if (Image* fill = m_progress.Get()) {
        fill->SetFillAmount(0.f);
    }
}

void BigShowPoseProgressUI::Update()
{
    // At FillSpeed 2, a frame of 0.1 s moves the bar by at most 0.2.
    m_currentProgress = Math::MoveTowards(m_currentProgress, m_targetProgress, FillSpeed * Time::DeltaTime());
    if (Image* fill = m_progress.Get()) {
        fill->SetFillAmount(m_currentProgress);
    }
}
