/*
 * Plays silent generated clips through the main AudioDevice, opened on its null output, and checks
 * how long a source counts as playing and how loud it is heard; a last test checks which WAV bytes
 * become a clip. The playback test moves time through the fixture's Run, which feeds the device
 * fixed steps, so positions can be worked out by hand. The device is shared by the source tests,
 * so each one opens it with a fresh listener and hands it back closed, with the group volume
 * restored.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/sound_source.h"
#include "engine/base/errors.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

// One second of a mono clip at 1 kHz.
std::shared_ptr<AudioClip> Second() {
    return AudioClip::FromSamples("tone", std::vector<std::int16_t>(1000), 1, 1000);
}

// Builds a 44-byte WAV header followed by the samples. The samples are written as 16-bit values
// whatever bits says, so that argument changes only its header field.
std::vector<std::uint8_t> Wav(std::uint16_t format, std::uint16_t channels, std::uint16_t bits,
                              std::vector<std::int16_t> samples) {
    std::vector<std::uint8_t> bytes;
    // Both number writers put the lowest byte first, as WAV requires, whatever the byte order of
    // the host.
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto u16 = [&](std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const auto tag = [&](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    // This size leaves out the first eight bytes of the file: 44 - 8 = 36. Six samples make
    // dataSize 12 and this field 48.
    u32(36 + dataSize);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(format);
    u16(channels);
    u32(8000);
    u32(8000u * channels * 2);
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(bits);
    tag("data");
    u32(dataSize);
    // The cast keeps the bit pattern, so -2 goes out as FE FF.
    for (std::int16_t s : samples)
        u16(static_cast<std::uint16_t>(s));
    return bytes;
}

class SoundSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The null output mixes everything, so the sound library's side runs too.
        ASSERT_TRUE(AudioDevice::Main().Open(AudioOutput::Null));
        AudioDevice::Main().Listener() = {};
    }
    // The volume test halves the Effects group, which would carry over into later tests if it were
    // not put back.
    void TearDown() override {
        AudioDevice::Main().SetGroupVolume(AudioGroup::Effects, 1.0f);
        AudioDevice::Main().Close();
    }
    void Run(float seconds) {
        // The small slack absorbs float error in the running sum. Without it a sum just under the
        // target would add an extra step; Run(0.5f) must make exactly ten.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
            AudioDevice::Main().Update(0.05f);
        }
    }
};

TEST_F(SoundSourceTest, PlaysToTheEndOnceOrLoopsAtItsPitch) {
    SoundSource source;
    source.clip = Second();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Run(0.5f);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-3f);
    source.Pause();
    Run(1.0f);
    // A paused source still counts as playing, and its position stands still: the second that just
    // ran would otherwise have finished the clip.
    EXPECT_TRUE(source.IsPlaying());
    source.UnPause();
    // Together with the half second before the pause this makes 1.05 s, just past the end.
    Run(0.55f);
    EXPECT_FALSE(source.IsPlaying());

    // At pitch 2 a second-long clip ends after half a second; looping it never ends.
    source.pitch = 2.0f;
    source.Play();
    Run(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    source.loop = true;
    source.Play();
    // 1.3 s at pitch 2 covers 2.6 s of clip: two full rounds and 0.6 s of the third.
    Run(1.3f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.6f, 1e-3f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    // A one-shot keeps the source playing while it lasts.
    source.PlayOneShot(Second(), 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    // Pitch is still 2, so the one-shot lasts half a second. It ends although loop is still set.
    Run(0.6f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSourceTest, VolumeFallsWithDistanceByItsRollOff) {
    SoundSource source;
    source.spatialBlend = 1.0f;
    source.minDistance = 10.0f;
    source.maxDistance = 110.0f;

    struct Case {
        AudioRolloffMode mode;
        float distance;
        float volume;
    };
    // Logarithmic gives minDistance / distance, 10 / 40 = 0.25, and full volume inside
    // minDistance. Linear falls from minDistance to maxDistance: (110 - 60) / (110 - 10) = 0.5.
    // Custom reads the curve at distance / maxDistance, here 55 / 110.
    const Case cases[] = {
        {AudioRolloffMode::Logarithmic, 5.0f, 1.0f}, {AudioRolloffMode::Logarithmic, 40.0f, 0.25f},
        {AudioRolloffMode::Linear, 60.0f, 0.5f},     {AudioRolloffMode::Linear, 500.0f, 0.0f},
        {AudioRolloffMode::Custom, 55.0f, 0.5f},     {AudioRolloffMode::Custom, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        source.rolloffMode = c.mode;
        source.position = {0.0f, 0.0f, c.distance};
        EXPECT_NEAR(source.HeardVolume(), c.volume, 1e-4f) << "at " << c.distance;
    }

    // A custom curve, the listener's place, the mixer group, a flat blend and mute all count.
    source.rolloffMode = AudioRolloffMode::Custom;
    // This curve reaches zero at half of maxDistance. 27.5 / 110 = 0.25 lies midway along the
    // slope, hence 0.5.
    source.rolloffCurve = AnimationCurve::Linear(0.0f, 1.0f, 0.5f, 0.0f);
    source.position = {0.0f, 0.0f, 27.5f};
    EXPECT_NEAR(source.HeardVolume(), 0.5f, 1e-4f);
    AudioDevice::Main().Listener().position = {0.0f, 0.0f, 27.5f};
    EXPECT_NEAR(source.HeardVolume(), 1.0f, 1e-4f);
    AudioDevice::Main().SetGroupVolume(AudioGroup::Effects, 0.5f);
    source.volume = 0.8f;
    // The listener now stands at the source, so only the group and source volumes remain: 0.5 *
    // 0.8 = 0.4.
    EXPECT_NEAR(source.HeardVolume(), 0.4f, 1e-4f);
    // With no spatial blend, distance stops counting, even far beyond maxDistance.
    source.spatialBlend = 0.0f;
    source.position = {0.0f, 0.0f, 1000.0f};
    EXPECT_NEAR(source.HeardVolume(), 0.4f, 1e-4f);
    source.mute = true;
    EXPECT_EQ(source.HeardVolume(), 0.0f);
}

TEST(AudioClipTest, ReadsSixteenBitPcmWavAndRefusesOthers) {
    const auto clip = AudioClip::FromWav(Wav(1, 2, 16, {1, -1, 2, -2, 3, -3}), "stereo");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 8000);
    // Six interleaved samples over two channels make three frames; index 3 is the second channel
    // of the second frame.
    EXPECT_EQ(clip->Frames(), 3);
    EXPECT_EQ(clip->Samples()[3], -2);

    EXPECT_THROW(AudioClip::FromWav(Wav(3, 1, 32, {0, 0}), "float"), FormatError);
    EXPECT_THROW(AudioClip::FromWav(Wav(1, 1, 8, {0}), "8-bit"), FormatError);
    std::vector<std::uint8_t> cut = Wav(1, 1, 16, {1, 2, 3, 4});
    // The header still announces eight bytes of data, but only four are left.
    cut.resize(cut.size() - 4);
    EXPECT_THROW(AudioClip::FromWav(cut, "cut"), FormatError);
    // Three samples cannot fill whole frames of two channels.
    EXPECT_THROW(AudioClip::FromSamples("odd", {1, 2, 3}, 2, 8000), ArgumentError);
}

} // namespace
} // namespace engine
