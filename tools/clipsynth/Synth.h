#pragma once
#include "Xorshift.h"

#include <vector>

enum class EWave { Sine, Triangle, Square, Saw };

// One note: its pitch (optionally gliding), its loudness envelope and its timbre.
struct Tone {
    float frequency = 440.f;
    float seconds = 0.2f;       // held time; the release tail follows
    float gain = 0.5f;
    EWave wave = EWave::Sine;
    float attack = 0.005f;
    float release = 0.05f;
    float decay = 0.f;          // exponential fall per second while held (0 = sustained)
    float glideTo = 0.f;        // end frequency of a linear glide over the held time; 0 keeps the pitch
    float vibratoHz = 0.f;
    float vibratoDepth = 0.f;   // fraction of the frequency
    float brightness = 0.f;     // weight of the second and third harmonics added to a sine
};

// A mono buffer of float samples that clips and music tracks are mixed into.
class Synth {
public:
    Synth(int sampleRate, float seconds);

    void AddTone(float start, const Tone& tone);
    void AddChord(float start, const std::vector<float>& frequencies, const Tone& tone);
    // smoothing in [0, 1): 0 is white noise, values near 1 are dull rumble.
    void AddNoise(float start, float seconds, float gain, float decayPerSecond, float smoothing);
    void Normalise(float peak);

    [[nodiscard]] int SampleRate() const { return m_sampleRate; }
    [[nodiscard]] const std::vector<float>& Samples() const { return m_samples; }
    [[nodiscard]] static float NoteFrequency(int midiNote);

private:
    [[nodiscard]] int ToIndex(float seconds) const;
    // Adds sampleAt(t, dt) for each sample of [start, start + seconds).
    template <class SampleAt>
    void Mix(float start, float seconds, SampleAt sampleAt);

    int m_sampleRate;
    std::vector<float> m_samples;
    Xorshift m_noise{0x2545F491u};
};
