#pragma once
#include "engine/audio/AudioLog.h"
#include "engine/audio/SourcePlayback.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

class AudioClip;
class AudioMixerGroup;

// Plays clips on its object: one main clip (Play, optionally looping) and overlapping one-shots.
// Loudness is volume x the output group's gain, or nothing while muted. Positions advance in the
// effects phase on unscaled time; disabling the source stops it. Pause holds everything; any new
// play request ends the pause, so a paused source never collects one-shots that cannot sound.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    void SetClip(std::shared_ptr<AudioClip> clip) { m_clip = std::move(clip); }
    [[nodiscard]] const std::shared_ptr<AudioClip>& GetClip() const { return m_clip; }
    void SetLoop(bool loop) { m_loop = loop; }
    [[nodiscard]] bool IsLooping() const { return m_loop; }
    void SetMute(bool mute);
    [[nodiscard]] bool IsMuted() const { return m_mute; }
    void SetVolume(float volume);  // clamped to [0, 1]
    [[nodiscard]] float GetVolume() const { return m_volume; }
    void SetPlayOnAwake(bool playOnAwake) { m_playOnAwake = playOnAwake; }
    [[nodiscard]] bool GetPlayOnAwake() const { return m_playOnAwake; }
    void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group);
    [[nodiscard]] const std::shared_ptr<AudioMixerGroup>& GetOutputGroup() const { return m_group; }

    void Play();                                                                    // the clip from 0
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.f);
    void Stop();     // the clip and every one-shot
    void Pause();    // everything, positions kept
    void UnPause();
    [[nodiscard]] bool IsPlaying() const { return m_playback.IsPlaying(); }  // false while paused
    [[nodiscard]] bool IsPaused() const { return m_playback.IsPaused(); }
    [[nodiscard]] float GetTime() const { return m_playback.MainTime(); }    // of the main clip

    void Advance(float seconds);  // the audio system, once a frame

    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] float CurrentGain() const;
    void Record(EAudioAction action, const std::shared_ptr<AudioClip>& clip) const;
    [[nodiscard]] bool CanSound(const char* operation) const;

    std::shared_ptr<AudioClip> m_clip;
    std::shared_ptr<AudioMixerGroup> m_group;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = false;
    float m_volume = 1.f;
    engine::detail::SourcePlayback m_playback;
};
