/*
 * Checks the game's audio service from its switches down to the clips it loads. The fixture builds
 * a service inside a running player loop, and the tests then drive it through its Play methods and
 * read the outcome from three places: the mixer's volume parameters, the recorded audio events and
 * the stored preferences. Later tests walk a table of sound slots, once against the real files and
 * once against a folder that doesn't exist. The last one uses a component that skips the usual
 * creation function.
 */
#include "device/audio/audio_service.h"

#include <gtest/gtest.h>

#include "device/audio/game_sounds.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/world.h"
#include "foundation/memory_data_sources.h"
#include "meta/economy/lives_fixture.h"

namespace device::audio {
namespace {

using Calmorren::Sound::SoundManager;

class AudioServiceTest : public meta::testing::PersistentFolderTest {
 protected:
  // Members initialize in declaration order, so the loop exists before the service is created in
  // it, and held_ is set before audio_ refers to its object. On teardown the service reference
  // goes before the loop.
  AudioServiceTest() : held_(CreateGameAudioService()), audio_(*held_) {
    loop_.Service<engine::World>();
    loop_.StepFrame(1.0 / 60);
  }

  [[nodiscard]] float Mixer(const char* parameter) const {
    // If the parameter can't be read and db is left alone, the result is 1, which can't pass for
    // the -80 of a muted control.
    float db = 1;
    EXPECT_TRUE(audio_.audioMixer->GetFloat(parameter, db)) << parameter;
    return db;
  }
  // Sounds started so far, by group.
  [[nodiscard]] std::size_t Started() const {
    std::size_t count = 0;
    for (const auto& [group, events] : audio_.audioEvents()) count += events.size();
    return count;
  }

  engine::PlayerLoop loop_;
  std::shared_ptr<AudioService> held_;
  AudioService& audio_;
};

// Sound and music are separate switches. With only sound off, the seven effects start nothing and
// SoundVolume drops to -80, while MusicVolume keeps its gain and the lobby track still counts as
// one started sound.
TEST_F(AudioServiceTest, SoundOffSilencesEveryEffectAndTheSoundControl) {
  audio_.UpdateAudioSettings(/*musicEnabled=*/true, /*soundsEnabled=*/false);
  for (auto play : {&AudioService::PlayForwardButtonPressed, &AudioService::PlayCoinCollected,
                    &AudioService::PlayCoinFlyout, &AudioService::PlayChestOpening, &AudioService::PlayLevelWin,
                    &AudioService::PlayBottlePour, &AudioService::PlayOrderComplete})
    (audio_.*play)();
  EXPECT_EQ(Started(), 0u);
  EXPECT_EQ(Mixer("SoundVolume"), -80);
  EXPECT_EQ(Mixer("MusicVolume"), audio_.musicVolumeGain);
  audio_.PlayLobbyMusic();
  EXPECT_EQ(Started(), 1u) << "music still plays with sound off";
}

TEST_F(AudioServiceTest, SwitchesSetTheControlsAndPersist) {
  struct Case {
    bool music, sound;
  };
  // Covers all four combinations on one service, so each step also checks the change from the
  // previous state. For {false, true}, MusicVolume is -80, SoundVolume is the effect gain, and the
  // stored values are 0 for music and 1 for sound.
  for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    audio_.UpdateAudioSettings(c.music, c.sound);
    EXPECT_EQ(Mixer("SoundVolume"), c.sound ? audio_.soundsEffectVolumeGain : -80);
    EXPECT_EQ(Mixer("MusicVolume"), c.music ? audio_.musicVolumeGain : -80);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SoundManager::SoundEnabledPrefsKey, -1), c.sound ? 1 : 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SoundManager::MusicEnabledPrefsKey, -1), c.music ? 1 : 0);
  }
}

TEST_F(AudioServiceTest, MusicIsNotRestartedAndSwitchesTracks) {
  audio_.PlayLobbyMusic();
  // Asking again for the track that is already current must add neither an event nor a pooled
  // source, hence the two counts of 1 below.
  audio_.PlayLobbyMusic();
  EXPECT_EQ(audio_.CurrentMusic(), audio_.sounds.lobbyMusic);
  EXPECT_EQ(audio_.audioEvents().at("LobbyPad").size(), 1u);
  EXPECT_EQ(audio_.audioSourcePool().size(), 1u);

  audio_.PlayInGameMusic();
  EXPECT_EQ(audio_.CurrentMusic(), audio_.sounds.inGameMusic);
  // The first pooled source may be stopped or may have been reused for the new track; both pass.
  // Only a source still playing the lobby clip fails.
  EXPECT_FALSE(audio_.audioSourcePool().front()->isPlaying() &&
               audio_.audioSourcePool().front()->clip() == audio_.sounds.lobbyMusic->audioClip)
      << "the lobby track stops first";

  // Stopping clears the current track. Without that, the next request for lobby music would look
  // like a repeat and be ignored.
  audio_.StopMusic();
  EXPECT_EQ(audio_.CurrentMusic(), nullptr);
  audio_.PlayLobbyMusic();
  EXPECT_EQ(audio_.CurrentMusic(), audio_.sounds.lobbyMusic);
}

