/*
 * Turns play, pause and loudness requests into calls on m_playback, handing it the current backend
 * each time, and logs the requested actions. While no audio system exists, settings are still
 * stored but nothing is logged or sounded. OnEnable registers the source so that the system calls
 * Advance on it once a frame; OnDisable and the destructor stop playback and unregister it. The
 * gain is recomputed and passed on before each play request and in each Advance.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>

// Repeats the work of OnDisable for a source destroyed without it; Unregister simply finds no
// entry if OnDisable came first.
AudioSource::~AudioSource()
{
    if (AudioSystem* audio = AudioSystem::Current()) {
        m_playback.Stop(audio->Backend());
        audio->Unregister(*this);
    }
}

void AudioSource::SetMute(bool mute)
{
    // Returning early keeps the log to real changes of the mute state.
    if (mute == m_mute) {
        return;
    }
    m_mute = mute;
    Record(mute ? EAudioAction::Mute : EAudioAction::Unmute, m_clip);
    if (AudioSystem* audio = AudioSystem::Current()) {
        m_playback.SetGain(audio->Backend(), CurrentGain());
    }
}

void AudioSource::SetVolume(float volume)
{
    m_volume = std::clamp(volume, 0.f, 1.f);
    if (AudioSystem* audio = AudioSystem::Current()) {
        m_playback.SetGain(audio->Backend(), CurrentGain());
    }
}

// No gain is sent here; the new group's volume takes effect at the next Advance or play request.
void AudioSource::SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) { m_group = std::move(group); }

// Volume 0.5 in a group at -20 dB gives 0.5 x 0.1 = 0.05. Muting leaves m_volume untouched, so
// unmuting restores the old loudness.
float AudioSource::CurrentGain() const
{
    if (m_mute) {
        return 0.f;
    }
    return m_volume * (m_group ? m_group->GetGain() : 1.f);
}

// The clip is a parameter because a one-shot logs its own clip, not m_clip.
void AudioSource::Record(EAudioAction action, const std::shared_ptr<AudioClip>& clip) const
{
    if (AudioSystem* audio = AudioSystem::Current()) {
        audio->GetAudioLog().Record({Time::FrameCount(), GetGameObject().GetName(), clip ? clip->GetPathOrName() : std::string(), action,
                                     m_group ? m_group->GetName() : std::string()});
    }
}

// True also guarantees that AudioSystem::Current() is not null, which Play and PlayOneShot rely on
// when they dereference it. A disabled source is warned about; a missing audio system is passed
// over silently.
bool AudioSource::CanSound(const char* operation) const
{
    if (!IsActiveAndEnabled()) {
        Log::Warning(std::string("AudioSource->") + operation + ": " + GetGameObject().GetName() + " is disabled or inactive");
        return false;
    }
    return AudioSystem::Current() != nullptr;
}

void AudioSource::Play()
{
    if (!CanSound("Play")) {
        return;
    }
    // Logged before playback and whether or not a clip is set, so the log shows requests, not
    // sounds that were heard.
    Record(EAudioAction::Play, m_clip);
    IAudioBackend& backend = AudioSystem::Current()->Backend();
    m_playback.SetGain(backend, CurrentGain());
    m_playback.Play(backend, m_clip, m_loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale)
{
    if (!CanSound("PlayOneShot")) {
        return;
    }
    Record(EAudioAction::OneShot, clip);
    IAudioBackend& backend = AudioSystem::Current()->Backend();
    m_playback.SetGain(backend, CurrentGain());
    // A negative scale becomes 0; there is no upper limit here.
    m_playback.PlayOneShot(backend, clip, std::max(0.f, volumeScale));
}

// Unlike Play, this does not require the source to be active and enabled.
void AudioSource::Stop()
{
    if (AudioSystem* audio = AudioSystem::Current()) {
        Record(EAudioAction::Stop, m_clip);
        m_playback.Stop(audio->Backend());
    }
}

void AudioSource::Pause()
{
    if (AudioSystem* audio = AudioSystem::Current()) {
        Record(EAudioAction::Pause, m_clip);
        m_playback.Pause(audio->Backend());
    }
}

void AudioSource::UnPause()
{
    if (AudioSystem* audio = AudioSystem::Current()) {
        Record(EAudioAction::UnPause, m_clip);
        m_playback.UnPause(audio->Backend());
    }
}

void AudioSource::Advance(float seconds)
{
    if (AudioSystem* audio = AudioSystem::Current()) {
        m_playback.SetGain(audio->Backend(), CurrentGain());  // group volumes may have moved
        m_playback.Advance(audio->Backend(), seconds, m_loop);
    }
}

void AudioSource::OnEnable()
{
    if (AudioSystem* audio = AudioSystem::Current()) {
        audio->Register(*this);
    }
    // This runs on each enable, not just the first, and comes after registration so that the
    // playback started here is advanced.
    if (m_playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable()
{
    if (AudioSystem* audio = AudioSystem::Current()) {
        // Stops the playback directly instead of through Stop(), so disabling leaves no Stop entry
        // in the log.
        m_playback.Stop(audio->Backend());
        audio->Unregister(*this);
    }
}
