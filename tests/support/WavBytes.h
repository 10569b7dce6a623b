#pragma once
#include <cstdint>
#include <vector>

// Builds RIFF/WAVE files in memory for audio tests.
struct WavSpec {
    int sampleRate = 22050;
    int channels = 1;
    int bitsPerSample = 16;
    int frames = 22050;
    const char* chunkBeforeData = nullptr;  // e.g. "LIST": an odd-sized chunk, to test chunk padding
    std::uint32_t claimedDataBytes = 0;  // 0: the real size; larger: a truncated file
};

std::vector<std::uint8_t> MakeWav(const WavSpec& spec);
