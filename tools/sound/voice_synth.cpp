/*
 * Renders voices into float buffers and turns the mix into the bytes of a WAV file. RenderVoice
 * decides when a voice starts and RenderOnce computes its samples, adding to what the buffer
 * already holds, so layers mix by being rendered one after another. The Noise passed along carries
 * its state from voice to voice, so their order affects the result. Finish then joins the loop's
 * ends or fades a one-shot's, sets the level and rounds to 16 bits for EncodeWav.
 */
#include "voice_synth.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

constexpr float kTwoPi = 6.28318530718f;
// A loop's seam is crossfaded over this share of its length, at most this many seconds.
constexpr float kLoopFadeShare = 0.15f;
constexpr float kLoopFadeSeconds = 0.25f;
// One-shots fade in and out over a few milliseconds, so they start and stop without a click.
constexpr float kEdgeFadeSeconds = 0.003f;

// Takes the phase as a fraction of one cycle, from 0 up to 1. The triangle climbs from -1 at 0 to
// 1 at 0.5 and falls back.
float Oscillate(Wave wave, float phase, Noise& noise) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(kTwoPi * phase);
    case Wave::Square:
        return phase < 0.5f ? 0.8f : -0.8f;
    case Wave::Saw:
        return 2.0f * phase - 1.0f;
    case Wave::Triangle:
        return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Wave::Noise:
        return noise.Next();
    }
    return 0;
}

// A one-pole filter's coefficient for a cutoff frequency.
float Coefficient(float cutoff, int rate) {
    // The share of the gap to the input that the filter closes per sample: 1000 Hz at a rate of
    // 22050 gives about 0.25.
    return 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(rate));
}

void RenderOnce(Voice v, int rate, Noise& noise, std::vector<float>& out, float start) {
    const int first = static_cast<int>(std::lround(start * rate));
    // Without a length, a restarted voice fills its interval and a steady one fills the buffer. In
    // a 2-second loop the buffer holds 2.25 seconds, so a voice starting at 0.5 lasts 1.75 and
    // covers the seam.
    if (v.length <= 0)
        v.length = v.every > 0 ? v.every : static_cast<float>(out.size()) / static_cast<float>(rate) - start;
    const int frames = static_cast<int>(std::lround(v.length * rate));
    float phase = 0, low1 = 0, low2 = 0, highIn = 0, highOut = 0;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / rate;
        // Reaches exactly 1 on the last frame; the lower bound avoids dividing by 0 when there is
        // a single frame.
        const float progress = static_cast<float>(i) / static_cast<float>(std::max(frames - 1, 1));
        // Pitch and cutoff glide exponentially, as the ear hears them evenly.
        float frequency = v.frequency * std::pow(v.frequencyTo / v.frequency, progress);
        if (v.wobbleRate > 0)
            frequency *= 1.0f + v.wobbleDepth * std::sin(kTwoPi * v.wobbleRate * t);
        // The phase is summed up instead of computed from t, so a changing frequency bends the
        // wave without jumps.
        phase += frequency / static_cast<float>(rate);
        phase -= std::floor(phase);
        float sample = Oscillate(v.wave, phase, noise);
        // Two one-pole stages in a row, for a steeper cut than one gives.
        if (v.lowpass > 0) {
            const float cutoff = v.lowpass * std::pow(v.lowpassTo / v.lowpass, progress);
            const float k = Coefficient(cutoff, rate);
            low1 += k * (sample - low1);
            low2 += k * (low1 - low2);
            sample = low2;
        }
        if (v.highpass > 0) {
            const float k = 1.0f - Coefficient(v.highpass, rate);
            highOut = k * (highOut + sample - highIn);
            highIn = sample;
            sample = highOut;
        }
        float envelope = v.attack > 0 && t < v.attack ? t / v.attack : 1.0f;
        // Decay starts when the attack ends and multiplies the level, leaving about 37% after
        // `decay` seconds.
        if (v.decay > 0 && t > v.attack)
            envelope *= std::exp(-(t - v.attack) / v.decay);
        const float left = v.length - t;
        if (v.release > 0 && left < v.release)
            envelope *= std::max(left / v.release, 0.0f);
        if (v.tremoloRate > 0)
            envelope *= 1.0f - v.tremoloDepth * 0.5f * (1.0f + std::sin(kTwoPi * v.tremoloRate * t));
        const int at = first + i;
        // Frames outside the buffer are dropped, which lets callers pass voices that ring on past
        // its end.
        if (at >= 0 && at < static_cast<int>(out.size()))
            out[static_cast<std::size_t>(at)] += sample * envelope * v.gain;
    }
}

