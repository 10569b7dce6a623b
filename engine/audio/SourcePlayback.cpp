/*
 * Keeps the positions of one main clip and a list of one-shots, and passes starts, stops, pauses
 * and gains on to the backend given in the call. Time passes only in Advance; the backend is not
 * asked whether a sound has finished. A voice with id 0 has no backend sound but still ages and
 * ends on time. Stored ids come from that backend's Start, so later calls need the same backend.
 */
#include "engine/audio/SourcePlayback.h"

#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine::detail {

template <class Fn>
void SourcePlayback::ForEachVoice(Fn fn)
{
    if (m_main) {
        fn(*m_main);
    }
    for (Voice& voice : m_oneShots) {
        fn(voice);
    }
}

AudioVoiceId SourcePlayback::StartVoice(IAudioBackend& backend, const Voice& voice)
{
    const AudioVoiceId id = backend.Start(voice.clip, voice.backendLoops, m_gain * voice.scale);
    if (id != 0 && m_paused) {
        backend.SetPaused(id, true);
    }
    return id;
}

void SourcePlayback::StopVoice(IAudioBackend& backend, Voice& voice)
{
    if (voice.id != 0) {
        backend.Stop(voice.id);
        voice.id = 0;
    }
}

void SourcePlayback::Play(IAudioBackend& backend, std::shared_ptr<const AudioClip> clip, bool loop)
{
    // The old main voice is stopped before UnPause, so a paused clip is not resumed just before it
    // is replaced.
    if (m_main) {
        StopVoice(backend, *m_main);
        m_main.reset();
    }
    // Runs before the null check and before StartVoice: one-shots resume even without a clip, and
    // the new voice does not start paused.
    UnPause(backend);
    if (!clip) {
        return;
    }
    m_main = Voice{std::move(clip), 0.f, 1.f, loop, 0};
    m_main->id = StartVoice(backend, *m_main);
}

void SourcePlayback::PlayOneShot(IAudioBackend& backend, std::shared_ptr<const AudioClip> clip, float volumeScale)
{
    if (!clip) {
        return;
    }
    // Comes after the null check, so a missing clip leaves the pause alone, unlike in Play.
    UnPause(backend);
    Voice voice{std::move(clip), 0.f, volumeScale, false, 0};
    voice.id = StartVoice(backend, voice);
    m_oneShots.push_back(std::move(voice));
}

void SourcePlayback::Stop(IAudioBackend& backend)
{
    ForEachVoice([&](Voice& voice) { StopVoice(backend, voice); });
    m_main.reset();
    m_oneShots.clear();
    m_paused = false;
}

void SourcePlayback::Pause(IAudioBackend& backend)
{
    if (m_paused) {
        return;
    }
    m_paused = true;
    ForEachVoice([&](Voice& voice) {
        if (voice.id != 0) {
            backend.SetPaused(voice.id, true);
        }
    });
}

void SourcePlayback::UnPause(IAudioBackend& backend)
{
    if (!m_paused) {
        return;
    }
    m_paused = false;
    ForEachVoice([&](Voice& voice) {
        if (voice.id != 0) {
            backend.SetPaused(voice.id, false);
        }
    });
}

void SourcePlayback::Advance(IAudioBackend& backend, float seconds, bool loop)
{
    if (m_paused) {
        return;
    }
    if (m_main) {
        Voice& main = *m_main;
        const float length = main.clip->GetLength();
        main.time += seconds;
        if (main.time >= length) {
            // With a length of 2 s, 1.9 + 0.5 wraps to 0.4. A zero-length clip takes the other
            // branch and ends, because fmod by 0 gives NaN.
            if (loop && length > 0.f) {
                main.time = std::fmod(main.time, length);
                // The loop flag may have been switched on after the start: keep the sound going.
                if (!main.backendLoops) {
                    StopVoice(backend, main);
                    main.backendLoops = true;
                    main.id = StartVoice(backend, main);
                }
            } else {
                StopVoice(backend, main);
                m_main.reset();
            }
        }
    }
    std::erase_if(m_oneShots, [&](Voice& voice) {
        voice.time += seconds;
        if (voice.time < voice.clip->GetLength()) {
            return false;
        }
        // Stopped before the entry is erased, since the id needed to stop it is lost with the
        // entry.
        StopVoice(backend, voice);
        return true;
    });
}

void SourcePlayback::SetGain(IAudioBackend& backend, float gain)
{
    if (gain == m_gain) {
        return;
    }
    m_gain = gain;
    ForEachVoice([&](Voice& voice) {
        if (voice.id != 0) {
            backend.SetGain(voice.id, m_gain * voice.scale);
        }
    });
}

}  // namespace engine::detail
