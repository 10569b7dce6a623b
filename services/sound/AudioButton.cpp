/*
 * Chooses the path at click time, so a changed AudioName takes effect.
 */
#include "services/sound/AudioButton.h"

#include "services/sound/SoundManagerPlayer.h"

void AudioButton::OnPointerClick(PointerEventData& /*eventData*/)
{
    SoundManagerPlayer::PlayEffect(AudioName.empty() ? Default_Button_Audio : AudioName);
}
