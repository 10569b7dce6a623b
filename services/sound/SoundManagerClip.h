#pragma once
#include "engine/core/Handle.h"

#include <string>

class AudioSource;

// One pooled audio slot of a sound layer: the clip it played last and the source that plays it
// (two slots may share a source). A paused slot is never reused.
class SoundManagerClip {
public:
    std::string _audioClipPath;
    Handle<AudioSource> _audiSource;
    bool _isPaused = false;

    void LoadSoundClip();
    [[nodiscard]] float GetAudioLength() const;
    [[nodiscard]] bool IsPlaying() const;  // its source has a clip and sounds
    void PauseClip();
    void UnPauseClip();  // the clip again from its start
    void SetPauseWithoutFlag(bool pause);
    void MuteClip();
    void UnmuteClip();
};
