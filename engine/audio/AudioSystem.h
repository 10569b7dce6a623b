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
    explicit AudioSystem(std::unique_ptr<IAudioBackend> backend);

    // The running engine's audio system; none while no engine runs (or during its teardown).
    [[nodiscard]] static AudioSystem* Current();
    // SDL_mixer in a window; the silent virtual backend headless.
    [[nodiscard]] static std::unique_ptr<IAudioBackend> CreateDefaultBackend(bool headless);

    [[nodiscard]] IAudioBackend& Backend() const { return *m_backend; }
    [[nodiscard]] AudioLog& GetAudioLog() { return m_log; }

    void Register(AudioSource& source);
    void Unregister(const AudioSource& source);

    void OnEffects() override;

private:
    std::unique_ptr<IAudioBackend> m_backend;
    AudioLog m_log;
    std::vector<Handle<AudioSource>> m_sources;
};
