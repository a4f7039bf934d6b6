/*
 * Checks sound playback from the source down to the samples handed to SDL_mixer. The fixture
 * routes one source through a mixer group, and its tests step the player loop by hand so that
 * time, gain and channel volume change by known amounts. The later tests need no source: they
 * compare decibel conversion, resampling and generated tones with worked values, or write a small
 * WAV file, load it and look at the clip and its chunks.
 */
#include "engine/audio/audio_source.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/pcm_wav.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace engine {
namespace {

// These tests are about running under SDL's dummy driver (silent, always
// there); set it when the caller has not.
[[maybe_unused]] const bool kDummyAudioDriver = [] { return setenv("SDL_AUDIODRIVER", "dummy", 0) == 0; }();

// Members are initialised from top to bottom, and the order matters: `audio` is a reference into
// `loop` and `music` is made by `mixer`, so neither may move above what it comes from.
class AudioSourceTest : public ::testing::Test {
 protected:
  LogCapture log;
  PlayerLoop loop;
  AudioSystem& audio = loop.Service<AudioSystem>();
  AudioMixer mixer{"Main"};
  std::shared_ptr<AudioMixerGroup> music = mixer.AddGroup("Music");
  AudioSource& source = GameObject::Create("Speaker")->AddComponent<AudioSource>();

