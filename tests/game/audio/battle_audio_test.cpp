/*
 * Tests the battle's sound effects, music and hangar ambience against a small audio bundle built
 * on the fly. The fixture writes the bundle and its manifest to a temporary folder, loads them
 * through the bundle manager over several frames and then reads the audio configuration, which
 * maps a sound's key to a clip and a volume. Plays go from that lookup to pooled sources or to a
 * component's own source. The sound and music settings are global and are applied both when a
 * sound starts and while it plays, so the order of setting changes and plays matters in each test.
 */
#include "engine/assets/bundle.h"
#include "engine/audio/audio_source.h"
#include "engine/base/errors.h"
#include "engine/device/paths.h"
#include "engine/device/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/transform.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_source_extend.h"
#include "game/audio/bgm_controller.h"
#include "game/audio/garage_env_sound.h"
#include "game/audio/my_base_audio_source.h"
#include "game/audio/units_audio_helper.h"
#include "game/core/base/messenger.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/local/local_settings.h"
#include "support/temp_folder.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace Zarn;

// A mono 16-bit WAV of a constant tone level, `seconds` long at 8 kHz.
std::vector<std::uint8_t> Wav(float seconds) {
    // One second gives 8000 frames and 16000 data bytes; four seconds give 32000 frames and 64000
    // bytes.
    const int frames = static_cast<int>(seconds * 8000.0f);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 2;
    std::vector<std::uint8_t> out;
    // Appends the value's bytes as they lie in memory. WAV numbers are little-endian, so the
    // result is a valid header on a little-endian host.
    auto put = [&out](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    };
    auto u32 = [&put](std::uint32_t v) { put(&v, 4); };
    auto u16 = [&put](std::uint16_t v) { put(&v, 2); };
    put("RIFF", 4);
    // The RIFF size leaves out its own 8-byte chunk header: 4 bytes for "WAVE", 24 for the format
    // chunk and 8 for the data chunk's header make 36.
    u32(36 + dataBytes);
    put("WAVEfmt ", 8);
    // The format chunk is 16 bytes long: PCM, one channel, 8000 frames a second, 16000 bytes a
    // second, 2 bytes a frame, 16 bits a sample.
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    put("data", 4);
    u32(dataBytes);
    // The sign flips with each sample, so the clip is a steady signal centred on zero.
    for (int i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>(i % 2 == 0 ? 8000 : -8000));
    return out;
}

