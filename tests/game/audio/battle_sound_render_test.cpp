/*
 * Renders about three seconds of battle sound to a wave file and measures how loud it is. Music,
 * engine and weapons are added one second apart, and the file is cut into matching stretches whose
 * levels have to rise at each step. The mixer runs against the real clock, so the test takes as
 * long as the sound it records. The wave output has to be open before the first sound starts and
 * closed before the file is read.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/device/paths.h"
#include "engine/device/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/audio/bgm_controller.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/local/local_settings.h"
#include "support/temp_folder.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Zarn;

// The 16-bit samples of a RIFF wave file, both channels interleaved.
std::vector<std::int16_t> WaveSamples(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    // The first 12 bytes are "RIFF", a size and "WAVE"; the chunks follow, each with a 4-byte name
    // and a 4-byte size.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            // The writer fills in the size as it closes; trust the file's length before that.
            const std::size_t end = std::min(bytes.size(), at + 8 + (size == 0 ? bytes.size() : size));
            // Samples take two bytes, so an odd byte at the end is left out.
            std::vector<std::int16_t> samples((end - at - 8) / 2);
            std::memcpy(samples.data(), bytes.data() + at + 8, samples.size() * 2);
            return samples;
        }
        // Steps over the header and the body: a 16-byte format chunk at 12 puts the next chunk at
        // 36.
        at += 8 + size;
    }
    return {};
}

// Loudness of one time span in 16-bit sample units: the average level and the largest magnitude.
struct Stretch {
    double rms = 0.0;
    int peak = 0;
};

// Takes a span in seconds. Both channels count, so half a second is sample 44100. The end is cut
// to the samples present, and an empty span gives zeros instead of a division by zero.
Stretch Measure(const std::vector<std::int16_t>& samples, double from, double to) {
    constexpr double kRate = 44100.0 * 2.0;
    const auto first = static_cast<std::size_t>(from * kRate);
    const auto last = std::min(samples.size(), static_cast<std::size_t>(to * kRate));
    Stretch stretch;
    double sum = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
        stretch.peak = std::max(stretch.peak, std::abs(static_cast<int>(samples[i])));
    }
    stretch.rms = last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
    return stretch;
}

// The shipped sounds played as a battle plays them, through the sound library's wave writer: the
// battle music alone, then with the plane's engine, then with the cannon and a missile blast.
class BattleSoundRenderTest : public SceneTest {
protected:
    void SetUp() override {
        engine::Preferences::Reload();
        SceneTest::SetUp();
        fs::create_directories(data.Path() / "Linux");
        // Only the manifest is copied to the data folder; the content variable points at the
        // build's own content folder.
        fs::copy_file(fs::path(CW_BUILD_CONTENT_DIR) / "Linux" / "Linux.json", data.Path() / "Linux" / "Linux.json");
        ABManager::AssetBundleExt = ".ab";
        ABManager::Initialize("Linux");
        ABManager::Inst()->LoadAllAssetbundles([] {});
        Frames(12);
        UnitsAudioHelper::LoadAudioConfigData();
        LocalSettings::SetSoundOn(true);
        LocalSettings::SetMusicOn(true);
    }
    void TearDown() override {
        // Closed here as well, because a failed ASSERT leaves the test before its own Close. It
        // comes before the unload, so no output is running when the clips' bundles go.
        engine::AudioDevice::Main().Close();
        ABManager::Inst()->Unload();
        Frames(2);
        SceneTest::TearDown();
        engine::Preferences::Reload();
    }

    // Sound is mixed in real time, so the frames keep pace with the clock.
    void Play(double seconds) {
        // One second is about 50 steps, each of which advances the scene, then the mixer, then
        // waits for the clock to catch up.
        for (double t = 0.0; t < seconds; t += 0.02) {
            Frame(0.02);
            engine::AudioDevice::Main().Update(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    testing_support::TempFolder data;
    testing_support::ScopedEnv dataEnv{engine::Paths::kDataDirVariable, data.Path().string()};
    testing_support::ScopedEnv contentEnv{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
};

TEST_F(BattleSoundRenderTest, EngineWeaponsAndMusicAreAllHeardWithoutClipping) {
    const fs::path wave = data.Path() / "battle.wav";
    ASSERT_TRUE(engine::AudioDevice::Main().OpenWaveFile(wave.string())) << "the wave writer opens";
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / ("cw_wave_output_" + std::to_string(::getpid()) + ".conf")))
        << "the sound library's settings file is not left in the temporary folder";

    engine::GameObject& musicObject = engine::GameObject::Create("BGMController");
    musicObject.AddComponent<engine::AudioSource>().playOnAwake = false;
    BGMController& music = musicObject.AddComponent<BGMController>();
    // PlayInGameMusic takes no mode as an argument, so the room's mode is set beforehand.
    GameRoomMgr::Inst()->SetGameMode(GameMode::Map_AirRaid);
    music.PlayInGameMusic();
    Play(1.0);

    engine::GameObject& plane = engine::GameObject::Create("Plane");
    auto& engineSound = plane.AddComponent<engine::AudioSource>();
    engineSound.playOnAwake = false;
    engineSound.loop = true;
    engineSound.clip = UnitsAudioHelper::GetAudioClip("PlaneFlySound");
    engineSound.volume = UnitsAudioHelper::GetAudioVolume("PlaneFlySound");
    ASSERT_NE(engineSound.clip, nullptr);
    engineSound.Play();
    Play(1.0);

    auto& cannon = engine::GameObject::Create("CannonAudioSource").AddComponent<engine::AudioSource>();
    cannon.playOnAwake = false;
    cannon.loop = true;
    // The pitch also changes the speed: at 1.6, one second of the clip passes in 0.625 seconds.
    cannon.pitch = 1.6f;
    cannon.clip = UnitsAudioHelper::GetAudioClip("Cannon_fire_C1");
    cannon.volume = UnitsAudioHelper::GetAudioVolume("Cannon_fire_C1");
    ASSERT_NE(cannon.clip, nullptr);
    cannon.Play();
    EXPECT_GT(UnitsAudioHelper::PlayClip("Missile_exp", engine::Vector3{0.0f, 0.0f, 100.0f}), 0);
    Play(1.0);
    // Closing completes the file, including the data size that WaveSamples looks for.
    engine::AudioDevice::Main().Close();

    const std::vector<std::int16_t> samples = WaveSamples(wave);
    // The limit is 220500 samples; three full seconds would be 264600, which leaves room for a
    // late start of the mixer.
    ASSERT_GT(samples.size(), static_cast<std::size_t>(44100 * 2 * 2.5)) << "about three seconds were written";
    // The stretches leave a margin at each change, for the mixer's lag behind the frames.
    const Stretch musicOnly = Measure(samples, 0.2, 0.9);
    const Stretch withEngine = Measure(samples, 1.2, 1.9);
    const Stretch withWeapons = Measure(samples, 2.2, 2.9);
    EXPECT_GT(musicOnly.rms, 100.0) << "the music is heard";
    // Comparing with the stretch before keeps the check independent of the clips' absolute levels.
    // A rise of 5 percent in level is about 10 percent more power.
    EXPECT_GT(withEngine.rms, musicOnly.rms * 1.05) << "the engine adds to it";
    EXPECT_GT(withWeapons.rms, withEngine.rms * 1.05) << "the cannon and the blast add to it";
    const Stretch all = Measure(samples, 0.0, 3.0);
    // Clipped samples would sit at the 16-bit limit of 32767, above this bound.
    EXPECT_LT(all.peak, 32000) << "no sample reaches full scale";
}

} // namespace
