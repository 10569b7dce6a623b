/*
 * Turns a style into a finished track. Two four-bar melodies are written once from the seed, then
 * the Arranger mixes bass, accompaniment and melody into one Synth, phrase by phrase, and closes
 * with a held chord. Pitches stay scale degrees until they are played, when Scale maps them to
 * MIDI notes, and melody times stay in beats until then. Both melodies draw from one generator, so
 * adding, removing or reordering draws changes the tune a seed gives.
 */
#include "MusicComposer.h"

#include <algorithm>
#include <array>

namespace {

constexpr int BarsPerPhrase = 4;

struct Note {
    float beat = 0.f;     // from the start of the phrase
    float beats = 1.f;
    int degree = 0;       // scale degree relative to the tonic
};

using Phrase = std::vector<Note>;

// Rounds down where plain division rounds towards zero: -3 / 7 gives -1 here instead of 0, which
// keeps the table index in Midi from going negative. The divisor must be positive.
int FloorDiv(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

class Scale {
public:
    Scale(int tonic, bool minor) : m_tonic(tonic), m_steps(minor ? Minor : Major) {}

    [[nodiscard]] int Midi(int degree) const
    {
        // With a major scale on 72, degree 9 is octave 1, step 2: 72 + 12 + 4 = 88. Degree -3 is
        // octave -1, step 4: 72 - 12 + 7 = 67.
        const int octave = FloorDiv(degree, 7);
        return m_tonic + 12 * octave + m_steps[static_cast<std::size_t>(degree - 7 * octave)];
    }

private:
    static constexpr std::array<int, 7> Major{0, 2, 4, 5, 7, 9, 11};
    static constexpr std::array<int, 7> Minor{0, 2, 3, 5, 7, 8, 10};
    int m_tonic;
    std::array<int, 7> m_steps;
};

// Rhythms of one bar in beats; each row sums to the bar length.
const std::vector<std::vector<float>>& BarRhythms(int beatsPerBar)
{
    // The first row of each table also serves as the rhythm of a phrase's closing bar.
    static const std::vector<std::vector<float>> waltz{{2.f, 1.f}, {1.f, 1.f, 1.f}, {1.f, 0.5f, 0.5f, 1.f}, {1.5f, 0.5f, 1.f}};
    static const std::vector<std::vector<float>> common{{1.f, 1.f, 1.f, 1.f}, {2.f, 1.f, 1.f}, {1.f, 0.5f, 0.5f, 2.f}, {1.5f, 0.5f, 1.f, 1.f}};
    // Any metre other than 3 gets the four-beat rows, so a new metre needs its own table.
    return beatsPerBar == 3 ? waltz : common;
}

bool IsChordTone(int degree, int chordRoot)
{
    // The second modulo lifts negative remainders: degree 3 over root 5 gives -2, then 5, which is
    // not a chord tone.
    const int offset = ((degree - chordRoot) % 7 + 7) % 7;
    return offset == 0 || offset == 2 || offset == 4;
}

// A stepwise melody that lands on chord tones on the strong beats and ends on the last chord's root.
Phrase WriteMelody(const MusicStyle& style, const std::vector<int>& chords, Xorshift& random)
{
    const auto& rhythms = BarRhythms(style.beatsPerBar);
    Phrase phrase;
    // Starts an octave above the tonic's own, on the first chord's root or third. `chords` must
    // not be empty.
    int degree = 7 + chords.front() + 2 * random.Below(2);
    for (int bar = 0; bar < BarsPerPhrase; ++bar) {
        const int chord = chords[static_cast<std::size_t>(bar) % chords.size()];
        const bool lastBar = bar == BarsPerPhrase - 1;
        // The closing bar draws no random number for its rhythm.
        const auto& rhythm = lastBar ? rhythms.front() : rhythms[static_cast<std::size_t>(random.Below(static_cast<int>(rhythms.size())))];
        float beat = static_cast<float>(bar * style.beatsPerBar);
        for (std::size_t i = 0; i < rhythm.size(); ++i) {
            if (i > 0) {
                // Moves by -2 to +2 degrees and keeps the walk within 3 to 13. A bar's first note
                // takes no step, so it continues from the previous bar's pitch.
                degree = std::clamp(degree + random.Below(5) - 2, 3, 13);
            }
            const bool strong = i == 0;
            while (strong && !IsChordTone(degree, chord)) {
                --degree;  // a chord tone is at most two steps down
            }
            if (lastBar && i + 1 == rhythm.size()) {
                // Overrides the walk so that the phrase comes to rest on the root.
                degree = 7 + chord;
            }
            phrase.push_back({beat, rhythm[i], degree});
            beat += rhythm[i];
        }
    }
    return phrase;
}

// Keeps references to the style and the synth, so both must outlive it.
class Arranger {
public:
    Arranger(const MusicStyle& style, Synth& synth)
        : m_style(style), m_scale(style.tonic, style.minor), m_synth(synth), m_beat(60.f / style.beatsPerMinute)
    {
    }

    void PlayPhrase(float start, const Phrase& melody, const std::vector<int>& chords, bool sparkle)
    {
        for (int bar = 0; bar < BarsPerPhrase; ++bar) {
            const float barStart = start + static_cast<float>(bar * m_style.beatsPerBar) * m_beat;
            // A chord list shorter than the phrase repeats from its start; an empty one would make
            // this a division by zero.
            PlayBar(barStart, chords[static_cast<std::size_t>(bar) % chords.size()]);
        }
        for (const Note& note : melody) {
            PlayMelodyNote(start + note.beat * m_beat, note, sparkle);
        }
    }

    void PlayEnding(float start)
    {
        // Three beats plus the 1.5 s release must fit in the endingSeconds that Compose adds to
        // the buffer.
        const Tone chord{.seconds = 3.f * m_beat, .gain = 0.16f, .wave = EWave::Triangle, .attack = 0.02f, .release = 1.5f, .decay = 0.4f};
        m_synth.AddChord(start, {Frequency(0), Frequency(2), Frequency(4), Frequency(7)}, chord);
        PlayBass(start, 0, 3.f);
    }

private:
    [[nodiscard]] float Frequency(int degree) const { return Synth::NoteFrequency(m_scale.Midi(degree)); }

    void PlayBass(float start, int chordRoot, float beats)
    {
        // Fourteen degrees are two octaves, so with tonic 72 the bass of chord 0 plays note 48.
        const Tone bass{.frequency = Frequency(chordRoot - 14), .seconds = beats * m_beat, .gain = 0.32f, .wave = EWave::Triangle, .attack = 0.01f, .release = 0.15f, .decay = 1.2f};
        m_synth.AddTone(start, bass);
    }

    void PlayBar(float barStart, int chordRoot)
    {
        PlayBass(barStart, chordRoot, m_style.brokenChords ? static_cast<float>(m_style.beatsPerBar) : 1.5f);
        const std::array<int, 3> chordTones{chordRoot, chordRoot + 2, chordRoot + 4};
        if (m_style.brokenChords) {
            const std::array<int, 4> pattern{0, 1, 2, 1};
            // Two notes per beat; in four-four the root, third, fifth, third pattern runs twice
            // per bar.
            for (int eighth = 0; eighth < 2 * m_style.beatsPerBar; ++eighth) {
                const int degree = chordTones[static_cast<std::size_t>(pattern[static_cast<std::size_t>(eighth) % pattern.size()])];
                const Tone note{.frequency = Frequency(degree - 7), .seconds = 0.4f * m_beat, .gain = 0.12f, .wave = EWave::Sine, .attack = 0.005f, .release = 0.1f, .decay = 3.f, .brightness = 0.3f};
                m_synth.AddTone(barStart + 0.5f * static_cast<float>(eighth) * m_beat, note);
            }
            return;
        }
        // Beat 0 is left to the bass, so a waltz gets bass, chord, chord.
        for (int beat = 1; beat < m_style.beatsPerBar; ++beat) {
            const Tone note{.seconds = 0.55f * m_beat, .gain = 0.075f, .wave = EWave::Triangle, .attack = 0.01f, .release = 0.12f, .decay = 2.f};
            m_synth.AddChord(barStart + static_cast<float>(beat) * m_beat,
                             {Frequency(chordTones[0] - 7), Frequency(chordTones[1] - 7), Frequency(chordTones[2] - 7)}, note);
        }
    }

    void PlayMelodyNote(float start, const Note& note, bool sparkle)
    {
        // Taking off 7 undoes the octave WriteMelody added, which puts degree 7 on the tonic
        // itself.
        const Tone tone{.frequency = Frequency(note.degree - 7), .seconds = 0.9f * note.beats * m_beat, .gain = 0.3f, .wave = EWave::Sine,
                        .attack = 0.02f, .release = 0.12f, .decay = 0.6f, .vibratoHz = 5.f, .vibratoDepth = 0.004f, .brightness = 0.35f};
        m_synth.AddTone(start, tone);
        if (sparkle) {
            Tone bell = tone;
            // The bell doubles the melody an octave higher, quieter and faster fading.
            bell.frequency = Frequency(note.degree);
            bell.gain = 0.1f;
            bell.decay = 4.f;
            bell.vibratoDepth = 0.f;
            m_synth.AddTone(start, bell);
        }
    }

    const MusicStyle& m_style;
    Scale m_scale;
    Synth& m_synth;
    float m_beat;
};

}  // namespace

Synth MusicComposer::Compose(const MusicStyle& style, int sampleRate)
{
    Xorshift random(style.seed);
    const Phrase phraseA = WriteMelody(style, style.chordsA, random);
    const Phrase phraseB = WriteMelody(style, style.chordsB, random);
    const float beat = 60.f / style.beatsPerMinute;
    const float phraseSeconds = static_cast<float>(BarsPerPhrase * style.beatsPerBar) * beat;
    // Rounds up, so 33 bars become nine phrases, or 36 bars.
    const int phrases = (style.bars + BarsPerPhrase - 1) / BarsPerPhrase;
    const float endingSeconds = 3.f * beat + 1.6f;
    Synth synth(sampleRate, static_cast<float>(phrases) * phraseSeconds + endingSeconds);
    Arranger arranger(style, synth);
    for (int i = 0; i < phrases; ++i) {
        // Counting from 0, phrases 2, 6, 10 are B, and every second group of four gets the bells.
        const bool isB = i % 4 == 2;
        const bool sparkle = (i / 4) % 2 == 1;
        arranger.PlayPhrase(static_cast<float>(i) * phraseSeconds, isB ? phraseB : phraseA, isB ? style.chordsB : style.chordsA, sparkle);
    }
    arranger.PlayEnding(static_cast<float>(phrases) * phraseSeconds);
    return synth;
}
