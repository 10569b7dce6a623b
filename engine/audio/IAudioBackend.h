#pragma once
#include <cstdint>
#include <memory>

class AudioClip;

using AudioVoiceId = std::uint64_t;  // 0: no voice

// What makes the sound. The engine keeps every position itself and tells the backend only when a
// voice starts, stops, pauses or changes loudness, so playback logic is identical with or without
// sound hardware.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Starts sounding `clip` from its beginning; 0 when it cannot (no device, no free channel).
    virtual AudioVoiceId Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) = 0;
    virtual void Stop(AudioVoiceId voice) = 0;
    virtual void SetPaused(AudioVoiceId voice, bool paused) = 0;
    virtual void SetGain(AudioVoiceId voice, float gain) = 0;  // 0..1: volume, group gains and mute
};
