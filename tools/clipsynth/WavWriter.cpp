/*
 * Assembles a complete WAV file in memory, header first and samples after it, then writes it in
 * one call. The header's sizes come from the sample count, so they are known before any sample is
 * converted.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string_view>

namespace {

void PutText(std::vector<char>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

void PutLittleEndian(std::vector<char>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        // Shifting out the lowest byte first gives the same file whatever the host's byte order.
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

}  // namespace

bool WavWriter::Write(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate)
{
    constexpr std::uint32_t Channels = 1;
    constexpr std::uint32_t BytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * BytesPerSample);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutText(out, "RIFF");
    // Counts what follows this field: 100 samples are 200 data bytes, so 236 here and 244 in the
    // whole file.
    PutLittleEndian(out, 36 + dataBytes, 4);
    PutText(out, "WAVEfmt ");
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, Channels, 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * Channels * BytesPerSample, 4);
    PutLittleEndian(out, Channels * BytesPerSample, 2);
    PutLittleEndian(out, 8 * BytesPerSample, 2);
    PutText(out, "data");
    PutLittleEndian(out, dataBytes, 4);
    for (const float sample : samples) {
        // Clamping first keeps the value within 16 bits: 1.5 becomes 32767 instead of wrapping.
        const long value = std::lround(std::clamp(sample, -1.f, 1.f) * 32767.f);
        PutLittleEndian(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFFu, 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open also makes the write fail, so one test covers both.
    if (!file) {
        std::cerr << "WavWriter->Write: cannot write " << path << '\n';
        return false;
    }
    return true;
}
