#include "services/sound/AudioButton.h"

#include "services/sound/SoundManagerPlayer.h"

void AudioButton::OnPointerClick(PointerEventData& /*eventData*/)
{
    if (SoundManagerPlayer* sound = SoundManagerPlayer::Instance()) {
        sound->PlaySound(AudioName.empty() ? Default_Button_Audio : AudioName, SoundType::SFX, false);
    }
}
