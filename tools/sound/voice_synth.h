#pragma once

#include "sound_recipe.h"

#include <cstdint>
#include <vector>

namespace sound {

/// A deterministic noise source: the same seed gives the same samples on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed * 2654435761u + 1u) {}
    /// A sample from -1 to 1.
    float Next();

private:
    std::uint32_t _state;
};

/// Seconds rendered past a sound loop's end, over which its seam is crossfaded.
float LoopSeam(float seconds);

/// Renders one voice, once or restarted every so often until `seconds`, added into the buffer.
void RenderVoice(const Voice& voice, int rate, float seconds, Noise& noise, std::vector<float>& out);

/// Mixes a rendered sound into its final form of `frames` samples. In a loop, the steady layers
/// (`steady`, rendered on past the end) have that continuation crossfaded over their start, and
/// what the timed layers (`timed`: notes, restarted voices) rang past the end is added to the
/// start, as it would sound on the next pass; either way the seam does not click. Then the
/// level is scaled to the recipe's peak, and the ends of a one-shot fade in and out.
std::vector<std::int16_t> Finish(std::vector<float> steady, std::vector<float> timed, const SoundRecipe& recipe,
                                 int frames);

/// The bytes of a 16-bit mono PCM WAV file.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int rate);

} // namespace sound
