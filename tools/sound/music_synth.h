#pragma once

#include "sound_recipe.h"

#include <vector>

namespace sound {

/// Plays a music recipe's parts over its chords, sixteenth by sixteenth, into a buffer that
/// runs on past the loop's end by the notes' ring-out (folded back by `Finish`).
std::vector<float> RenderMusic(const SoundRecipe& recipe);

} // namespace sound
