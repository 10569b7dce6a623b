/*
 * Creates sound clips that keep their encoded bytes next to a length in seconds. LoadFromFile
 * chooses between Decode, which rejects data it cannot measure, and ReadWithoutDecoding, which
 * accepts compressed data with a length from a side file or a default. WAV data goes through
 * Decode either way.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/WavHeader.h"
#include "engine/core/File.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>

namespace {

bool LooksLikeOgg(const std::vector<std::uint8_t>& bytes) { return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0; }

// Compressed formats carry no length in a header we can trust, so SDL_mixer decodes them once.
std::optional<float> DecodedLength(const std::vector<std::uint8_t>& bytes, std::string& error)
{
    const auto device = engine::detail::MixerDevice::Acquire(true);
    if (!device) {
        error = "no audio device to decode with";
        return std::nullopt;
    }
    return device->DecodeLength(bytes, error);
}

}  // namespace

// A negative length is stored as 0.
AudioClip::AudioClip(std::string name, float lengthSeconds, std::vector<std::uint8_t> encoded)
    : m_length(std::max(0.f, lengthSeconds)), m_encoded(std::move(encoded))
{
    SetName(std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes)
{
    const AudioSystem* audio = AudioSystem::Current();
    // With no audio system running, clips are decoded.
    if (audio != nullptr && !audio->DecodesCompressedClips()) {
        return ReadWithoutDecoding(file, std::move(bytes));
    }
    return Decode(file.string(), std::move(bytes));
}

std::shared_ptr<AudioClip> AudioClip::ReadWithoutDecoding(const std::filesystem::path& file, std::vector<std::uint8_t> bytes)
{
    // A WAV header gives the length by itself, so no decoding device is needed.
    if (engine::detail::WavHeader::LooksLikeWav(bytes)) {
        return Decode(file.string(), std::move(bytes));
    }
    float length = 1.f;
    // For hit.ogg this is hit.meta.json in the same folder. The path is copied because
    // replace_extension changes it in place.
    const auto meta = std::filesystem::path(file).replace_extension(".meta.json");
    if (File::Exists(meta)) {
        // Parsing is told not to throw: unreadable or malformed text gives a value that is not an
        // object and ends in the warning below.
        const auto json = nlohmann::json::parse(File::ReadAllText(meta).value_or(""), nullptr, false);
        const auto found = json.is_object() ? json.find("length") : json.end();
        // The type is tested before the value is read, since get would throw on a non-number.
        if (found != json.end() && found->is_number() && found->get<float>() >= 0.f) {
            length = found->get<float>();
        } else {
            Log::Warning("AudioClip->ReadWithoutDecoding: " + meta.string() + " has no \"length\" of 0 or more; using 1 s");
        }
    }
    return std::make_shared<AudioClip>(file.string(), length, std::move(bytes));
}

std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, float seconds)
{
    return std::make_shared<AudioClip>(std::move(name), seconds);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::vector<std::uint8_t> bytes)
{
    std::string error;
    std::optional<float> length;
    if (engine::detail::WavHeader::LooksLikeWav(bytes)) {
        const auto header = engine::detail::WavHeader::Parse(bytes, error);
        // A truncated file is only warned about; the clip is still made with the length its header
        // yields.
        if (header && header->truncated) {
            Log::Warning("AudioClip->Decode: " + name + ": the file ends inside its sound data");
        }
        if (header) {
            length = header->LengthSeconds();
        }
    } else if (LooksLikeOgg(bytes)) {
        length = DecodedLength(bytes, error);
    } else {
        error = "neither WAV nor Ogg Vorbis";
    }
    // An empty length means that one of the branches above failed and left its reason in error.
    if (!length) {
        Log::Warning("AudioClip->Decode: " + name + ": " + error);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), *length, std::move(bytes));
}
