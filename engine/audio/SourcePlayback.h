#pragma once
#include "engine/audio/IAudioBackend.h"

#include <memory>
#include <optional>
#include <vector>

class AudioClip;

namespace engine::detail {

// What one audio source is sounding: its main clip and any overlapping one-shots, with their
// positions. Positions move only in Advance, so every run hears the same thing at the same frame;
// the backend is told only about starts, stops, pauses and loudness.
class SourcePlayback {
public:
    // Restarts the main clip from 0 (nothing sounds without a clip) and ends a pause.
    void Play(IAudioBackend& backend, std::shared_ptr<const AudioClip> clip, bool loop);
    // Adds a voice that plays once beside the others (ending a pause, like Play); the loop flag never
    // applies to it.
    void PlayOneShot(IAudioBackend& backend, std::shared_ptr<const AudioClip> clip, float volumeScale);
    void Stop(IAudioBackend& backend);      // everything; the main position returns to 0
    void Pause(IAudioBackend& backend);     // everything, positions kept
    void UnPause(IAudioBackend& backend);
    void Advance(IAudioBackend& backend, float seconds, bool loop);
    void SetGain(IAudioBackend& backend, float gain);  // the source's loudness before one-shot scales

    [[nodiscard]] bool IsPlaying() const { return !m_paused && (m_main.has_value() || !m_oneShots.empty()); }
    [[nodiscard]] bool IsPaused() const { return m_paused; }
    [[nodiscard]] float MainTime() const { return m_main ? m_main->time : 0.f; }
    [[nodiscard]] int OneShotCount() const { return static_cast<int>(m_oneShots.size()); }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float time = 0.f;
        float scale = 1.f;
        bool backendLoops = false;
        AudioVoiceId id = 0;
    };

    AudioVoiceId StartVoice(IAudioBackend& backend, const Voice& voice);
    static void StopVoice(IAudioBackend& backend, Voice& voice);
    template <class Fn>
    void ForEachVoice(Fn fn);

    std::optional<Voice> m_main;
    std::vector<Voice> m_oneShots;
    bool m_paused = false;
    float m_gain = 1.f;
};

}  // namespace engine::detail
