/*
 * Opens SDL audio and SDL_mixer on first use and shares the result: Acquire returns the living
 * device or opens a new one, and the destructor closes it when the last holder lets go. Decoding
 * needs the open device because chunks are converted to its format, and DecodeLength depends on
 * the frame size read at opening.
 */
#include "engine/audio/MixerDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace engine::detail {

namespace {
// Weak, so that this global does not itself keep the device open.
std::weak_ptr<MixerDevice> g_device;
}

std::shared_ptr<MixerDevice> MixerDevice::Acquire(bool silentDriver)
{
    // An open device is returned as it is, whatever `silentDriver` asks for.
    if (auto device = g_device.lock()) {
        return device;
    }
    if (silentDriver) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // SDL reads the hint during initialisation, so it is reset right after, on failure too;
    // otherwise a later opening would also get the dummy driver.
    if (silentDriver) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!initialised) {
        Log::Error(std::string("MixerDevice->Acquire: no audio: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, OutputChannels, 1024) != 0) {
        Log::Error(std::string("MixerDevice->Acquire: cannot open the mixer: ") + Mix_GetError());
        // No MixerDevice exists yet to clean up in its destructor, so the steps taken so far are
        // undone here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Bytes for one sample on all channels: 16-bit stereo gives 16 / 8 x 2 = 4.
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    std::shared_ptr<MixerDevice> device(new MixerDevice(frequency, frameBytes));
    g_device = device;
    return device;
}

std::shared_ptr<Mix_Chunk> MixerDevice::LoadChunk(std::span<const std::uint8_t> bytes, std::string& error) const
{
    // The final 1 makes SDL_mixer close the stream, even when decoding fails.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (chunk == nullptr) {
        error = Mix_GetError();
        return nullptr;
    }
    return std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
}

std::optional<float> MixerDevice::DecodeLength(std::span<const std::uint8_t> bytes, std::string& error) const
{
    const auto chunk = LoadChunk(bytes, error);
    if (!chunk) {
        return std::nullopt;
    }
    // At 4 bytes a frame and 44100 Hz, 176400 decoded bytes are 44100 frames, or 1 s.
    const auto frames = chunk->alen / static_cast<Uint32>(m_frameBytes);
    return static_cast<float>(static_cast<double>(frames) / m_frequency);
}

MixerDevice::~MixerDevice()
{
    // Closes in the reverse order of Acquire.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine::detail
