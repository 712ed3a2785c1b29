/*
 * Renders a music loop by walking each part's pattern over the whole chord progression and turning
 * the played steps into voices, which RenderVoice adds into one shared buffer. RenderMusic works
 * out when and how long a step sounds, ToneNote and NoteFrequency give its pitch, and Drum builds
 * percussion from fixed voices. One Noise runs through the parts in turn, so adding or moving a
 * noise part changes the noise of those after it. The buffer keeps the tails past the loop's end,
 * and Finish must fold them back.
 */
#include "music_synth.h"

#include "voice_synth.h"

#include <cmath>

namespace sound {
namespace {

// Four beats of four steps. SoundRecipe::Read also counts four beats a chord when it sets the
// length, so the two must change together.
constexpr int kStepsPerBar = 16;
constexpr float kRingOutSeconds = 2.0f;

float NoteFrequency(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// The MIDI note of a chord tone (counted on past the chord into higher octaves) for a part.
int ToneNote(const Chord& chord, int octave, int index) {
    // The chord's own octave is dropped and the part's is used: Am has root 57, so octave 3 gives
    // 9 + 48 = 57. Index 4 of its three tones is tone 1 an octave up, 57 + 3 + 12 = 72.
    const int size = static_cast<int>(chord.tones.size());
    const int root = chord.root % 12 + 12 * (octave + 1);
    return root + chord.tones[static_cast<std::size_t>(index % size)] + 12 * (index / size);
}

// Steps a note lasts: its own and the holds ('-') after it.
int Held(const std::string& pattern, int at) {
    // The search wraps round the pattern's end, so in "-.x-" the note at 2 lasts 3 steps. Stopping
    // at the pattern's size ends the loop when all other steps are holds.
    int steps = 1;
    const auto size = static_cast<int>(pattern.size());
    while (steps < size && pattern[static_cast<std::size_t>((at + steps) % size)] == '-')
        ++steps;
    return steps;
}

// Kick and snare are two voices each: the first is rendered inside the branch, the second by the
// shared call at the end.
void Drum(Part::Style style, float start, float gain, int rate, float seconds, Noise& noise, std::vector<float>& out) {
    Voice v;
    v.start = start;
    if (style == Part::Style::Kick) {
        v = Voice{.wave = Wave::Sine,
                  .frequency = 130,
                  .frequencyTo = 42,
                  .start = start,
                  .length = 0.32f,
                  .attack = 0.002f,
                  .decay = 0.12f,
                  .release = 0.04f,
                  .gain = gain};
        RenderVoice(v, rate, seconds, noise, out);
        v = Voice{.wave = Wave::Noise,
                  .start = start,
                  .length = 0.02f,
                  .attack = 0.0005f,
                  .decay = 0.005f,
                  .release = 0.005f,
                  .gain = gain * 0.3f,
                  .lowpass = 3000};
    } else if (style == Part::Style::Snare) {
        v = Voice{.wave = Wave::Noise,
                  .start = start,
                  .length = 0.22f,
                  .attack = 0.001f,
                  .decay = 0.07f,
                  .release = 0.03f,
                  .gain = gain,
                  .lowpass = 7000,
                  .highpass = 900};
        RenderVoice(v, rate, seconds, noise, out);
        v = Voice{.wave = Wave::Triangle,
                  .frequency = 210,
                  .frequencyTo = 160,
                  .start = start,
                  .length = 0.12f,
                  .attack = 0.001f,
                  .decay = 0.05f,
                  .release = 0.02f,
                  .gain = gain * 0.6f};
    } else {
        // A noise voice needs no frequencies, since Oscillate ignores the phase for noise.
        v = Voice{.wave = Wave::Noise,
                  .start = start,
                  .length = 0.06f,
                  .attack = 0.0005f,
                  .decay = 0.018f,
                  .release = 0.01f,
                  .gain = gain,
                  .highpass = 6500};
    }
    RenderVoice(v, rate, seconds, noise, out);
}

} // namespace

std::vector<float> RenderMusic(const SoundRecipe& r) {
    const float step = 60.0f / r.tempo / 4.0f;
    const int steps = static_cast<int>(r.chords.size()) * kStepsPerBar;
    std::vector<float> out(static_cast<std::size_t>((r.seconds + kRingOutSeconds) * static_cast<float>(r.rate)), 0.0f);
    // Voices may ring past the end; they are folded back over the start.
    const float renderEnd = r.seconds + kRingOutSeconds;
    Noise noise(r.seed);
    for (const Part& part : r.parts) {
        const auto size = static_cast<int>(part.pattern.size());
        // Counts played steps across bars, so the arpeggio does not start over when the chord
        // changes.
        int arpIndex = 0;
        for (int s = 0; s < steps; ++s) {
            const char mark = part.pattern[static_cast<std::size_t>(s % size)];
            if (mark == '.' || mark == '-')
                continue;
            const Chord& chord = r.chords[static_cast<std::size_t>(s / kStepsPerBar)];
            const float start = static_cast<float>(s) * step;
            // The release is added after the held steps, so the fade does not eat into them: at
            // tempo 120, "x--." with a release of 0.1 lasts 0.375 + 0.1 seconds.
            const float length = static_cast<float>(Held(part.pattern, s % size)) * step;
            Voice v{.wave = part.wave,
                    .start = start,
                    .length = length + part.release,
                    .attack = part.attack,
                    .release = part.release,
                    .gain = part.gain,
                    .lowpass = part.lowpass};
            // RenderOnce glides the cutoff towards lowpassTo, so equal values keep it still.
            v.lowpassTo = v.lowpass;
            switch (part.style) {
            case Part::Style::Pad: {
                const auto tones = static_cast<int>(chord.tones.size());
                for (int t = 0; t < tones; ++t) {
                    // Two slightly detuned copies of each tone make the pad wide and soft.
                    for (const float detune : {0.997f, 1.003f}) {
                        Voice tone = v;
                        tone.frequency = tone.frequencyTo = NoteFrequency(ToneNote(chord, part.octave, t)) * detune;
                        // Shared among the tones, so a four-tone chord is not louder than a triad.
                        tone.gain = part.gain / static_cast<float>(tones);
                        RenderVoice(tone, r.rate, renderEnd, noise, out);
                    }
                }
                break;
            }
            case Part::Style::Bass:
                v.frequency = v.frequencyTo = NoteFrequency(ToneNote(chord, part.octave, 0));
                v.decay = length * 1.5f;
                RenderVoice(v, r.rate, renderEnd, noise, out);
                break;
            case Part::Style::Arp:
                // Cycles through four tones; a triad supplies its root an octave up as the fourth.
                v.frequency = v.frequencyTo = NoteFrequency(ToneNote(chord, part.octave, arpIndex++ % 4));
                v.decay = step * 1.2f;
                RenderVoice(v, r.rate, renderEnd, noise, out);
                break;
            case Part::Style::Melody: {
                // Rests and holds were skipped above, so the mark is 'x' or a digit: '1' gives the
                // root, and '5' over a triad gives tone 1 an octave up.
                const int index = mark == 'x' ? 0 : mark - '1';
                v.frequency = v.frequencyTo = NoteFrequency(ToneNote(chord, part.octave, index));
                v.wobbleRate = 5.5f;
                v.wobbleDepth = 0.004f;
                v.decay = length * 2.0f;
                RenderVoice(v, r.rate, renderEnd, noise, out);
                break;
            }
            default:
                Drum(part.style, start, part.gain, r.rate, renderEnd, noise, out);
                break;
            }
        }
    }
    return out;
}

} // namespace sound