  void SetUp() override {
    mixer.ExposeParameter("MusicVolume", music);
    source.set_outputAudioMixerGroup(music);
  }
};

TEST_F(AudioSourceTest, RunsUnderTheDummyDriverWithoutErrors) {
  // CI runs with SDL_AUDIODRIVER=dummy: the device opens and nothing is heard.
  EXPECT_TRUE(audio.available());
  EXPECT_EQ(log.Count(LogType::Error), 0u);
}

TEST_F(AudioSourceTest, MixerDecibelParameterChangesThePlayingGain) {
  source.set_clip(AudioClip::Tone("beep", 440, 1.0, 0.5f));
  source.set_volume(0.5f);
  source.set_loop(true);
  source.Play();
  loop.StepFrame(1.0 / 60);
  // Volume 0.5 times a group at 0 dB (gain 1) is 0.5. SDL_mixer's full channel volume is 128,
  // hence 64 on the channel.
  EXPECT_FLOAT_EQ(source.gain(), 0.5f);
  if (audio.available()) EXPECT_EQ(audio.ChannelVolume(source.voice()), 64);

  // -6.0206 dB is 10^(-6.0206 / 20) = 0.5, so the gain halves to 0.25 and the channel goes to 0.25
  // * 128 = 32.
  ASSERT_TRUE(mixer.SetFloat("MusicVolume", -6.0206f));
  loop.StepFrame(1.0 / 60);
  EXPECT_NEAR(source.gain(), 0.25f, 1e-4);
  if (audio.available()) EXPECT_EQ(audio.ChannelVolume(source.voice()), 32);

  // The formula would give 0.0001 here; the exact 0 shows that -80 dB counts as silence.
  ASSERT_TRUE(mixer.SetFloat("MusicVolume", -80));
  loop.StepFrame(1.0 / 60);
  EXPECT_EQ(source.gain(), 0.0f);
  // Clearing drops the set value and the group is back at 0 dB. No frame is stepped, so gain() has
  // to work from the mixer's present state.
  ASSERT_TRUE(mixer.ClearFloat("MusicVolume"));
  EXPECT_FLOAT_EQ(source.gain(), 0.5f);
}

TEST_F(AudioSourceTest, ParentGroupAndMuteApply) {
  // The music group sits under the master group, so the master's 0.5 multiplies into the source's
  // gain although the source is not routed to it directly.
  mixer.master()->set_volume_db(-6.0206f);
  source.set_volume(1);
  EXPECT_NEAR(source.gain(), 0.5f, 1e-4);
  source.set_mute(true);
  EXPECT_EQ(source.gain(), 0.0f);
}

TEST_F(AudioSourceTest, UnknownParameterIsRefused) {
  float db = 1;
  EXPECT_FALSE(mixer.SetFloat("Nope", -10));
  EXPECT_FALSE(mixer.GetFloat("Nope", db));
  EXPECT_TRUE(mixer.GetFloat("MusicVolume", db));
  EXPECT_EQ(db, 0.0f);
}

TEST_F(AudioSourceTest, OneShotSoundEndsAfterLengthOverPitch) {
  source.set_clip(AudioClip::Tone("blip", 880, 0.5, 0.3f));
  // At pitch 2 the 0.5 s clip is over in 0.25 s; the last two frames carry the clock to 0.28 s,
  // past the end, with no Stop call.
  source.set_pitch(2.0f);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  loop.StepFrames(12, 0.02);  // 0.24 s of 0.25 s
  EXPECT_TRUE(source.isPlaying());
  loop.StepFrames(2, 0.02);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndStopEnds) {
  source.set_clip(AudioClip::Tone("pad", 220, 0.1, 0.3f));
  source.set_loop(true);
  source.Play();
  // 0.6 s is six times the clip's length, so time() has to wrap to stay below 0.1.
  loop.StepFrames(30, 0.02);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_LT(source.time(), 0.1);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayWithoutClipPlaysNothing) {
  source.Play();
  EXPECT_FALSE(source.isPlaying());
}

TEST(AudioMixerGroups, FindMatchingGroupsByPathSuffix) {
  AudioMixer mixer("Main");
  auto music = mixer.AddGroup("Music");
  auto pads = mixer.AddGroup("Pads", music);
  mixer.AddGroup("Sfx");
  EXPECT_EQ(mixer.FindMatchingGroups("Music/Pads"), (std::vector{pads}));
  EXPECT_EQ(mixer.FindMatchingGroups("Pads"), (std::vector{pads}));
  // A name has to match whole path parts: `ads` is the tail of `Pads` but not a part, so nothing
  // is found.
  EXPECT_TRUE(mixer.FindMatchingGroups("ads").empty());
  EXPECT_EQ(mixer.FindMatchingGroups("Master").size(), 1u);
}

struct DbCase {
  float db;
  float gain;
};
class DecibelTest : public ::testing::TestWithParam<DbCase> {};
TEST_P(DecibelTest, ConvertsBothWays) {
  EXPECT_NEAR(DecibelsToGain(GetParam().db), GetParam().gain, 1e-4);
  // Gain 0 has no finite decibel value, and -80 and -120 both map to it, so the way back is
  // checked for positive gains alone.
  if (GetParam().gain > 0) EXPECT_NEAR(GainToDecibels(GetParam().gain), GetParam().db, 1e-3);
}
INSTANTIATE_TEST_SUITE_P(Cases, DecibelTest,
                         ::testing::Values(DbCase{0, 1}, DbCase{-6.0206f, 0.5f}, DbCase{-20, 0.1f}, DbCase{6.0206f, 2},
                                           DbCase{-80, 0}, DbCase{-120, 0}));

struct ResampleCase {
  const char* name;
  std::vector<std::int16_t> in;
  int channels, frequency, out_channels, out_frequency;
  float speed;
  std::vector<std::int16_t> out;
};
// Rows give the samples as interleaved frames. `Upsample` places a new frame halfway, (0 + 100) /
// 2 = 50, and ends on the last input frame, so two frames become three and not four; `DoubleSpeed`
// reads positions 0, 2 and 4.
class ResampleTest : public ::testing::TestWithParam<ResampleCase> {};
TEST_P(ResampleTest, Converts) {
  const auto& c = GetParam();
  EXPECT_EQ(Resample(c.in, c.channels, c.frequency, c.out_channels, c.out_frequency, c.speed), c.out);
}
INSTANTIATE_TEST_SUITE_P(Cases, ResampleTest,
                         ::testing::Values(ResampleCase{"Identity", {1, 2, 3}, 1, 100, 1, 100, 1, {1, 2, 3}},
                                           ResampleCase{"MonoToStereo", {5, -5}, 1, 100, 2, 100, 1, {5, 5, -5, -5}},
                                           ResampleCase{"Upsample", {0, 100}, 1, 100, 1, 200, 1, {0, 50, 100}},
                                           ResampleCase{
                                               "DoubleSpeed", {0, 10, 20, 30, 40}, 1, 100, 1, 100, 2, {0, 20, 40}},
                                           ResampleCase{"Empty", {}, 1, 100, 1, 100, 1, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioClipTone, HasItsLengthAndStaysInAmplitude) {
  const auto tone = AudioClip::Tone("a", 440, 0.25, 0.5f, 8000);
  // 0.25 s * 8000 Hz = 2000 samples. The peak is near 0.5 * 32767, with some slack because the
  // samples need not fall on the wave's crest.
  EXPECT_EQ(tone->samples(), 2000u);
  EXPECT_DOUBLE_EQ(tone->length(), 0.25);
  int peak = 0;
  for (auto s : tone->data()) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_NEAR(peak, 16384, 200);
  EXPECT_EQ(tone->data().front(), 0);
}

// A mono 16-bit PCM WAV file of `frames` samples at `rate`.
void WriteWav(const std::filesystem::path& path, int rate, int frames) {
  std::ofstream out(path, std::ios::binary);
  // Copies the value's bytes as they lie in memory, which is the little-endian order WAV wants on
  // a little-endian host.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(frames) * 2;
  out << "RIFF";
  // The RIFF size leaves out its own 8 bytes: 4 for `WAVE`, 24 for the format chunk and 8 for the
  // data header make 36.
  u32(36 + data_bytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(data_bytes);
  for (int i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(i % 2 ? 1000 : -1000));
}

// One mono IMA ADPCM block of 1,017 silent samples whose fact chunk counts
// only `frames` of them.
void WriteAdpcmWav(const std::filesystem::path& path, int rate, std::uint32_t frames) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // A 4-byte header carries the first sample and the other 508 bytes hold two 4-bit codes each: 1
  // + 508 * 2 = 1017 samples.
  constexpr std::uint16_t kBlock = 512;
  out << "RIFF";
  u32(4 + 28 + 12 + 8 + kBlock);
  out << "WAVEfmt ";
  u32(20);
  u16(0x11);  // IMA ADPCM
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) / 2);
  u16(kBlock);
  u16(4);
  u16(2);
  u16(1017);
  out << "fact";
  u32(4);
  u32(frames);
  out << "data";
  u32(kBlock);
  // The zero header sets sample 0 and the smallest step, 7. Codes 8 and 0 both change the sample
  // by 7 >> 3 = 0, so the block decodes to silence.
  for (int i = 0; i < kBlock; ++i) out.put(i < 4 ? 0 : '\x08');  // header, then "no change" codes
}

// The clip loaded from a temporary file `write` fills, the file gone after.
template <class Write>
std::shared_ptr<AudioClip> LoadWritten(AudioSystem& audio, const char* name, const Write& write) {
  // Callers pass different names so that they don't overwrite each other's file when run side by
  // side; the name's stem also becomes the clip's name.
  const auto path = std::filesystem::temp_directory_path() / name;
  write(path);
  auto clip = AudioClip::Load(audio, path);
  std::filesystem::remove(path);
  return clip;
}

TEST(AudioClipLoad, ACompressedSoundEndsWhereItsFactChunkSays) {
  LogCapture log;
  PlayerLoop loop;
  auto& audio = loop.Service<AudioSystem>();
  if (!audio.available()) GTEST_SKIP() << "no sound device";
  const auto clip =
      LoadWritten(audio, "glimo_audio_clip_adpcm.wav", [](const auto& path) { WriteAdpcmWav(path, 8000, 400); });
  ASSERT_NE(clip, nullptr);
  // 400 / 8000 = 0.05 s; the full block would last about 0.127 s.
  EXPECT_NEAR(clip->length(), 0.05, 0.001) << "not the block's 1,017 samples";
}

TEST(AudioClipLoad, DecodesAWavFileIntoTheDeviceFormat) {
  LogCapture log;
  PlayerLoop loop;
  auto& audio = loop.Service<AudioSystem>();
  const auto clip =
      LoadWritten(audio, "glimo_audio_clip_test.wav", [](const auto& path) { WriteWav(path, 8000, 4000); });
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "glimo_audio_clip_test");
  if (!audio.available()) GTEST_SKIP() << "no sound device";
  EXPECT_EQ(clip->frequency(), audio.frequency());
  EXPECT_NEAR(clip->length(), 0.5, 0.01);
}

