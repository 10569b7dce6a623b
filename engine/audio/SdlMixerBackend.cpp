/*
 * Plays clips on a fixed set of SDL_mixer channels and ties each voice id to the channel it sounds
 * on. Start clears out finished channels, fetches or decodes the chunk, plays it and records the
 * new id; the other calls look the channel up by that id. Channels are reused but ids count
 * upwards, so an old id does not reach a newer sound on the same channel. Without a device Start
 * returns 0 and the game runs on unheard.
 */
#include "engine/audio/SdlMixerBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace {

// Gain 0.5 gives 0.5 x 128 = 64; a gain above 1, possible with boosted groups, is held at 128.
int ToMixerVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlMixerBackend::SdlMixerBackend() : m_device(engine::detail::MixerDevice::Acquire(false))
{
    if (m_device) {
        Mix_AllocateChannels(ChannelCount);
    }
}

SdlMixerBackend::~SdlMixerBackend()
{
    // Halts all channels before the members release their chunks, since SDL_mixer plays from chunk
    // memory. The device itself may live on with another holder.
    if (m_device) {
        Mix_HaltChannel(-1);
    }
}

int SdlMixerBackend::SoundingVoiceCount() const
{
    int count = 0;
    for (int channel = 0; channel < ChannelCount; ++channel) {
        // Both tests are needed: a channel that ran out keeps its voice id until the next
        // ForgetFinished. A paused voice still counts, as Mix_Playing ignores pausing.
        count += m_channelVoice[static_cast<std::size_t>(channel)] != 0 && Mix_Playing(channel) != 0 ? 1 : 0;
    }
    return count;
}

std::shared_ptr<Mix_Chunk> SdlMixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip)
{
    // Clips are matched by object, not by name or content.
    const auto cached = std::find_if(m_cache.begin(), m_cache.end(), [&](const CachedClip& c) { return c.clip == clip; });
    if (cached != m_cache.end()) {
        return cached->chunk;
    }
    std::shared_ptr<Mix_Chunk> chunk;
    if (!clip->GetEncoded().empty()) {
        std::string error;
        chunk = m_device->LoadChunk(clip->GetEncoded(), error);
        if (!chunk) {
            Log::Warning("SdlMixerBackend->Start: cannot decode " + clip->GetPathOrName() + ": " + error);
        }
    }
    // A null chunk is cached too, so a clip that is silent or cannot be decoded is not tried and
    // warned about again while its entry lasts.
    m_cache.push_back({clip, chunk});
    return chunk;
}

int SdlMixerBackend::ChannelOf(AudioVoiceId voice) const
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (m_channelVoice[static_cast<std::size_t>(channel)] == voice) {
            return channel;
        }
    }
    return -1;
}

// Channels that ran out by themselves, and decoded clips that nobody but the cache still holds.
void SdlMixerBackend::ForgetFinished()
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        AudioVoiceId& owner = m_channelVoice[static_cast<std::size_t>(channel)];
        if (owner != 0 && Mix_Playing(channel) == 0) {
            m_voiceChunks.erase(owner);
            owner = 0;
        }
    }
    // A count of 1 is the cache's own reference. The loop above runs first so that chunks released
    // by finished voices can go in the same pass.
    std::erase_if(m_cache, [](const CachedClip& c) { return c.clip.use_count() == 1 && (!c.chunk || c.chunk.use_count() == 1); });
}

AudioVoiceId SdlMixerBackend::Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain)
{
    if (!m_device || !clip) {
        return 0;
    }
    // Must come before playing: SDL_mixer may pick a channel that ran out, and overwriting its old
    // id would leave that voice's chunk in m_voiceChunks.
    ForgetFinished();
    const auto chunk = ChunkFor(clip);
    if (!chunk) {
        return 0;
    }
    // The first -1 asks for any free channel; the last argument counts repeats, with -1 for
    // endless and 0 for playing once.
    const int channel = Mix_PlayChannel(-1, chunk.get(), loop ? -1 : 0);
    if (channel < 0 || channel >= ChannelCount) {
        Log::Verbose("SdlMixerBackend->Start: every channel is busy; " + clip->GetPathOrName() + " is not heard");
        return 0;
    }
    // A channel keeps the volume of its previous voice, so it is set for each new one, once the
    // channel is known.
    Mix_Volume(channel, ToMixerVolume(gain));
    const AudioVoiceId voice = m_nextId++;
    m_channelVoice[static_cast<std::size_t>(channel)] = voice;
    // Holds the chunk for as long as the voice sounds, even if the cache drops its entry.
    m_voiceChunks[voice] = chunk;
    return voice;
}

void SdlMixerBackend::Stop(AudioVoiceId voice)
{
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        m_channelVoice[static_cast<std::size_t>(channel)] = 0;
    }
    // Released only after the halt, so that a chunk is not freed while its channel still plays it.
    m_voiceChunks.erase(voice);
}

void SdlMixerBackend::SetPaused(AudioVoiceId voice, bool paused)
{
    const int channel = ChannelOf(voice);
    if (channel < 0) {
        return;
    }
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

void SdlMixerBackend::SetGain(AudioVoiceId voice, float gain)
{
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel, ToMixerVolume(gain));
    }
}
