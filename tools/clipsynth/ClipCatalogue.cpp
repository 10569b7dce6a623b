/*
 * Builds the game's sounds and music from code: each clip is a recipe, a name with a function that
 * returns a finished Synth. The functions lay tones, chords and noise bursts onto a buffer of
 * fixed length at chosen start times, while the longer tracks are left to MusicComposer. All()
 * only gathers the recipes, so nothing is synthesised until a caller runs one. Times are in
 * seconds, pitches are MIDI note numbers or plain hertz, and random parts take fixed seeds.
 */
#include "ClipCatalogue.h"

#include "MusicComposer.h"
#include "Xorshift.h"

#include <array>
#include <string>

namespace {

constexpr int Rate = ClipCatalogue::SampleRate;

// Adding 12 to a MIDI note number doubles its frequency, so 84 sounds an octave above 72.
float Note(int midi) { return Synth::NoteFrequency(midi); }

// Bright, quickly fading notes one after another: chimes, sparkles, fanfares.
Synth Arpeggio(const std::vector<int>& notes, float spacing, float seconds, float decay, float brightness)
{
    Synth synth(Rate, seconds);
    float start = 0.f;
    for (const int note : notes) {
        // Each note is held until 0.1 before the end, which leaves room for its release, so all
        // notes fade out together. In a 0.7 clip with 0.06 spacing the fourth note starts at 0.18,
        // holds for 0.42 and has faded at 0.7. The last start must therefore lie more than 0.1
        // before the end. The designated initialisers have to follow the order in which the fields
        // are declared.
        synth.AddTone(start, {.frequency = Note(note), .seconds = seconds - start - 0.1f, .gain = 0.4f, .attack = 0.003f, .release = 0.1f, .decay = decay, .brightness = brightness});
        start += spacing;
    }
    return synth;
}

Synth Click()
{
    Synth synth(Rate, 0.08f);
    synth.AddTone(0.f, {.frequency = 1800.f, .seconds = 0.02f, .gain = 0.6f, .attack = 0.001f, .release = 0.04f, .decay = 60.f, .brightness = 0.3f});
    // A very short noise burst on top of the tone gives the click its hard edge.
    synth.AddNoise(0.f, 0.012f, 0.25f, 250.f, 0.4f);
    return synth;
}

// A bubble: a sine that bends upwards; each number sits higher on a pentatonic scale.
Synth Pop(int number)
{
    static constexpr std::array<int, 9> Pitches{72, 74, 76, 79, 81, 84, 86, 88, 91};
    // The number counts from 1 and must stay within 1 to 9: 1 picks note 72 and 9 picks note 91.
    // The table is indexed without a check, so more pops need more pitches.
    const float frequency = Note(Pitches[static_cast<std::size_t>(number - 1)]);
    Synth synth(Rate, 0.16f);
    // The target is relative to the start, so every pop bends by the same interval: 500 Hz would
    // rise to 850 Hz.
    synth.AddTone(0.f, {.frequency = frequency, .seconds = 0.07f, .gain = 0.7f, .attack = 0.002f, .release = 0.06f, .decay = 18.f, .glideTo = frequency * 1.7f});
    return synth;
}

Synth Coin()
{
    Synth synth(Rate, 0.45f);
    synth.AddTone(0.f, {.frequency = Note(83), .seconds = 0.07f, .gain = 0.25f, .wave = EWave::Square, .attack = 0.002f, .release = 0.01f});
    // The higher note enters at 0.075, while the first is in its release (0.07 to 0.08), so the
    // two join without a gap. It has faded at 0.425, inside the 0.45 clip.
    synth.AddTone(0.075f, {.frequency = Note(88), .seconds = 0.25f, .gain = 0.25f, .wave = EWave::Square, .attack = 0.002f, .release = 0.1f, .decay = 6.f});
    return synth;
}

// Loops seamlessly: ten ticks in exactly one second.
Synth CoinCounter()
{
    Synth synth(Rate, 1.f);
    for (int tick = 0; tick < 10; ++tick) {
        // The last tick starts at 0.9 and has faded at 0.94. The silence up to 1.0 matches the gap
        // between the other ticks, which keeps the beat even across the loop point; a longer tick
        // or another count would have to keep that.
        synth.AddTone(0.1f * static_cast<float>(tick), {.frequency = 2400.f, .seconds = 0.01f, .gain = 0.5f, .wave = EWave::Triangle, .attack = 0.001f, .release = 0.03f, .decay = 80.f});
    }
    return synth;
}

Synth Success()
{
    Synth synth(Rate, 1.7f);
    const std::array<int, 3> rising{72, 76, 79};
    for (std::size_t i = 0; i < rising.size(); ++i) {
        synth.AddTone(0.12f * static_cast<float>(i), {.frequency = Note(rising[i]), .seconds = 0.1f, .gain = 0.35f, .wave = EWave::Triangle, .attack = 0.004f, .release = 0.05f});
    }
    // The chord enters at 0.36, where a fourth note of the 0.12 spacing would fall, and repeats
    // the three rising notes with the octave on top. It ends at 0.36 + 0.8 + 0.5 = 1.66, just
    // inside the 1.7 clip.
    synth.AddChord(0.36f, {Note(72), Note(76), Note(79), Note(84)},
                   {.seconds = 0.8f, .gain = 0.22f, .wave = EWave::Triangle, .attack = 0.01f, .release = 0.5f, .decay = 1.2f, .vibratoHz = 5.f, .vibratoDepth = 0.004f});
    return synth;
}

// The falling "wah wah" of a failed try.
Synth Fail()
{
    Synth synth(Rate, 1.9f);
    const std::array<int, 4> falling{67, 66, 65, 64};
    for (std::size_t i = 0; i < falling.size(); ++i) {
        const bool last = i + 1 == falling.size();
        // The first three notes hold for 0.3 of their 0.35 slot. The last one is held three times
        // as long and sags to 0.94 of its pitch, about a semitone.
        synth.AddTone(0.35f * static_cast<float>(i), {.frequency = Note(falling[i]), .seconds = last ? 0.9f : 0.3f, .gain = 0.4f, .wave = EWave::Triangle, .attack = 0.02f,
                                                      .release = 0.15f, .decay = 0.8f, .glideTo = last ? Note(falling[i]) * 0.94f : 0.f, .vibratoHz = 6.f, .vibratoDepth = 0.01f});
    }
    return synth;
}

Synth Miss(float frequency)
{
    Synth synth(Rate, 0.3f);
    // Falls by an octave, for example from 233 Hz to 116.5 Hz. The three miss clips start about a
    // whole tone apart, so they differ in pitch only.
    synth.AddTone(0.f, {.frequency = frequency, .seconds = 0.2f, .gain = 0.3f, .wave = EWave::Square, .attack = 0.003f, .release = 0.06f, .decay = 6.f, .glideTo = frequency * 0.5f});
    return synth;
}

Synth PerfectHit()
{
    Synth synth(Rate, 0.55f);
    // The noise marks the moment of the hit, and the major triad rings on over it until 0.5,
    // inside the 0.55 clip.
    synth.AddNoise(0.f, 0.03f, 0.3f, 120.f, 0.2f);
    synth.AddChord(0.f, {Note(84), Note(88), Note(91)}, {.seconds = 0.4f, .gain = 0.3f, .attack = 0.002f, .release = 0.1f, .decay = 8.f, .brightness = 0.5f});
    return synth;
}

Synth ImperfectHit()
{
    Synth synth(Rate, 0.3f);
    // A single, lower note without the noise burst, so it sounds plainly weaker than the perfect
    // hit.
    synth.AddTone(0.f, {.frequency = Note(81), .seconds = 0.2f, .gain = 0.5f, .attack = 0.002f, .release = 0.08f, .decay = 10.f, .brightness = 0.2f});
    return synth;
}

// The creak of a stiff shoe being bent: a low buzzing wobble over rustle.
Synth Creak(float frequency, float seconds)
{
    // The extra 0.1 holds the tone's 0.08 release: a creak of 0.6 has faded at 0.68 in a 0.7 clip.
    Synth synth(Rate, seconds + 0.1f);
    // The pitch wavers 14 times a second and sinks to 0.8 of its start, from 90 Hz to 72 Hz for
    // the first shoe clip.
    synth.AddTone(0.f, {.frequency = frequency, .seconds = seconds, .gain = 0.25f, .wave = EWave::Saw, .attack = 0.05f, .release = 0.08f, .decay = 1.f,
                        .glideTo = frequency * 0.8f, .vibratoHz = 14.f, .vibratoDepth = 0.15f});
    synth.AddNoise(0.f, seconds, 0.2f, 2.f, 0.85f);
    return synth;
}

// Loops seamlessly: four snips in exactly one second.
Synth Cutting()
{
    Synth synth(Rate, 1.f);
    for (int snip = 0; snip < 4; ++snip) {
        const float start = 0.25f * static_cast<float>(snip);
        // The last snip starts at 0.75 and its noise is over at 0.81, so nothing is cut off at the
        // loop point and the pause before the next round equals the others.
        synth.AddNoise(start, 0.06f, 0.45f, 45.f, 0.25f);
        synth.AddTone(start, {.frequency = 3200.f, .seconds = 0.02f, .gain = 0.15f, .attack = 0.001f, .release = 0.03f, .decay = 60.f});
    }
    return synth;
}

Synth Shutter()
{
    Synth synth(Rate, 0.25f);
    // Two identical clicks 0.09 apart stand for the shutter opening and closing.
    for (const float start : {0.f, 0.09f}) {
        synth.AddNoise(start, 0.035f, 0.6f, 90.f, 0.3f);
        synth.AddTone(start, {.frequency = 1200.f, .seconds = 0.01f, .gain = 0.2f, .wave = EWave::Triangle, .attack = 0.001f, .release = 0.02f, .decay = 100.f});
    }
    return synth;
}

Synth Box()
{
    Synth synth(Rate, 1.1f);
    // A low thud that drops from 80 Hz to 50 Hz comes first; the chime waits until 0.15, after the
    // thud's held part of 0.12, and then adds a note every 0.08.
    synth.AddTone(0.f, {.frequency = 80.f, .seconds = 0.12f, .gain = 0.6f, .attack = 0.002f, .release = 0.05f, .decay = 12.f, .glideTo = 50.f});
    const std::array<int, 4> chime{79, 83, 86, 91};
    for (std::size_t i = 0; i < chime.size(); ++i) {
        synth.AddTone(0.15f + 0.08f * static_cast<float>(i), {.frequency = Note(chime[i]), .seconds = 0.6f, .gain = 0.3f, .attack = 0.003f, .release = 0.15f, .decay = 5.f, .brightness = 0.5f});
    }
    return synth;
}

Synth Blip()
{
    Synth synth(Rate, 0.12f);
    synth.AddTone(0.f, {.frequency = 1000.f, .seconds = 0.04f, .gain = 0.5f, .wave = EWave::Triangle, .attack = 0.002f, .release = 0.05f, .decay = 30.f});
    return synth;
}

Synth Whoosh()
{
    Synth synth(Rate, 0.6f);
    synth.AddNoise(0.f, 0.5f, 0.35f, 5.f, 0.7f);
    // The tone climbs from 400 Hz to 1200 Hz under the noise, and its slow attack of 0.1 keeps it
    // from starting with a click.
    synth.AddTone(0.f, {.frequency = 400.f, .seconds = 0.4f, .gain = 0.15f, .attack = 0.1f, .release = 0.1f, .glideTo = 1200.f});
    return synth;
}

Synth TitleReveal()
{
    Synth synth = Arpeggio({74, 78, 81, 86}, 0.09f, 1.6f, 1.5f, 0.4f);
    // Laid over the arpeggio in the same buffer, whose 1.6 length has to cover it: 0.4 + 0.8 + 0.3
    // = 1.5. It enters after the last arpeggio note, at 0.27, and holds the lower three of its
    // notes.
    synth.AddChord(0.4f, {Note(74), Note(78), Note(81)}, {.seconds = 0.8f, .gain = 0.15f, .wave = EWave::Triangle, .attack = 0.05f, .release = 0.3f, .decay = 1.f, .vibratoHz = 5.f, .vibratoDepth = 0.005f});
    return synth;
}

// Background tracks: a waltz, a gentle four-four piece and a livelier dance for the rhythm game.
Synth MusicWaltz() { return MusicComposer::Compose({.tonic = 72, .beatsPerBar = 3, .beatsPerMinute = 84.f, .bars = 40, .seed = 11, .chordsA = {0, 5, 3, 4}, .chordsB = {3, 4, 2, 5}}, Rate); }
// 36 bars of 4 beats are 144 beats, which at 96 a minute last 90 seconds.
Synth MusicGentle() { return MusicComposer::Compose({.tonic = 77, .beatsPerBar = 4, .beatsPerMinute = 96.f, .bars = 36, .seed = 23, .chordsA = {0, 4, 5, 3}, .chordsB = {1, 4, 0, 5}, .brokenChords = true}, Rate); }
// 32 bars of 4 beats are 128 beats, which at 120 a minute last 64 seconds.
Synth MusicDance() { return MusicComposer::Compose({.tonic = 79, .beatsPerBar = 4, .beatsPerMinute = 120.f, .bars = 32, .seed = 37, .chordsA = {0, 3, 4, 0}, .chordsB = {5, 3, 1, 4}, .brokenChords = true}, Rate); }

// The staged ballets: each opens to its own theme and closes to a shorter, brighter finale.
Synth ShowMusic(int tonic, bool minor, int beatsPerBar, float beatsPerMinute, int bars, std::uint32_t seed, bool broken)
{
    // All shows share these two chord rows; key, mode, metre, tempo, length and seed set them
    // apart. The Giselle opening has 24 bars of 3 beats at 80 a minute, 54 seconds; its finale has
    // 16 bars at 92, about 31.
    return MusicComposer::Compose({.tonic = tonic, .minor = minor, .beatsPerBar = beatsPerBar, .beatsPerMinute = beatsPerMinute,
                                   .bars = bars, .seed = seed, .chordsA = {0, 3, 4, 0}, .chordsB = {5, 3, 1, 4},
                                   .brokenChords = broken},
                                  Rate);
}

// An audience: many claps scattered over the clip, thinning out at its end.
Synth Applause(float seconds, std::uint32_t seed)
{
    // The extra 0.2 leaves room for a clap that starts right at the end of the span.
    Synth synth(Rate, seconds + 0.2f);
    // The fixed seed puts the claps at the same places on every run; another seed gives another
    // crowd.
    Xorshift random(seed);
    // 60 claps for each second: 180 for a clip of 3 seconds.
    const int claps = static_cast<int>(seconds * 60.f);
    for (int i = 0; i < claps; ++i) {
        const float share = static_cast<float>(random.Next() % 1000u) / 1000.f;
        // The share runs from 0 to 0.999, so no clap starts after the span. Squaring pulls it
        // forward: 0.5 becomes 0.25, so about half of the claps fall into the first quarter.
        const float at = seconds * share * share;  // denser at the start
        synth.AddNoise(at, 0.03f, 0.25f, 60.f, 0.3f);
    }
    // Levelled once every clap is in, because overlapping claps add up to a height that depends on
    // where they fell.
    synth.Normalise(0.6f);
    return synth;
}

// An audience that cheers: a rising murmur over the applause.
Synth Cheer()
{
    // Adds to the finished applause, a buffer of 2.5 + 0.2 = 2.7, so the murmur of 2.2 and the
    // rising tone, which has faded at 1.0, both fit.
    Synth synth = Applause(2.5f, 7u);
    synth.AddNoise(0.f, 2.2f, 0.2f, 0.8f, 0.9f);
    synth.AddTone(0.2f, {.frequency = 520.f, .seconds = 0.5f, .gain = 0.08f, .wave = EWave::Triangle, .attack = 0.1f, .release = 0.3f, .glideTo = 780.f});
    // Levelled a second time, since the two new layers were added on top of an applause that was
    // already levelled.
    synth.Normalise(0.6f);
    return synth;
}

}  // namespace

