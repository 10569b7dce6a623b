#pragma once
#include "engine/app/EngineSystem.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

class AudioSource;

// The engine's sound: the backend, the action log, and the enabled sources whose positions it
// advances in the effects phase.
class AudioSystem final : public EngineSystem {
public:
    // Without decoding, compressed clips take their lengths from files beside them (--no-audio-decode).
    explicit AudioSystem(std::unique_ptr<IAudioBackend> backend, bool decodeCompressedClips = true);

    // The running engine's audio system; none while no engine runs (or during its teardown).
    [[nodiscard]] static AudioSystem* Current();
    // SDL_mixer in a window; the silent virtual backend headless.
    [[nodiscard]] static std::unique_ptr<IAudioBackend> CreateDefaultBackend(bool headless);

    [[nodiscard]] IAudioBackend& Backend() const { return *m_backend; }
    [[nodiscard]] AudioLog& GetAudioLog() { return m_log; }
    [[nodiscard]] bool DecodesCompressedClips() const { return m_decodeCompressedClips; }

    void Register(AudioSource& source);
    void Unregister(const AudioSource& source);

    void OnEffects() override;

private:
    std::unique_ptr<IAudioBackend> m_backend;
    bool m_decodeCompressedClips;
    AudioLog m_log;
    std::vector<Handle<AudioSource>> m_sources;
};