// Low byte first whatever the machine's own order, as WAV requires: 258 becomes 2, 1, 0, 0.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

} // namespace

float Noise::Next() {
    // An xorshift step; the low 24 bits are then scaled, so 0 gives -1 and 0x7FFFFF gives 0.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state & 0xFFFFFF) / static_cast<float>(0x7FFFFF) - 1.0f;
}

float LoopSeam(float seconds) {
    // One second gives 0.15; from about 1.67 seconds on, the cap of 0.25 holds.
    return std::min(seconds * kLoopFadeShare, kLoopFadeSeconds);
}

void RenderVoice(const Voice& voice, int rate, float seconds, Noise& noise, std::vector<float>& out) {
    if (voice.every <= 0) {
        RenderOnce(voice, rate, noise, out, voice.start);
        return;
    }
    // Counted in whole steps, so that a loop as long as a whole number of them repeats evenly.
    for (int k = 0;; ++k) {
        const float start = voice.start + static_cast<float>(k) * voice.every;
        // The small margin absorbs rounding: restarts every 0.5 in 2 seconds give four, and a
        // fifth at 1.99999 would sound on top of the loop's start.
        if (start >= seconds - 1e-4f)
            break;
        RenderOnce(voice, rate, noise, out, start);
    }
}

std::vector<std::int16_t> Finish(std::vector<float> steady, std::vector<float> timed, const SoundRecipe& recipe,
                                 int frames) {
    const auto loopFrames = static_cast<std::size_t>(frames);
    std::vector<float> mixed(loopFrames, 0.0f);
    for (std::size_t i = 0; i < timed.size(); ++i) {
        // In a loop of 1000 frames, frame 1200 lands on 200; a one-shot drops it.
        if (i < loopFrames || recipe.loop)
            mixed[i % loopFrames] += timed[i];
    }
    // The seam's length is whatever `steady` holds beyond the loop, so the caller sets it through
    // the buffer's size.
    const std::size_t seam = recipe.loop && steady.size() > loopFrames ? steady.size() - loopFrames : 0;
    for (std::size_t i = 0; i < std::min(steady.size(), loopFrames); ++i) {
        float sample = steady[i];
        if (i < seam) {
            const float w = static_cast<float>(i) / static_cast<float>(seam);
            // At frame 0 this is purely the continuation, which follows the loop's last frame
            // without a jump. The squares of the two weights add up to 1, which keeps the loudness
            // of noise even through the fade.
            sample = sample * std::sqrt(w) + steady[loopFrames + i] * std::sqrt(1.0f - w);
        }
        mixed[i] += sample;
    }
    if (!recipe.loop) {
        // At most half the sound, so the two fades do not overlap.
        const int edge = std::min(static_cast<int>(kEdgeFadeSeconds * recipe.rate), frames / 2);
        for (int i = 0; i < edge; ++i) {
            const float w = static_cast<float>(i) / static_cast<float>(edge);
            mixed[static_cast<std::size_t>(i)] *= w;
            mixed[mixed.size() - 1 - static_cast<std::size_t>(i)] *= w;
        }
    }
    float peak = 0;
    for (float s : mixed)
        peak = std::max(peak, std::fabs(s));
    // Measured after the mixing and fades, so the loudest output sample meets the recipe's peak.
    // Silence stays silence instead of dividing by 0.
    const float scale = peak > 0 ? recipe.peak / peak : 0.0f;
    std::vector<std::int16_t> samples(mixed.size());
    for (std::size_t i = 0; i < mixed.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(mixed[i] * scale, -1.0f, 1.0f) * 32767.0f));
    return samples;
}

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out{'R', 'I', 'F', 'F'};
    // The size counts what follows these first 8 bytes: 36 more header bytes and the samples.
    PutU32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, 1);
    PutU32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second: one channel of two bytes a sample, so a rate of 22050 gives 44100.
    PutU32(out, static_cast<std::uint32_t>(rate) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutU32(out, dataBytes);
    for (std::int16_t s : samples)
        PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

} // namespace sound
