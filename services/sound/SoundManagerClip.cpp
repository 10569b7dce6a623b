/*
 * Passes a slot's operations on to its audio source and tolerates a missing one. The slot's own
 * state is the path, which LoadSoundClip reads, and the pause flag, which keeps the slot from
 * being reused.
 */
#include "services/sound/SoundManagerClip.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"

void SoundManagerClip::LoadSoundClip()
{
    if (_audiSource) {
        _audiSource->SetClip(Resources::Load<AudioClip>(_audioClipPath));
    }
}

float SoundManagerClip::GetAudioLength() const
{
    if (!_audiSource || !_audiSource->GetClip()) {
        return 0.f;
    }
    return _audiSource->GetClip()->GetLength();
}

bool SoundManagerClip::IsPlaying() const { return _audiSource && _audiSource->GetClip() && _audiSource->IsPlaying(); }

void SoundManagerClip::PauseClip()
{
    _isPaused = true;
    if (_audiSource) {
        _audiSource->Pause();
    }
}

void SoundManagerClip::UnPauseClip()
{
    // Clearing the flag makes the slot available again once its source stops.
    _isPaused = false;
    if (_audiSource) {
        _audiSource->Play();
    }
}

// Leaves _isPaused as it was, so FindFreeAudioSource judges the slot by the flag's earlier value.
void SoundManagerClip::SetPauseWithoutFlag(bool pause)
{
    if (!_audiSource) {
        return;
    }
    if (pause) {
        _audiSource->Pause();
    } else {
        _audiSource->UnPause();
    }
}

void SoundManagerClip::MuteClip()
{
    if (_audiSource) {
        _audiSource->SetMute(true);
    }
}

void SoundManagerClip::UnmuteClip()
{
    if (_audiSource) {
        _audiSource->SetMute(false);
    }
}
