/*
 * Keeps the list of enabled sources and advances each by the unscaled frame time in OnEffects. The
 * list holds handles instead of pointers, so a source that was destroyed is dropped and not
 * called.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/VirtualAudioBackend.h"
#include "engine/time/Time.h"

#include <algorithm>

AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend, bool decodeCompressedClips)
    : m_backend(std::move(backend)), m_decodeCompressedClips(decodeCompressedClips)
{
}

AudioSystem* AudioSystem::Current() { return Engine::Exists() ? Engine::Current().GetSystem<AudioSystem>() : nullptr; }

std::unique_ptr<IAudioBackend> AudioSystem::CreateDefaultBackend(bool headless)
{
    if (headless) {
        return std::make_unique<VirtualAudioBackend>();
    }
    return std::make_unique<SdlMixerBackend>();
}

void AudioSystem::Register(AudioSource& source)
{
    // Removing first keeps one entry per source; a second entry would advance its positions twice
    // a frame.
    Unregister(source);
    m_sources.emplace_back(source);
}

void AudioSystem::Unregister(const AudioSource& source)
{
    std::erase_if(m_sources, [&](const Handle<AudioSource>& h) { return h.Id() == source.GetInstanceID(); });
}

void AudioSystem::OnEffects()
{
    std::erase_if(m_sources, [](const Handle<AudioSource>& h) { return !h; });
    // Loops over a copy because a source registering or unregistering during Advance would
    // invalidate iterators into m_sources. The handle is tested again in the loop, as an earlier
    // Advance may have destroyed a later source.
    const auto snapshot = m_sources;
    const float seconds = Time::UnscaledDeltaTime();
    for (const Handle<AudioSource>& source : snapshot) {
        if (source) {
            source->Advance(seconds);
        }
    }
}
