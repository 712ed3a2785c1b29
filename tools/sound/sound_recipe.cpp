/*
 * Turns a recipe's lines into a checked SoundRecipe, which the renderers then use without
 * repeating the checks. The 'sound' or 'music' line must come first, because it decides which
 * commands may follow and gives the length that ReadVoice checks a start time against. ReadVoice,
 * ReadPart and ReadChord each turn text into one value, and a fault ends the reading through the
 * line's Fail. What can be judged only from the whole recipe, such as a missing voice or the
 * length of a music loop, is settled after the last line.
 */
#include "sound_recipe.h"

#include <filesystem>

namespace sound {

using recipe::NumberOr;
using recipe::RecipeLine;
using recipe::RequireNumber;

namespace {

Wave ReadWave(const RecipeLine& line, const std::string& text) {
    if (text == "sine")
        return Wave::Sine;
    if (text == "square")
        return Wave::Square;
    if (text == "saw")
        return Wave::Saw;
    if (text == "triangle")
        return Wave::Triangle;
    if (text == "noise")
        return Wave::Noise;
    // The code counts on Fail not returning, as there is no wave to return after it.
    line.Fail("unknown wave '" + text + "' (sine, square, saw, triangle, noise)");
}

// "Am", "F", "C#7", "Bbmaj7", "Dsus" ...
Chord ReadChord(const RecipeLine& line, const std::string& text) {
    // Semitones above C, indexed by letter from A, which is why the row starts at 9.
    static constexpr int kNotes[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        line.Fail("'" + text + "' is not a chord");
    int root = kNotes[text[0] - 'A'];
    std::size_t at = 1;
    // A 'b' right after the letter is a flat, so "Bbmaj7" has root 11 - 1 = 10 and kind "maj7".
    if (at < text.size() && (text[at] == '#' || text[at] == 'b'))
        root += text[at++] == '#' ? 1 : -1;
    const std::string kind = text.substr(at);
    Chord chord;
    // Adding 12 before the remainder keeps Cb from going negative: -1 becomes 11, so its root is
    // 59. Roots lie from 48 to 59.
    chord.root = 48 + (root + 12) % 12;
    if (kind.empty())
        chord.tones = {0, 4, 7};
    else if (kind == "m")
        chord.tones = {0, 3, 7};
    else if (kind == "7")
        chord.tones = {0, 4, 7, 10};
    else if (kind == "m7")
        chord.tones = {0, 3, 7, 10};
    else if (kind == "maj7")
        chord.tones = {0, 4, 7, 11};
    else if (kind == "sus")
        chord.tones = {0, 5, 7};
    else if (kind == "5")
        chord.tones = {0, 7, 12};
    else
        line.Fail("'" + text + "' is not a chord (m, 7, m7, maj7, sus or 5 after the root)");
    return chord;
}

// Reads a layer of a sound; options that are left out keep the defaults of Voice or those given
// here. `seconds` must already be the sound's final length.
Voice ReadVoice(const RecipeLine& line, float seconds) {
    const auto p =
        line.Pairs({"wave", "freq", "to", "start", "length", "attack", "decay", "release", "gain", "lowpass",
                    "lowpass_to", "highpass", "wobble", "wobble_depth", "tremolo", "tremolo_depth", "every"});
    Voice v;
    if (p.contains("wave"))
        v.wave = ReadWave(line, p.at("wave"));
    v.frequency = NumberOr(line, p, "freq", v.frequency);
    // Falls back to the frequency just read, so a voice without 'to' holds its pitch. 'lowpass_to'
    // follows 'lowpass' in the same way.
    v.frequencyTo = NumberOr(line, p, "to", v.frequency);
    v.start = NumberOr(line, p, "start", 0);
    v.length = NumberOr(line, p, "length", 0);
    v.attack = NumberOr(line, p, "attack", v.attack);
    v.decay = NumberOr(line, p, "decay", 0);
    v.release = NumberOr(line, p, "release", v.release);
    v.gain = NumberOr(line, p, "gain", 1);
    v.lowpass = NumberOr(line, p, "lowpass", 0);
    v.lowpassTo = NumberOr(line, p, "lowpass_to", v.lowpass);
    v.highpass = NumberOr(line, p, "highpass", 0);
    v.wobbleRate = NumberOr(line, p, "wobble", 0);
    v.wobbleDepth = NumberOr(line, p, "wobble_depth", 0.02f);
    v.tremoloRate = NumberOr(line, p, "tremolo", 0);
    v.tremoloDepth = NumberOr(line, p, "tremolo_depth", 0.3f);
    v.every = NumberOr(line, p, "every", 0);
    // RenderOnce divides by the start frequency and raises the ratio to a power, so neither end of
    // the glide may be 0.
    if (v.frequency <= 0 || v.frequencyTo <= 0)
        line.Fail("a frequency is above 0");
    // The length may run past the sound's end; RenderOnce drops what does not fit its buffer.
    if (v.start < 0 || v.length < 0 || v.start >= seconds)
        line.Fail("the voice must start within the sound");
    if (v.attack < 0 || v.decay < 0 || v.release < 0 || v.every < 0)
        line.Fail("times are not negative");
    // Within this range the tremolo factor stays between 1 - depth and 1, so it cannot turn the
    // wave upside down: a depth of 0.3 swings between 0.7 and 1.
    if (v.tremoloDepth < 0 || v.tremoloDepth > 1)
        line.Fail("'tremolo_depth' is from 0 to 1");
    return v;
}

// Reads one part of a music loop. Only the style is required; the other options fall back to
// Part's defaults or those set here.
Part ReadPart(const RecipeLine& line) {
    const auto p = line.Pairs({"style", "wave", "gain", "octave", "lowpass", "attack", "release", "pattern"});
    Part part;
    if (!p.contains("style"))
        line.Fail("'part' needs 'style'");
    const std::string& style = p.at("style");
    using S = Part::Style;
    if (style == "pad")
        part.style = S::Pad;
    else if (style == "bass")
        part.style = S::Bass;
    else if (style == "arp")
        part.style = S::Arp;
    else if (style == "melody")
        part.style = S::Melody;
    else if (style == "kick")
        part.style = S::Kick;
    else if (style == "snare")
        part.style = S::Snare;
    else if (style == "hat")
        part.style = S::Hat;
    else
        line.Fail("unknown style '" + style + "' (pad, bass, arp, melody, kick, snare, hat)");
    if (p.contains("wave"))
        part.wave = ReadWave(line, p.at("wave"));
    part.gain = NumberOr(line, p, "gain", part.gain);
    part.octave = p.contains("octave") ? line.Integer(p.at("octave")) : part.octave;
    part.lowpass = NumberOr(line, p, "lowpass", 0);
    part.attack = NumberOr(line, p, "attack", part.attack);
    part.release = NumberOr(line, p, "release", part.release);
    // Without a pattern the part plays on all sixteen steps of the bar.
    part.pattern = p.contains("pattern") ? p.at("pattern") : std::string(16, 'x');
    // There is no '0', because RenderMusic counts melody tones from '1'.
    if (part.pattern.find_first_not_of("x-.123456789") != std::string::npos)
        line.Fail("a pattern holds only x, -, . and the digits 1 to 9");
    // With roots reduced to 0 to 11, ToneNote places them from MIDI note 12 (C at octave 0) to 119
    // (B at octave 8).
    if (part.octave < 0 || part.octave > 8)
        line.Fail("'octave' is from 0 to 8");
    return part;
}

} // namespace

SoundRecipe SoundRecipe::Read(const std::string& path) {
    SoundRecipe r;
    r.name = std::filesystem::path(path).stem().string();
    bool headed = false;
    for (const RecipeLine& line : recipe::ReadRecipe(path)) {
        if (line.command == "sound" || line.command == "music") {
            if (headed)
                line.Fail("a recipe holds one sound or one music loop");
            headed = true;
            r.music = line.command == "music";
            const auto p = line.Pairs({"seconds", "peak", "loop", "seed", "rate", "tempo", "bars"});
            r.peak = NumberOr(line, p, "peak", r.peak);
            r.seed = p.contains("seed") ? static_cast<std::uint32_t>(line.Integer(p.at("seed"))) : r.seed;
            r.rate = p.contains("rate") ? line.Integer(p.at("rate")) : r.rate;
            if (r.music) {
                r.tempo = RequireNumber(line, p, "tempo");
                // Finish folds the tail over the start only in a loop; otherwise the notes'
                // ring-out would be cut off.
                r.loop = true;
                if (r.tempo < 40 || r.tempo > 240)
                    line.Fail("'tempo' is from 40 to 240 beats a minute");
            } else {
                r.seconds = RequireNumber(line, p, "seconds");
                r.loop = NumberOr(line, p, "loop", 0) != 0;
                if (r.seconds <= 0 || r.seconds > 60)
                    line.Fail("'seconds' is above 0 and at most 60");
            }
            if (r.peak <= 0 || r.peak > 1)
                line.Fail("'peak' is above 0 and at most 1");
            if (r.rate < 8000 || r.rate > 48000)
                line.Fail("'rate' is from 8000 to 48000");
            continue;
        }
        if (!headed)
            line.Fail("a recipe starts with 'sound' or 'music'");
        // A command of the other kind, such as 'voice' in a music loop, falls through to the error
        // at the end.
        if (line.command == "voice" && !r.music) {
            r.voices.push_back(ReadVoice(line, r.seconds));
        } else if (line.command == "chords" && r.music) {
            if (line.words.empty())
                line.Fail("'chords' names one chord a bar");
            // Chords are appended, so a long progression may be spread over several lines.
            for (const std::string& word : line.words)
                r.chords.push_back(ReadChord(line, word));
        } else if (line.command == "part" && r.music) {
            r.parts.push_back(ReadPart(line));
        } else {
            line.Fail("unknown command '" + line.command + "' in a " + (r.music ? "music loop" : "sound"));
        }
    }
    // No line is at hand to report here, so these checks name the file's first line.
    if (!headed)
        throw recipe::RecipeError(path, 1, "a recipe starts with 'sound' or 'music'");
    if (!r.music && r.voices.empty())
        throw recipe::RecipeError(path, 1, "a sound needs a 'voice'");
    if (r.music && (r.chords.empty() || r.parts.empty()))
        throw recipe::RecipeError(path, 1, "a music loop needs 'chords' and a 'part'");
    // Each chord fills a bar of four beats, so this has to wait for the last chord: 4 chords at
    // tempo 120 last 4 * 4 * 60 / 120 = 8 seconds.
    if (r.music)
        r.seconds = static_cast<float>(r.chords.size()) * 4.0f * 60.0f / r.tempo;
    return r;
}

} // namespace sound