// The audio bundle of a configuration and two clips, loaded through the bundle manager.
class BattleAudioTest : public SceneTest {
protected:
    void SetUp() override {
        // The environment members already point at the temporary folders here, so the reload takes
        // up this test's own location instead of values cached earlier.
        engine::Preferences::Reload();
        SceneTest::SetUp();
        ABManager::AssetBundleExt = ".ab";
        engine::BundleWriter writer;
        // A value is a clip name and an optional volume after a comma. Several keys share the clip
        // "boom", and "none" marks a key that plays nothing.
        writer.Add("AudioConfig.json", std::string_view(R"({"Missile_exp": "boom,0.5", "Plane_exp_near": "boom",
            "AAGun_fire": "none", "MainMenuMusic": "song,0.4,ignored", "InGameMusic": "song,0.3",
            "GarageEnv": "song,0.5", "BirdSound1": "boom", "BirdSound3": "boom", "BirdSound4": "boom"})"));
        writer.Add("boom.wav", Wav(1.0f));
        writer.Add("song.wav", Wav(4.0f));
        const std::vector<std::uint8_t> bytes = writer.Write();
        Zarn::AssetBundleBuild build{.AssetBundleName = "audio.ab"};
        // The manifest entry carries the checksum of the very bytes that are written below.
        build.Crc = engine::Bundle::PeekCrc(bytes).value_or(0);
        fs::create_directories(data.Path() / "Linux");
        // The stream is a temporary, closed at the end of the statement, so the bundle is complete
        // on disk before the manager looks for it.
        std::ofstream(data.Path() / "Linux/audio.ab", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        Zarn::AssetBundleManifest manifest;
        manifest.Builds.push_back(build);
        std::ofstream(data / "Linux/Linux.json") << manifest.ToJson();
        ABManager::Initialize("Linux");
        // Loading is spread over frames: the twelve frames let it finish, and only then can the
        // configuration be read from the bundle.
        ABManager::Inst()->LoadAllAssetbundles([] {});
        Frames(12);
        UnitsAudioHelper::LoadAudioConfigData();
        LocalSettings::SetSoundOn(true);
    }
    void TearDown() override {
        // The manager may be missing if set-up stopped early. The frames after the unload run
        // while the scene still exists.
        if (ABManager* manager = ABManager::Inst()) {
            manager->Unload();
            Frames(2);
        }
        SceneTest::TearDown();
        engine::Preferences::Reload();
    }

    // The folders are declared before the variables that hold their paths, so they are created
    // first and removed last.
    testing_support::TempFolder data, content;
    testing_support::ScopedEnv dataEnv{engine::Paths::kDataDirVariable, data.Path().string()};
    testing_support::ScopedEnv contentEnv{engine::Paths::kContentDirVariable, content.Path().string()};
};

TEST_F(BattleAudioTest, TheConfigurationGivesPathsAndVolumes) {
    EXPECT_EQ(UnitsAudioHelper::GetAudioPath("Missile_exp"), "boom");
    EXPECT_FLOAT_EQ(UnitsAudioHelper::GetAudioVolume("Missile_exp"), 0.5f);
    EXPECT_FLOAT_EQ(UnitsAudioHelper::GetAudioVolume("Plane_exp_near"), 1.0f) << "no volume piece";
    EXPECT_FLOAT_EQ(UnitsAudioHelper::GetAudioVolume("MainMenuMusic"), 0.4f) << "a third piece is ignored";
    EXPECT_FALSE(UnitsAudioHelper::GetAudioPath("Nothing").has_value());
    EXPECT_FLOAT_EQ(UnitsAudioHelper::GetAudioVolume("Nothing"), 1.0f);

    UnitsAudioHelper::LoadAudioConfigText(R"({"A": "a,0.25"})");
    EXPECT_FALSE(UnitsAudioHelper::GetAudioPath("Missile_exp").has_value()) << "a reload replaces everything";
    // Members are taken in order: A is stored, B's volume "loud" throws, and C is not reached.
    EXPECT_THROW(UnitsAudioHelper::LoadAudioConfigText(R"({"A": "a", "B": "b,loud", "C": "c"})"), engine::FormatError);
    EXPECT_EQ(UnitsAudioHelper::GetAudioPath("A"), "a") << "members before the bad volume stay";
    EXPECT_FALSE(UnitsAudioHelper::GetAudioPath("C").has_value());
    // The old entries are dropped even when the new text is no object at all, so A is gone after
    // the exception.
    EXPECT_THROW(UnitsAudioHelper::LoadAudioConfigText("[1]"), engine::Error);
    EXPECT_FALSE(UnitsAudioHelper::GetAudioPath("A").has_value());
}

TEST_F(BattleAudioTest, ThreeSourcesPerClipAndAFourthPlayCutsOneOffInTurn) {
    AudioManager& manager = *AudioManager::InstAC();
    std::vector<std::int32_t> ids;
    for (int i = 0; i < 4; ++i)
        ids.push_back(UnitsAudioHelper::PlayClip("Missile_exp", engine::Vector3{0.0f, 0.0f, 10.0f * i}));
    // The clip's sources are children of the manager's object, so the child count shows that the
    // fourth play created none.
    const auto sources = manager.GetGameObject().GetTransform().ChildCount();
    EXPECT_EQ(sources, 3);
    for (std::int32_t id : ids)
        EXPECT_GT(id, 0);
    // The fourth restarted the second source: the second play's id no longer names a playback.
    EXPECT_TRUE(manager.GetAudioSourceList({ids[1]}).empty());
    // An id names one playback, not a source: the same source now answers to the fourth id and no
    // longer to the second.
    ASSERT_EQ(manager.GetAudioSourceList({ids[3]}).size(), 1u);
    MyBaseAudioSource* second = manager.GetAudioSourceList({ids[3]})[0];
    EXPECT_EQ(second->GetGameObject().GetName(), "boom_breakable");
    // The next forced reuses take the third, then the first.
    const std::int32_t fifth = manager.PlayClip("boom", engine::Vector3{}, 1.0f);
    EXPECT_EQ(manager.GetAudioSourceList({ids[2]}).size(), 0u);
    const std::int32_t sixth = manager.PlayClip("boom", engine::Vector3{}, 1.0f);
    EXPECT_EQ(manager.GetAudioSourceList({ids[0]}).size(), 0u);
    // After six plays the three sources hold the fourth, fifth and sixth.
    EXPECT_EQ(manager.GetAudioSourceList({fifth, sixth, ids[3]}).size(), 3u);

    manager.StopClip(ids[3]);
    EXPECT_FALSE(second->IsActive());
    const std::int32_t again = manager.PlayClip("boom", engine::Vector3{}, 1.0f);
    EXPECT_EQ(manager.GetAudioSourceList({again})[0], second) << "an idle source is preferred over the turn";
    EXPECT_EQ(manager.PlayClip("", engine::Vector3{}, 1.0f), -1);
}

TEST_F(BattleAudioTest, SoundOffSilencesPlaysAndStopsButNotLookups) {
    // The key is put together from the name and the sound type: "AAGun" with fire looks up
    // "AAGun_fire".
    EXPECT_EQ(UnitsAudioHelper::PlayClip("AAGun", engine::Vector3{}, SoundType::fire), -1) << "\"none\" plays nothing";
    const std::int32_t id = UnitsAudioHelper::PlayClip("Missile_exp", engine::Vector3{});
    ASSERT_GT(id, 0);
    LocalSettings::SetSoundOn(false);
    EXPECT_EQ(UnitsAudioHelper::PlayClip("Missile_exp", engine::Vector3{}), -1);
    EXPECT_EQ(UnitsAudioHelper::PlayeUIClip("Missile_exp"), nullptr);
    // The helper checks the setting before it stops anything, so a sound begun earlier stays
    // active.
    UnitsAudioHelper::StopClip(id);
    EXPECT_TRUE(AudioManager::Inst()->GetAudioSourceList({id})[0]->IsActive()) << "a stop with sound off does nothing";
    EXPECT_NE(UnitsAudioHelper::GetAudioClip("Missile_exp"), nullptr) << "the music still gets its clips";

    // A source muted by the setting is never unmuted by the battle's audio switch.
    engine::GameObject& plane = engine::GameObject::Create("Plane");
    auto& engineSound = plane.AddComponent<engine::AudioSource>();
    plane.AddComponent<AudioSourceExtend>();
    // Stands for the mute that the sound setting would have put on this source.
    engineSound.mute = true;
    Messenger<bool>::Broadcast(AudioSourceExtend::kTurnInGameAudio, true);
    EXPECT_TRUE(engineSound.mute);
    // Unmuting takes both: the setting has to be on and the battle switch has to be broadcast
    // again.
    LocalSettings::SetSoundOn(true);
    Messenger<bool>::Broadcast(AudioSourceExtend::kTurnInGameAudio, true);
    EXPECT_FALSE(engineSound.mute);
    Messenger<bool>::Broadcast(AudioSourceExtend::kTurnInGameAudio, false);
    EXPECT_TRUE(engineSound.mute);
}

TEST_F(BattleAudioTest, MusicPicksTheTrackByModeFadesOverRealTimeAndFollowsTheSetting) {
    // Modes 61 and 301 have no track of their own and fall back to the plain one, as 0 does.
    for (const auto& [mode, track] : std::vector<std::pair<int, std::string>>{{0, "InGameMusic"},
                                                                              {1, "InGameMusic_1v1"},
                                                                              {3, "InGameMusic_2v2"},
                                                                              {51, "InGameMusic_Territory"},
                                                                              {61, "InGameMusic"},
                                                                              {301, "InGameMusic"},
                                                                              {309, "InGameMusic_boss"}})
        EXPECT_EQ(BGMController::InGameTrack(mode), track) << mode;

    engine::GameObject& object = engine::GameObject::Create("BGMController");
    auto& source = object.AddComponent<engine::AudioSource>();
    // Keeps the source quiet until the controller has given it a track.
    source.playOnAwake = false;
    auto& music = object.AddComponent<BGMController>();
    LocalSettings::SetMusicOn(false);
    music.PlayMainMenuMusic();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(source.mute) << "a new track starts muted while music is off";
    LocalSettings::SetMusicOn(true);
    EXPECT_FALSE(source.mute);
    // The lowered volume is 0.6 of the configured one: 0.4 times 0.6 is 0.24. Recovering returns
    // to the configured value.
    music.DecreaseMainMenuVolume();
    EXPECT_FLOAT_EQ(source.volume, 0.24f);
    music.RecoverMainMenuVolume();
    EXPECT_FLOAT_EQ(source.volume, 0.4f);

    music.FadeOut();
    Frames(100, 0.02);
    EXPECT_EQ(source.volume, 0.0f);
    EXPECT_TRUE(source.IsPlaying()) << "the track plays on silently";
    // Starts another fade and changes the track after ten frames. Were that fade still running,
    // the next hundred frames would pull the new track's 0.3 down to silence.
    music.FadeOut();
    Frames(10, 0.02);
    music.PlayMusic("InGameMusic");
    Frames(100, 0.02);
    EXPECT_FLOAT_EQ(source.volume, 0.3f) << "a new track ends the fade";
}

TEST_F(BattleAudioTest, TheHangarAmbienceFadesByGameTimeAndFollowsTheSoundSetting) {
    // Switched off before the component is added, so the loop has to pick up the setting during
    // its own set-up.
    LocalSettings::SetSoundOn(false);
    engine::GameObject& object = engine::GameObject::Create("GarageEnvSound");
    GarageEnvSound& ambience = object.AddComponent<GarageEnvSound>();
    engine::AudioSource* loop = ambience.AmbienceSource("GarageEnv");
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_TRUE(loop->mute) << "sound off at set-up";
    EXPECT_EQ(loop->volume, 0.0f) << "silent until a page sets a scale";

    UnitsAudioHelper::SetGarageEnvVolumeScale(1.0f);
    // Thirteen frames of 0.02 are 0.26 seconds and bring the scale to about half, so a full fade
    // takes about half a second and the 30 frames used later, 0.6 seconds, complete it.
    Frames(13, 0.02);
    const float reached = ambience.UIVolumeScale();
    EXPECT_NEAR(reached, 0.5f, 0.05f);
    UnitsAudioHelper::SetGarageEnvVolumeScale(0.0f);
    // A frame of no length lets the new fade begin without moving on; one that started from 1
    // instead of the reached value would show here.
    Frame(0.0);
    EXPECT_NEAR(ambience.UIVolumeScale(), reached, 0.01f) << "the second fade starts where the first was";
    Frames(30, 0.02);
    EXPECT_EQ(ambience.UIVolumeScale(), 0.0f);
    UnitsAudioHelper::SetGarageEnvVolumeScale(1.0f);
    Frames(30, 0.02);
    EXPECT_FLOAT_EQ(loop->volume, 0.5f) << "configured volume times the scale";

    LocalSettings::SetSoundOn(true);
    EXPECT_FALSE(loop->mute);
    ambience.PlayBirdSound();
    ASSERT_NE(ambience.BirdSource(), nullptr);
    EXPECT_TRUE(ambience.IsPlayingBirdSound());
    LocalSettings::SetSoundOn(false);
    EXPECT_TRUE(loop->mute);
    EXPECT_TRUE(ambience.BirdSource()->mute) << "the bird calls are muted with the rest";
}

} // namespace
