/*
 * Runs the terrain, sound and pack tools as separate processes and judges them by exit code,
 * printed text and the files they leave. The first tests call the generators directly, for
 * repeatable bytes and for errors that name a place. The middle ones pack a small content folder,
 * edit it and pack again, to see which steps run. The last one reads the sounds of the built game
 * and mixes them in memory as a battle would.
 */
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>

namespace {

namespace fs = std::filesystem;

using testing_support::Execute;
using testing_support::Quote;
using testing_support::ReadAll;
using testing_support::ToolRun;
using testing_support::Write;

// The shipped recipes are read from here; the tests put what they generate in temporary folders.
const fs::path kSource = CW_SOURCE_DIR;

TEST(WorldGenerators, SameRecipeGivesTheSameBytes) {
    testing_support::TempFolder folder;
    // The same recipes go through separate processes into two folders, so a result that hung on
    // the clock, on memory addresses or on an unseeded random number would show as a difference.
    for (const char* run : {"one", "two"}) {
        ASSERT_EQ(Execute(std::string(CW_TERRAIN_EXE) + " " + Quote(kSource / "content/terrains/HM.terrain") + " " +
                          Quote(folder.Path() / run))
                      .code,
                  0);
        for (const char* sound : {"music/music_battle", "battle/missile_explosion", "battle/engine_loop"}) {
            const fs::path recipe = kSource / "content/audio" / (std::string(sound) + ".sound");
            // The terrain tool takes an output folder, the sound tool a file. Only the stem of the
            // recipe is kept, so battle/engine_loop becomes engine_loop.wav directly in the run's
            // folder.
            const ToolRun made = Execute(std::string(CW_SOUND_EXE) + " " + Quote(recipe) + " " +
                                         Quote(folder.Path() / run / (recipe.stem().string() + ".wav")));
            ASSERT_EQ(made.code, 0) << made.output;
        }
    }
    for (const char* file : {"HM.height.png", "HM.colour.png", "HM.json", "music_battle.wav", "missile_explosion.wav",
                             "engine_loop.wav"}) {
        const std::string one = ReadAll(folder.Path() / "one" / file);
        // Two empty files would compare equal too, so each must hold something first.
        EXPECT_FALSE(one.empty()) << file;
        EXPECT_EQ(one, ReadAll(folder.Path() / "two" / file)) << file;
    }
}

TEST(WorldGenerators, BrokenRecipesFailWithFileLineAndReason) {
    struct Case {
        const char* exe;
        const char* file;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {CW_TERRAIN_EXE, "T.terrain", "grid size 10240 samples 161\nband height 0 colour #808080\nmountain x 1\n",
         "T.terrain:3: unknown command 'mountain'"},
        {CW_TERRAIN_EXE, "T.terrain", "grid size 5000\nband height 0 colour #808080\n",
         "T.terrain:1: a terrain is at least 7200 units each way"},
        {CW_TERRAIN_EXE, "T.terrain", "grid size 8000 samples 129\n\nband height 0 colour #80808\n",
         "T.terrain:3: '#80808' is not a colour"},
        {CW_TERRAIN_EXE, "T.terrain",
         "grid size 8000 samples 129\nband height 0 colour #808080\nhill x 1 z 2 radius 3\n",
         "T.terrain:3: 'hill' needs 'height'"},
        {CW_SOUND_EXE, "S.sound", "voice wave sine\n", "S.sound:1: a recipe starts with 'sound' or 'music'"},
        {CW_SOUND_EXE, "S.sound", "sound seconds 1\nvoice wave sawtooth\n", "S.sound:2: unknown wave 'sawtooth'"},
        {CW_SOUND_EXE, "S.sound", "sound seconds 1\nvoice freq 440 gain\n", "S.sound:2: 'gain' has no value"},
        {CW_SOUND_EXE, "S.sound", "music tempo 120\nchords Am Hm\npart style pad\n", "S.sound:2: 'Hm' is not a chord"},
        {CW_SOUND_EXE, "S.sound", "music tempo 120\nchords Am\npart style pad pattern x-o\n",
         "S.sound:3: a pattern holds only x, -, . and the digits 1 to 9"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so no output of an earlier case can be found here.
        testing_support::TempFolder folder;
        Write(folder.Path() / c.file, c.text);
        const ToolRun run = Execute(std::string(c.exe) + " " + Quote(folder.Path() / c.file) + " " +
                                    Quote(folder.Path() / (std::string(c.file) + ".out")));
        EXPECT_EQ(run.code, 1) << c.text;
        // Joining the folder and the text gives the message as the tool prints it, the full path
        // of the recipe followed by line and reason, such as ":3: unknown command 'mountain'".
        const std::string expected = (folder.Path() / c.expected).string();
        EXPECT_NE(run.output.find(expected), std::string::npos) << "expected " << expected << "\ngot " << run.output;
    }
}

// A pack of a small content folder with one terrain and two sounds.
struct WorldPack {
    // The paths below are built from this folder, so it must stay the first member.
    testing_support::TempFolder folder;
    fs::path content = folder.Path() / "content";
    fs::path out = folder.Path() / "game" / "content";
    // The pack is told only the content and output folders; it puts its intermediate files in a
    // folder next to the output.
    fs::path generated = folder.Path() / "game" / "generated";

    WorldPack() {
        fs::create_directories(content / "terrains");
        fs::copy_file(kSource / "content/terrains/PY.terrain", content / "terrains/PY.terrain");
        Write(content / "audio/ui/click.sound", "sound seconds 0.1\nvoice wave sine freq 900 decay 0.02\n");
        Write(content / "audio/ui/tone.sound", "sound seconds 0.2\nvoice wave square freq 600\n");
        // Each id maps to a sound's name, with an optional volume after a comma. The names leave
        // out the ui folder that holds the recipes.
        Write(content / "audio/AudioConfig.json", "{\n  \"BtnClip01\": \"click,0.5\",\n  \"Tone\": \"tone\"\n}\n");
    }
    // Changes nothing in the struct itself, so a test can call it again after an edit and compare
    // the results on disk.
    ToolRun Pack() const {
        return Execute(std::string(CW_PACK_EXE) + " --content " + Quote(content) + " --out " + Quote(out));
    }
};

TEST(WorldGenerators, PackingRemakesOnlyWhatAnEditedRecipeMakes) {
    WorldPack pack;
    const ToolRun first = pack.Pack();
    ASSERT_EQ(first.code, 0) << first.output;
    for (const char* bundle : {"Linux/terrains.ab", "Linux/audio.ab"})
        EXPECT_TRUE(fs::exists(pack.out / bundle)) << bundle;
    // The recipes lie in audio/ui, but the generated files lie directly in audio.
    const fs::path click = pack.generated / "audio/click.wav", tone = pack.generated / "audio/tone.wav";
    const fs::path height = pack.generated / "terrains/PY.height.png";
    const std::string bundleBytes = ReadAll(pack.out / "Linux/audio.ab");

    // A step that runs again touches its output, even when the bytes come out the same.
    std::map<fs::path, fs::file_time_type> made;
    for (const fs::path& file : {click, tone, height})
        made[file] = fs::last_write_time(file);
    // With no input changed, the generated files must keep their times and the audio bundle its
    // bytes.
    ASSERT_EQ(pack.Pack().code, 0);
    for (const fs::path& file : {click, tone, height})
        EXPECT_EQ(fs::last_write_time(file), made[file]) << file << " was made again with nothing changed";
    EXPECT_EQ(ReadAll(pack.out / "Linux/audio.ab"), bundleBytes);

    // Length and pitch both change, so the new samples cannot match the old ones and the bundle
    // has to differ.
    Write(pack.content / "audio/ui/tone.sound", "sound seconds 0.3\nvoice wave square freq 500\n");
    ASSERT_EQ(pack.Pack().code, 0);
    EXPECT_GT(fs::last_write_time(tone), made[tone]);
    // The click recipe lies in the same folder as the edited one, so this shows that steps are
    // decided for each recipe and not for a whole folder.
    EXPECT_EQ(fs::last_write_time(click), made[click]);
    EXPECT_EQ(fs::last_write_time(height), made[height]);
    EXPECT_NE(ReadAll(pack.out / "Linux/audio.ab"), bundleBytes);
}

TEST(WorldGenerators, PackFailsOnABrokenRecipeOrAnUnknownClip) {
    {
        WorldPack pack;
        // The mistake is on the second line, and the pack must pass on the sound tool's message
        // with the path of the recipe in the content folder.
        Write(pack.content / "audio/ui/tone.sound", "sound seconds 0.3\nvoice wave square freq -5\n");
        const ToolRun run = pack.Pack();
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.output.find((pack.content / "audio/ui/tone.sound").string() + ":2: a frequency is above 0"),
                  std::string::npos)
            << run.output;
    }
    {
        WorldPack pack;
        // No recipe is called "tones". The entry is on the third line of the JSON text, which is
        // the line the message has to name.
        Write(pack.content / "audio/AudioConfig.json",
              "{\n  \"BtnClip01\": \"click,0.5\",\n  \"Tone\": \"tones\"\n}\n");
        const ToolRun run = pack.Pack();
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.output.find((pack.content / "audio/AudioConfig.json").string() + ":3: there is no sound 'tones'"),
                  std::string::npos)
            << run.output;
    }
}