TEST_F(AudioServiceTest, StoredSettingsApplyOnceTheConfigurationWaitEnds) {
  auto settings = std::make_shared<Calmorren::Data::InMemoryDataSource<app::AppSettingsData>>(
      app::AppSettingsData{false, false, true});
  meta::testing::AppliedRemoteConfig remote;
  audio_.Inject(settings, remote);
  loop_.StepFrame(1.0 / 60);
  // The stored settings have sound and music off, yet sound must stay on after a frame, because
  // the remote configuration hasn't been applied yet. Completing it and stepping one more frame
  // lets the stored values through.
  EXPECT_TRUE(audio_.SoundEnabled()) << "waits for the configuration";
  remote.applied.TrySetResult();
  loop_.StepFrame(1.0 / 60);
  EXPECT_FALSE(audio_.SoundEnabled());
  EXPECT_FALSE(audio_.MusicEnabled());
}

// Pointers to members rather than to effects, so the same table can be applied to any GameSounds
// object: the loaded set in one test and the empty set in another. A slot left out of this table
// is checked by neither.
constexpr SoundEffectPtr GameSounds::*kEverySound[] = {&GameSounds::lobbyMusic,
                                                       &GameSounds::inGameMusic,
                                                       &GameSounds::buttonPressed,
                                                       &GameSounds::chestOpening,
                                                       &GameSounds::coinCollected,
                                                       &GameSounds::coinFlyout,
                                                       &GameSounds::powerUpCollected,
                                                       &GameSounds::powerUpFlyout,
                                                       &GameSounds::levelLoseBanner,
                                                       &GameSounds::levelLose,
                                                       &GameSounds::levelWinBanner,
                                                       &GameSounds::levelWin,
                                                       &GameSounds::playOn,
                                                       &GameSounds::bottleSelect,
                                                       &GameSounds::bottleDeselect,
                                                       &GameSounds::bottlePour,
                                                       &GameSounds::bottleBigCompleted,
                                                       &GameSounds::bottleRegularCompleted,
                                                       &GameSounds::bottleUnlockCurtain,
                                                       &GameSounds::bottleUnlockBushes,
                                                       &GameSounds::bottleAd,
                                                       &GameSounds::bottleFlyToOrder,
                                                       &GameSounds::orderComplete,
                                                       &GameSounds::orderPlace,
                                                       &GameSounds::powerUpPerformShuffle};

TEST_F(AudioServiceTest, EverySoundIsReadFromTheShippedFiles) {
  auto& device = loop_.Service<engine::AudioSystem>();
  for (const auto slot : kEverySound) {
    const SoundEffectPtr& effect = audio_.sounds.*slot;
    // These two are assertions because the lines after them dereference the effect and its clip.
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->audioClip, nullptr) << effect->name();
    // The two music tracks belong to the first "Music" group; the other slots in the table use the
    // service's fallback group.
    EXPECT_EQ(effect->mixerGroup, slot == &GameSounds::lobbyMusic || slot == &GameSounds::inGameMusic
                                      ? audio_.audioMixer->FindMatchingGroups("Music").front()
                                      : audio_.fallbackAudioGroup)
        << effect->name();
    // Length and frequency are compared only when an audio device is available. The clip and group
    // checks above run either way.
    if (!device.available()) continue;
    EXPECT_GT(effect->audioClip->length(), 0.05) << effect->name();
    EXPECT_EQ(effect->audioClip->frequency(), device.frequency()) << effect->name();
  }
  if (device.available()) EXPECT_NEAR(audio_.sounds.lobbyMusic->audioClip->length(), 8.0, 0.01);
}

// A missing folder leaves the slots null and logs the path it looked for. Playing through null
// slots must then start nothing rather than crash.
TEST_F(AudioServiceTest, SoundsWhoseFilesAreMissingStaySilent) {
  const auto groups = audio_.audioMixer->FindMatchingGroups("SoundEffects");
  const GameSounds none =
      LoadGameSounds(loop_.Service<engine::AudioSystem>(), "/nonexistent/Sounds", groups.front(), groups.front());
  for (const auto slot : kEverySound) EXPECT_EQ(none.*slot, nullptr);
  EXPECT_TRUE(log_.Contains("no such clip file /nonexistent/Sounds/LobbyPad.wav"));
  audio_.sounds = none;
  audio_.PlayLobbyMusic();
  audio_.PlayCoinCollected();
  EXPECT_EQ(Started(), 0u);
}

// Made with AddComponent instead of CreateGameAudioService. The switches must still write their
// preferences, and a button press must leave the event list empty.
TEST_F(AudioServiceTest, WithoutMixerSwitchesStillPersist) {
  engine::GameObject* object = engine::GameObject::Create("Bare");
  auto& bare = object->AddComponent<AudioService>();
  bare.UpdateAudioSettings(false, false);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SoundManager::SoundEnabledPrefsKey, -1), 0);
  bare.PlayForwardButtonPressed();
  EXPECT_TRUE(bare.audioEvents().empty());
  engine::Object::Destroy(object);
}

}  // namespace
}  // namespace device::audio