TEST(AudioClipLoad, AFileInTheDeviceFormatIsReadAsItIs) {
  LogCapture log;
  PlayerLoop loop;
  auto& audio = loop.Service<AudioSystem>();
  if (!audio.available()) GTEST_SKIP() << "no sound device";
  std::vector<std::int16_t> samples(static_cast<std::size_t>(audio.channels()) * 300);
  // The values climb by 37 and wrap within -1000 to 999, so neighbours differ and a resampled or
  // shifted copy would not compare equal.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(i * 37 % 2000 - 1000);
  const auto clip = LoadWritten(audio, "glimo_audio_clip_device.wav", [&](const auto& path) {
    const auto bytes = EncodePcmWav(samples, audio.channels(), audio.frequency());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  });
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), audio.channels());
  EXPECT_EQ(clip->frequency(), audio.frequency());
  EXPECT_EQ(clip->data(), samples);
}

// One copy of a sound in memory: the clip's own samples play at pitch 1; a
// pitched copy lives only while something holds it.
TEST(AudioClipChunks, ALoadedClipPlaysItsOwnSamplesAndKeepsNoPitchedCopy) {
  LogCapture log;
  PlayerLoop loop;
  auto& audio = loop.Service<AudioSystem>();
  if (!audio.available()) GTEST_SKIP() << "no sound device";
  const auto clip =
      LoadWritten(audio, "glimo_audio_clip_chunks.wav", [](const auto& path) { WriteWav(path, 8000, 4000); });
  ASSERT_NE(clip, nullptr);

  const auto chunk = clip->ChunkFor(audio, 1.0f);
  ASSERT_NE(chunk, nullptr);
  // Same address, so the chunk borrows the clip's buffer rather than copying it.
  EXPECT_EQ(static_cast<const void*>(chunk->abuf), static_cast<const void*>(clip->data().data()));
  EXPECT_EQ(chunk->alen, clip->data().size() * sizeof(std::int16_t));
  EXPECT_EQ(clip->ChunkFor(audio, 1.004f), chunk) << "pitch is kept to hundredths";

  // The returned shared_ptr is a temporary that dies at the end of this statement. The weak_ptr is
  // expired at once, which shows that the clip kept no reference of its own.
  std::weak_ptr<Mix_Chunk> pitched = clip->ChunkFor(audio, 1.05f);
  EXPECT_TRUE(pitched.expired());
  const auto held = clip->ChunkFor(audio, 1.05f);
  ASSERT_NE(held, nullptr);
  EXPECT_NEAR(held->alen, chunk->alen / 1.05, chunk->alen * 0.01);
}