std::vector<ClipRecipe> ClipCatalogue::All()
{
    // Each entry pairs a name with a function taking no arguments; sounds that need settings are
    // wrapped in a lambda that fixes them. Names are not checked for duplicates here.
    std::vector<ClipRecipe> clips{
        {"click_sfx", Click},
        {"start_button", [] { return Arpeggio({72, 76, 79, 84}, 0.06f, 0.7f, 4.f, 0.4f); }},
        {"coin", Coin},
        {"Coin_Counter_new", CoinCounter},
        {"star", [] { return Arpeggio({84, 88, 91, 96}, 0.07f, 0.8f, 6.f, 0.6f); }},
        {"success", Success},
        {"fail_try_to_be_a_swan", Fail},
        {"miss_1", [] { return Miss(233.f); }},
        {"miss_2", [] { return Miss(208.f); }},
        {"miss_3", [] { return Miss(185.f); }},
        {"prefect_hit", PerfectHit},
        {"unprefect_hit", ImperfectHit},
        {"bending_shoes_1", [] { return Creak(90.f, 0.6f); }},
        {"bending_shoes_2", [] { return Creak(70.f, 0.8f); }},
        {"cutting_insole_loop", Cutting},
        {"camera_shutter", Shutter},
        {"box", Box},
        {"1.17", Blip},
        {"1.18", Whoosh},
        {"1.21", TitleReveal},
        {"bg_music_01", MusicWaltz},
        {"bg_music_02", MusicGentle},
        {"minigame_music", MusicDance},
        {"bigshow_giselle_start", [] { return ShowMusic(69, true, 3, 80.f, 24, 101u, false); }},
        {"bigshow_giselle_end", [] { return ShowMusic(76, false, 3, 92.f, 16, 102u, true); }},
        {"bigshow_swanlake_start", [] { return ShowMusic(71, true, 4, 72.f, 24, 103u, true); }},
        {"bigshow_swanlake_end", [] { return ShowMusic(78, false, 4, 100.f, 16, 104u, true); }},
        {"bigshow_romeo_start", [] { return ShowMusic(67, true, 4, 88.f, 24, 105u, false); }},
        {"bigshow_romeo_end", [] { return ShowMusic(74, false, 4, 104.f, 16, 106u, true); }},
        {"bigshow_nutcracker_start", [] { return ShowMusic(72, false, 2, 112.f, 24, 107u, true); }},
        {"bigshow_nutcracker_end", [] { return ShowMusic(79, false, 2, 120.f, 16, 108u, true); }},
        {"bigshow_cinderella_start", [] { return ShowMusic(74, false, 3, 96.f, 24, 109u, false); }},
        {"bigshow_cinderella_end", [] { return ShowMusic(81, false, 3, 108.f, 16, 110u, true); }},
        {"crowd_applause", [] { return Applause(3.f, 5u); }},
        {"crowd_cheer", Cheer},
    };
    // Makes "pop (1)" to "pop (9)"; the bounds have to match the pitch table in Pop.
    for (int number = 1; number <= 9; ++number) {
        // The number is captured by value, because the recipe runs after the loop variable has
        // gone.
        clips.push_back({"pop (" + std::to_string(number) + ")", [number] { return Pop(number); }});
    }
    return clips;
}