// The 16-bit samples of a generated mono WAV file, as -1..1.
std::vector<float> ReadWav(const fs::path& path) {
    const std::string bytes = ReadAll(path);
    std::vector<float> samples;
    // Samples start after the 44 bytes of a plain WAV header. The bound needs both bytes of a
    // sample, so an odd last byte is left out, and a file with no samples gives an empty result.
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
        // Read as unsigned, or a low byte of 0x80 and above would be sign-extended and spoil the
        // high one. The bytes 00 80 make 0x8000, which is -32768 and so -1.0; FF 7F gives just
        // under 1.0.
        const auto low = static_cast<std::uint8_t>(bytes[i]), high = static_cast<std::uint8_t>(bytes[i + 1]);
        samples.push_back(static_cast<float>(static_cast<std::int16_t>(low | (high << 8))) / 32768.0f);
    }
    return samples;
}

// A loud moment of a battle as the game's own sounds and levels make it: the engine and the
// music under a cannon burst, a missile launched and exploding, a plane blowing up near by, the
// lock tone and the missile warning. It must not clip, and each sound must be heard in it.
TEST(WorldGenerators, ABattleMixDoesNotClip) {
    // Uses the generated files of the built game, which lie next to its content folder, so the
    // game's content must have been packed before this test runs.
    const fs::path generated = fs::path(CW_BUILD_CONTENT_DIR).parent_path() / "generated" / "audio";
    const std::string config = ReadAll(kSource / "content/audio/AudioConfig.json");
    const auto dict = engine::Json::Parse(config).AsDict();
    // Splits an entry as the config writes it: "click,0.5" gives the name click and volume 0.5,
    // and an entry without a comma gives its whole text and volume 1.
    auto clip = [&](const std::string& id) {
        const std::string entry = dict->Find(id)->Get<std::string>();
        const auto comma = entry.find(',');
        return std::make_pair(entry.substr(0, comma),
                              comma == std::string::npos ? 1.0f : std::stof(entry.substr(comma + 1)));
    };
    struct Layer {
        const char* id;
        float start;
        bool loop;
    };
    // The starts are chosen to overlap: the two explosions begin 0.05 seconds apart while the
    // engine, the music and the cannon are still looping, which brings the loud parts together.
    const Layer layers[] = {
        {"PlaneFlySound", 0.0f, true},    {"InGameMusic", 0.0f, true},       {"Cannon_fire_C4", 0.5f, true},
        {"Missile_fire_M1", 1.0f, false}, {"MissileLocked", 0.8f, false},    {"Missile_exp", 2.2f, false},
        {"Plane_exp_near", 2.25f, false}, {"MissileIncomming", 2.5f, false},
    };
    // ReadWav skips the header and does not report a rate, so every start time below rests on the
    // files having this one. Five seconds make 110250 samples.
    constexpr int kRate = 22050;
    constexpr float kSeconds = 5.0f;
    std::vector<float> mix(static_cast<std::size_t>(kSeconds * kRate), 0.0f);
    for (const Layer& layer : layers) {
        const auto [path, volume] = clip(layer.id);
        const std::vector<float> samples = ReadWav(generated / (path + ".wav"));
        // Must stop the test here, because the loop below takes a remainder by the number of
        // samples.
        ASSERT_FALSE(samples.empty()) << path;
        double energy = 0;
        // A start in seconds becomes a sample index, rounded down: 2.25 gives 49612.
        const auto first = static_cast<std::size_t>(layer.start * kRate);
        for (std::size_t i = first; i < mix.size(); ++i) {
            const std::size_t at = i - first;
            // A single sound ends with its last sample; a looping one goes on to the end of the
            // mix, starting over through the remainder below.
            if (!layer.loop && at >= samples.size())
                break;
            const float s = samples[at % samples.size()] * volume;
            // The sum is kept in floats and not limited, so a mix that is too loud shows as a peak
            // of 1 or more.
            mix[i] += s;
            energy += static_cast<double>(s) * s;
        }
        // For a single sound this divides by the samples really added, so the silence after a
        // short sound does not make it count as quieter.
        const double rms = std::sqrt(energy / static_cast<double>(std::min(samples.size(), mix.size() - first)));
        EXPECT_GT(rms, 0.01) << layer.id << " is too quiet to be heard in the mix";
    }
    float peak = 0;
    for (float s : mix)
        peak = std::max(peak, std::fabs(s));
    EXPECT_LT(peak, 1.0f) << "the mix clips";
    // The lower bound keeps the clipping check from being met by a mix that is simply too quiet.
    EXPECT_GT(peak, 0.3f) << "the mix is barely audible";
}

} // namespace
