/*
 * Renders notes and noise by adding them into one float buffer. AddTone and AddNoise each give Mix
 * a function that yields one sample per step, and AddChord is a series of AddTone calls. Sums are
 * not limited while mixing and may pass 1, so Normalise belongs after the last addition. Noise
 * comes from one generator per Synth, so the order of AddNoise calls affects the samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float TwoPi = 2.f * std::numbers::pi_v<float>;

float Oscillator(EWave wave, float phase, float brightness)
{
    // Phase is counted in cycles, not radians, and only its fraction matters.
    const float cycle = phase - std::floor(phase);
    switch (wave) {
    case EWave::Sine:
        return std::sin(TwoPi * cycle) + brightness * (0.5f * std::sin(2.f * TwoPi * cycle) + 0.25f * std::sin(3.f * TwoPi * cycle));
    case EWave::Triangle:
        return 4.f * std::abs(cycle - 0.5f) - 1.f;
    case EWave::Square:
        return cycle < 0.5f ? 1.f : -1.f;
    case EWave::Saw:
        return 2.f * cycle - 1.f;
    }
    return 0.f;
}

float Envelope(const Tone& tone, float t)
{
    float level = tone.attack > 0.f ? std::min(1.f, t / tone.attack) : 1.f;
    // Decay stops at the end of the held time, so the release fades linearly from the level
    // reached there.
    level *= std::exp(-tone.decay * std::min(t, tone.seconds));
    if (t > tone.seconds) {
        level *= tone.release > 0.f ? std::max(0.f, 1.f - (t - tone.seconds) / tone.release) : 0.f;
    }
    return level;
}

}  // namespace

Synth::Synth(int sampleRate, float seconds)
    : m_sampleRate(sampleRate), m_samples(static_cast<std::size_t>(std::max(1.f, seconds * static_cast<float>(sampleRate))), 0.f)
{
}

int Synth::ToIndex(float seconds) const
{
    return static_cast<int>(std::lround(seconds * static_cast<float>(m_sampleRate)));
}

template <class SampleAt>
void Synth::Mix(float start, float seconds, SampleAt sampleAt)
{
    const int first = ToIndex(start);
    const int count = ToIndex(seconds);
    const float dt = 1.f / static_cast<float>(m_sampleRate);
    for (int i = 0; i < count; ++i) {
        const float sample = sampleAt(static_cast<float>(i) * dt, dt);  // every step, so phases stay continuous
        const int index = first + i;
        // Samples outside the buffer are dropped; the buffer never grows.
        if (index >= 0 && index < static_cast<int>(m_samples.size())) {
            m_samples[static_cast<std::size_t>(index)] += sample;
        }
    }
}

void Synth::AddTone(float start, const Tone& tone)
{
    float phase = 0.f;
    Mix(start, tone.seconds + tone.release, [&](float t, float dt) {
        const float glide = tone.glideTo > 0.f ? std::min(1.f, t / tone.seconds) : 0.f;
        float frequency = tone.frequency + (tone.glideTo - tone.frequency) * glide;
        frequency *= 1.f + tone.vibratoDepth * std::sin(TwoPi * tone.vibratoHz * t);
        // Summing the phase step by step keeps the wave unbroken while glide and vibrato change
        // the frequency.
        phase += frequency * dt;
        return tone.gain * Envelope(tone, t) * Oscillator(tone.wave, phase, tone.brightness);
    });
}

void Synth::AddChord(float start, const std::vector<float>& frequencies, const Tone& tone)
{
    for (const float frequency : frequencies) {
        Tone note = tone;
        note.frequency = frequency;
        AddTone(start, note);
    }
}

void Synth::AddNoise(float start, float seconds, float gain, float decayPerSecond, float smoothing)
{
    float filtered = 0.f;
    Mix(start, seconds, [&](float t, float) {
        // A one-pole low-pass: higher smoothing follows the raw noise more slowly.
        filtered += (1.f - smoothing) * (m_noise.Signed() - filtered);
        // Ramps the last 5 ms down to zero so that the burst doesn't end in a click.
        const float fadeOut = std::min(1.f, (seconds - t) / 0.005f);
        return gain * std::exp(-decayPerSecond * t) * fadeOut * filtered;
    });
}

void Synth::Normalise(float peak)
{
    float loudest = 0.f;
    for (const float sample : m_samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // A silent buffer has no peak to divide by.
    if (loudest <= 0.f) {
        return;
    }
    const float scale = peak / loudest;
    for (float& sample : m_samples) {
        sample *= scale;
    }
}

float Synth::NoteFrequency(int midiNote)
{
    // Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880 Hz.
    return 440.f * std::pow(2.f, static_cast<float>(midiNote - 69) / 12.f);
}
