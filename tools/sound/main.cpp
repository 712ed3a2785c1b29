// The sound generator: cw_sound RECIPE OUT.wav renders one sound or music loop as a 16-bit mono
// WAV file. A fault in the recipe is printed as "file:line: reason" with exit code 1.

#include "music_synth.h"
#include "recipe_file.h"
#include "sound_recipe.h"
#include "voice_synth.h"

#include <cmath>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: cw_sound RECIPE OUT.wav\n";
        return 2;
    }
    try {
        const sound::SoundRecipe recipe = sound::SoundRecipe::Read(argv[1]);
        const int frames = static_cast<int>(std::lround(recipe.seconds * static_cast<float>(recipe.rate)));
        std::vector<float> steady, timed;
        if (recipe.music) {
            timed = sound::RenderMusic(recipe);
        } else {
            const float seam = recipe.loop ? sound::LoopSeam(recipe.seconds) : 0.0f;
            steady.assign(static_cast<std::size_t>(frames + std::lround(seam * recipe.rate)), 0.0f);
            // Timed layers may ring on for a while after the sound's end.
            timed.assign(static_cast<std::size_t>(frames + recipe.rate), 0.0f);
            sound::Noise noise(recipe.seed);
            for (const sound::Voice& voice : recipe.voices)
                sound::RenderVoice(voice, recipe.rate, recipe.seconds, noise,
                                   voice.length <= 0 && voice.every <= 0 ? steady : timed);
        }
        const auto samples = sound::Finish(std::move(steady), std::move(timed), recipe, frames);
        recipe::WriteIfChanged(argv[2], sound::EncodeWav(samples, recipe.rate));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