// A generated clip in another format is converted once for pitch 1.
TEST(AudioClipChunks, AClipInAnotherFormatIsConvertedOnce) {
  LogCapture log;
  PlayerLoop loop;
  auto& audio = loop.Service<AudioSystem>();
  if (!audio.available()) GTEST_SKIP() << "no sound device";
  const auto tone = AudioClip::Tone("a", 440, 0.25, 0.5f, 8000);
  const auto chunk = tone->ChunkFor(audio, 1.0f);
  ASSERT_NE(chunk, nullptr);
  const double bytes = 0.25 * audio.frequency() * audio.channels() * sizeof(std::int16_t);
  EXPECT_NEAR(chunk->alen, bytes, bytes * 0.01);
  EXPECT_EQ(tone->ChunkFor(audio, 1.0f), chunk);
}

TEST(AudioClipLoad, UndecodableFileGivesNull) {
  LogCapture log;
  PlayerLoop loop;
  auto& audio = loop.Service<AudioSystem>();
  if (!audio.available()) GTEST_SKIP() << "no sound device";
  EXPECT_EQ(
      LoadWritten(audio, "glimo_audio_clip_bad.wav", [](const auto& path) { std::ofstream(path) << "not a sound"; }),
      nullptr);
  EXPECT_TRUE(log.Contains("cannot decode"));
}

TEST(AudioClipLoad, MissingFileGivesNullAndWarning) {
  LogCapture log;
  PlayerLoop loop;
  EXPECT_EQ(AudioClip::Load(loop.Service<AudioSystem>(), "/nonexistent/x.wav"), nullptr);
  EXPECT_TRUE(log.Contains("no such clip file"));
}

}  // namespace
}  // namespace engine
