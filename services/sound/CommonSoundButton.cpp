/*
 * Funnels pointer events into two steps, OnButtonPress and OnClick, which each compare
 * m_soundPlayType with their own moment, so a press followed by its click sounds once.
 */
#include "services/sound/CommonSoundButton.h"

#include "services/sound/SoundManagerPlayer.h"

void CommonSoundButton::OnPointerDown(PointerEventData& /*eventData*/) { OnButtonPress(true); }

void CommonSoundButton::OnPointerUp(PointerEventData& /*eventData*/) { OnButtonPress(false); }

void CommonSoundButton::OnPointerClick(PointerEventData& /*eventData*/) { OnClick(); }

// Runs the click step alone: a button set to PressDown stays silent here.
void CommonSoundButton::OnButtonClick() { OnClick(); }

void CommonSoundButton::OnButtonPress(bool press)
{
    if (press && m_soundPlayType == AudioPlayType::PressDown) {
        PlayCommonSound();
    }
}

void CommonSoundButton::OnClick()
{
    if (m_soundPlayType == AudioPlayType::Click) {
        PlayCommonSound();
    }
}

// An empty path plays nothing that can be heard.
void CommonSoundButton::PlayCommonSound() const
{
    SoundManagerPlayer::PlayEffect(m_commonSound);
}
