#pragma once

#include "recipe_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sound {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

/// One layer of a sound: a wave or noise with its pitch glide, envelope and filters.
struct Voice {
    Wave wave = Wave::Sine;
    float frequency = 440, frequencyTo = 0;
    float start = 0;
    /// Seconds; 0 lasts to the end of the sound (through the seam of a loop), or `every`.
    float length = 0;
    float attack = 0.005f, decay = 0, release = 0.01f;
    float gain = 1;
    float lowpass = 0, lowpassTo = 0, highpass = 0;
    float wobbleRate = 0, wobbleDepth = 0;
    float tremoloRate = 0, tremoloDepth = 0;
    /// Restarts the voice this often (seconds) until the sound ends; 0 plays it once.
    float every = 0;
};

/// One part of a music loop, played along the chord of each bar.
struct Part {
    enum class Style { Pad, Bass, Arp, Melody, Kick, Snare, Hat };
    Style style = Style::Pad;
    Wave wave = Wave::Saw;
    float gain = 0.2f;
    int octave = 3;
    float lowpass = 0;
    float attack = 0.01f, release = 0.1f;
    /// Sixteenth steps: 'x' plays (a digit picks the chord tone of a melody), '-' holds, '.' rests.
    std::string pattern;
};

/// A chord of a bar: its root as a MIDI note and its tones in semitones above the root.
struct Chord {
    int root = 57;
    std::vector<int> tones;
};

/// What a sound recipe says: either a sound made of voices, or a music loop made of parts over
/// a chord progression.
struct SoundRecipe {
    std::string name;
    bool music = false;
    int rate = 22050;
    float seconds = 1;
    float peak = 0.9f;
    bool loop = false;
    std::uint32_t seed = 1;
    std::vector<Voice> voices;

    float tempo = 100;
    std::vector<Chord> chords;
    std::vector<Part> parts;

    /// Reads a recipe; throws recipe::RecipeError with file and line for any fault.
    static SoundRecipe Read(const std::string& path);
};

} // namespace sound
