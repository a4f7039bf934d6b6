/*
 * Checks how stopping and starting the audio output treats voices that play, were paused by the
 * game, were paused during the stop or were started during it. One test takes four looping voices
 * through two stop and start cycles and asks SDL_mixer itself which channels are heard.
 */
#include "engine/audio/audio_system.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_clip.h"
#include "engine/runtime/player_loop.h"

namespace engine {
namespace {

// Overwrite is 0, so a driver chosen by the caller stays; this runs during static initialisation,
// ahead of the test that opens the device.
[[maybe_unused]] const bool kDummyAudioDriver = [] { return setenv("SDL_AUDIODRIVER", "dummy", 0) == 0; }();

// Looping sounds on the dummy device, in each state a stop can find them.
TEST(AudioSystemTest, AStoppedOutputHoldsWhatPlaysAndTheStartPlaysItOn) {
  PlayerLoop loop;
  AudioSystem& audio = loop.Service<AudioSystem>();
  ASSERT_TRUE(audio.available());
  const auto tone = AudioClip::Tone("hum", 220, 1.0, 0.2f)->ChunkFor(audio, 1);
  // Mix_Playing stays nonzero for a paused channel, so a voice is heard only if Mix_Paused is 0 as
  // well.
  const auto playing = [](const AudioSystem::Voice& voice) {
    return Mix_Playing(voice.channel) != 0 && Mix_Paused(voice.channel) == 0;
  };
  const auto music = audio.Play(tone, true, 1);
  const auto pausedByTheGame = audio.Play(tone, true, 1);
  const auto pausedMeanwhile = audio.Play(tone, true, 1);
  audio.Pause(pausedByTheGame);

  audio.StopOutput();
  EXPECT_TRUE(audio.output_stopped());
  EXPECT_FALSE(playing(music));
  const auto startedMeanwhile = audio.Play(tone, true, 1);
  ASSERT_TRUE(startedMeanwhile.valid());
  EXPECT_FALSE(playing(startedMeanwhile)) << "nothing is heard while the output is stopped";
  audio.Pause(pausedMeanwhile);
  // A second stop finds nothing playing; it must not forget that `music` has to come back.
  audio.StopOutput();
  EXPECT_EQ(audio.output_restarts(), 0);

  audio.StartOutput();
  audio.StartOutput();
  EXPECT_FALSE(audio.output_stopped());
  EXPECT_EQ(audio.output_restarts(), 1);
  EXPECT_TRUE(playing(music));
  EXPECT_TRUE(playing(startedMeanwhile));
  EXPECT_FALSE(playing(pausedByTheGame)) << "the game's own pause stays";
  EXPECT_FALSE(playing(pausedMeanwhile));

  audio.StopOutput();
  audio.Resume(pausedByTheGame);
  EXPECT_FALSE(playing(pausedByTheGame)) << "a resume waits for the start";
  audio.StartOutput();
  EXPECT_TRUE(playing(pausedByTheGame));
  EXPECT_EQ(audio.output_restarts(), 2);
}

}  // namespace
}  // namespace engine
