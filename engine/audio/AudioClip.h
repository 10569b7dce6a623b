#pragma once
#include "engine/resources/Asset.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A sound loaded by path ("Audio/pop (1)"): its length and the encoded file that a sounding backend
// decodes. Clips are shared: the resource cache, sources and backends all hold them.
class AudioClip final : public Asset {
public:
    static constexpr std::array<std::string_view, 2> Extensions{".ogg", ".wav"};
    static std::shared_ptr<AudioClip> LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes);

    AudioClip(std::string name, float lengthSeconds, std::vector<std::uint8_t> encoded = {});

    // A clip with a length and no sound; tests and placeholders.
    [[nodiscard]] static std::shared_ptr<AudioClip> CreateSilent(std::string name, float seconds);
    // A WAV or Ogg Vorbis file's bytes; none, with one log line, when they are neither or are damaged.
    // A WAV's length comes from its header; an Ogg file is decoded once by SDL_mixer to measure it.
    [[nodiscard]] static std::shared_ptr<AudioClip> Decode(std::string name, std::vector<std::uint8_t> bytes);
    // The same without SDL_mixer for compressed files: their length is "length" of the file beside
    // them named "<clip>.meta.json", else 1 s.
    [[nodiscard]] static std::shared_ptr<AudioClip> ReadWithoutDecoding(const std::filesystem::path& file, std::vector<std::uint8_t> bytes);

    [[nodiscard]] float GetLength() const { return m_length; }
    [[nodiscard]] const std::vector<std::uint8_t>& GetEncoded() const { return m_encoded; }  // empty when silent
    // How logs and records name it: the resources path when it was loaded, else its name.
    [[nodiscard]] const std::string& GetPathOrName() const { return GetPath().empty() ? GetName() : GetPath(); }

private:
    float m_length;
    std::vector<std::uint8_t> m_encoded;
};
