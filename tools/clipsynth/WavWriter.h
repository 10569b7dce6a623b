#pragma once
#include <filesystem>
#include <vector>

// Writes mono 16-bit PCM RIFF/WAVE files, the form the engine and SDL_mixer both read.
class WavWriter {
public:
    [[nodiscard]] static bool Write(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);
};
