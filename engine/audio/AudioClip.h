#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A sound loaded by path ("Audio/pop (1)"): its name, its length, and the encoded file that a sounding
// backend decodes. Clips are shared: the resource cache, sources and backends all hold them.
class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds, std::vector<std::uint8_t> encoded = {});

    // A clip with a length and no sound; tests and placeholders.
    [[nodiscard]] static std::shared_ptr<AudioClip> CreateSilent(std::string name, float seconds);
    // A WAV or Ogg Vorbis file's bytes; none, with one log line, when they are neither or are damaged.
    [[nodiscard]] static std::shared_ptr<AudioClip> Decode(std::string name, std::vector<std::uint8_t> bytes);

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] float GetLength() const { return m_length; }
    [[nodiscard]] const std::vector<std::uint8_t>& GetEncoded() const { return m_encoded; }  // empty when silent

private:
    std::string m_name;
    float m_length;
    std::vector<std::uint8_t> m_encoded;
};
