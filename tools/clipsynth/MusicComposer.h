#pragma once
#include "Synth.h"

#include <cstdint>
#include <vector>

// What one music track is made of: key, metre, tempo, length and the chords of its two phrases.
struct MusicStyle {
    int tonic = 60;                 // MIDI note of the melody's key note
    bool minor = false;
    int beatsPerBar = 4;
    float beatsPerMinute = 96.f;
    int bars = 32;                  // rounded up to whole four-bar phrases
    std::uint32_t seed = 1;
    std::vector<int> chordsA;       // scale degree (0 = tonic) of each bar of phrase A
    std::vector<int> chordsB;       // and of phrase B; the track runs A A B A
    bool brokenChords = false;      // eighth-note arpeggios instead of "oom-pah" chords
};

// Writes a simple, pleasant, deterministic piece: bass, accompaniment and a generated melody.
class MusicComposer {
public:
    [[nodiscard]] static Synth Compose(const MusicStyle& style, int sampleRate);
};
