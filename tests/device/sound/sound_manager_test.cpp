/*
 * Tests SoundManager and the sound effect players on a simulated audio engine in which time moves
 * only when frames are stepped. Played effects take an AudioSource from the manager's pool, and
 * those with a group id are tracked per group in audioEvents, where priority and collision
 * behaviour decide who is heard. The tests read volumes, pool size and tracked events after a
 * known number of frames. The second fixture adds players that choose an effect and pass it to a
 * shared manager.
 */
#include "device/sound/sound_manager.h"

#include <gtest/gtest.h>

#include "device/sound/sound_effect_player.h"
#include "engine/audio/audio_system.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace device {
namespace {

using namespace Calmorren::Sound;
using Behaviour = SoundEffect::Behaviour;

constexpr double kFrame = 1.0 / 60.0;

// A manager on a mixer with effects and music groups, frames of 1/60 s.
class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    mixer_->ExposeParameter("SoundEffectsVolume", effects_);
    mixer_->ExposeParameter("MusicVolume", music_);
  }

  // The mixer and fallback group are set before the first frame is stepped, so that start-up work
  // done in that frame finds them. The returned reference belongs to a game object the engine
  // holds.
  SoundManager& MakeManager(bool withMixer = true) {
    auto& manager = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    if (withMixer) manager.audioMixer = mixer_;
    manager.fallbackAudioGroup = effects_;
    loop_.StepFrame(kFrame);
    return manager;
  }
  // The defaults give a one-second tone that interrupts its equals. An empty group id leaves the
  // effect outside group rules, so such effects don't compete with each other.
  std::shared_ptr<SoundEffect> Effect(const std::string& name, std::string group, int priority,
                                      Behaviour behaviour = Behaviour::Interrupt, double seconds = 1.0) {
    auto effect = std::make_shared<SoundEffect>(name);
    effect->audioClip = engine::AudioClip::Tone(name, 440, seconds, 0.1f);
    effect->mixerGroup = effects_;
    effect->groupId = std::move(group);
    effect->priorityInGroup = priority;
    effect->behaviourOnPriorityCollision = behaviour;
    return effect;
  }
  // The source an effect was given (the pool's newest one when asked at once).
  static engine::AudioSource& Newest(const SoundManager& manager) { return *manager.audioSourcePool().back(); }
  float Db(const char* parameter) const {
    // Starts at a value no test expects, so a parameter that can't be read fails the check instead
    // of passing as 0 dB.
    float db = 1;
    mixer_->GetFloat(parameter, db);
    return db;
  }
  void Step(double seconds) {
    // The small tolerance keeps rounding in the summed frame times from adding a frame: Step(0.2)
    // is 12 frames and Step(0.15) is 9. A duration that isn't a whole number of frames is rounded
    // up.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) loop_.StepFrame(kFrame);
  }

  engine::LogCapture log_;
  engine::testing::ScopedDataFolder data_;
  engine::PlayerLoop loop_;
  std::shared_ptr<engine::AudioMixer> mixer_ = std::make_shared<engine::AudioMixer>("Main");
  std::shared_ptr<engine::AudioMixerGroup> effects_ = mixer_->AddGroup("SFX");
  std::shared_ptr<engine::AudioMixerGroup> music_ = mixer_->AddGroup("Music");
};

TEST_F(SoundManagerTest, OnlyAStoredOneReadsAsOnAndEveryStartRewritesIt) {
  // The values 2 and -1 show that the setting is compared with 1 and not merely tested for being
  // non-zero, while a missing key counts as on.
  const struct {
    std::optional<int> stored;
    bool on;
  } cases[] = {{std::nullopt, true}, {1, true}, {2, false}, {0, false}, {-1, false}};
  for (const auto& c : cases) {
    engine::PlayerPrefs::DeleteAll();
    if (c.stored) engine::PlayerPrefs::SetInt(SoundManager::SoundEnabledPrefsKey, *c.stored);
    auto& manager = MakeManager();
    EXPECT_EQ(manager.SoundEnabled(), c.on) << c.stored.value_or(999);
    // The default of 7 can't be mistaken for a stored 0 or 1, so this also proves that the key was
    // written at start.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SoundManager::SoundEnabledPrefsKey, 7), c.on ? 1 : 0);
    EXPECT_EQ(Db("SoundEffectsVolume"), c.on ? 0.0f : -80.0f);
    EXPECT_EQ(Db("MusicVolume"), 0.0f);
    // The old manager must be gone before the next case clears the prefs and starts another on the
    // same mixer.
    engine::Object::Destroy(&manager.gameObject());
    loop_.StepFrame(kFrame);
  }
}

TEST_F(SoundManagerTest, SwitchesAreSavedAndSetTheMixer) {
  auto& manager = MakeManager();
  manager.SetMusicEnabled(false);
  EXPECT_EQ(Db("MusicVolume"), -80.0f);
  manager.SetSoundEnabled(false);
  EXPECT_EQ(Db("SoundEffectsVolume"), -80.0f);
  // Moves the mixer behind the manager's back. The configuration change must then put the
  // switched-off level back, giving -80 and not -3.
  mixer_->SetFloat("MusicVolume", -3);
  loop_.audio_configuration_changed().Raise(true);
  EXPECT_EQ(Db("MusicVolume"), -80.0f);
  EXPECT_TRUE(std::filesystem::exists(engine::PlayerPrefs::FilePath()));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SoundManager::MusicEnabledPrefsKey, 7), 0);
}

TEST_F(SoundManagerTest, ALowerPriorityIsNotPlayedWhileAHigherPlays) {
  auto& manager = MakeManager();
  manager.PlaySoundEffect(Effect("five", "ui", 5), {});
  manager.PlaySoundEffect(Effect("three", "ui", 3), {});
  EXPECT_EQ(manager.audioSourcePool().size(), 1u) << "the refused sound takes no source";
  EXPECT_EQ(manager.audioEvents().at("ui").size(), 1u);
}

TEST_F(SoundManagerTest, AnEqualInterruptSilencesTheFirstAndLetsItBack) {
  auto& manager = MakeManager();
  manager.PlaySoundEffect(Effect("first", "ui", 1, Behaviour::Interrupt, 2.0), {});
  engine::AudioSource& first = Newest(manager);
  manager.PlaySoundEffect(Effect("second", "ui", 1, Behaviour::Interrupt, 0.5), {});
  // The fade to silence must be over within 0.15 s plus one frame, 10 frames in all. The first
  // sound keeps playing at volume 0, which is what lets it return later.
  Step(0.15 + kFrame);
  EXPECT_FLOAT_EQ(first.volume(), 0.0f);
  EXPECT_TRUE(first.isPlaying());
  // By now 40 frames, about 0.67 s, have passed since the 0.5 s newcomer began. After the 10
  // frames of the fade back, the first sound is about 0.83 s into its 2 s clip and still playing.
  Step(0.5);  // the newcomer ended
  Step(0.15 + kFrame);
  EXPECT_FLOAT_EQ(first.volume(), 1.0f);
  EXPECT_EQ(manager.audioEvents().at("ui").size(), 1u);
}

TEST_F(SoundManagerTest, DoNotPlayWaitsForAnIdleGroupWhateverItsPriority) {
  auto& manager = MakeManager();
  manager.PlaySoundEffect(Effect("low", "ui", 0, Behaviour::Overlap, 0.2), {});
  // Priority 9 would beat the 0 already playing, so the refusal comes from the behaviour alone.
  manager.PlaySoundEffect(Effect("polite", "ui", 9, Behaviour::DoNotPlay), {});
  EXPECT_EQ(manager.audioSourcePool().size(), 1u) << "the refused sound takes no source";
  EXPECT_EQ(manager.audioEvents().at("ui").size(), 1u);
  Step(0.3);
  // Once its last sound has ended, the group's entry itself leaves the map, so code that reads
  // audioEvents can't count on a key being there.
  EXPECT_TRUE(manager.audioEvents().empty());
  manager.PlaySoundEffect(Effect("polite", "ui", 9, Behaviour::DoNotPlay), {});
  EXPECT_TRUE(manager.audioEvents().at("ui").front()->Source->isPlaying());
}

TEST_F(SoundManagerTest, OverlapLeavesTheLeadingSoundAlone) {
  auto& manager = MakeManager();
  manager.PlaySoundEffect(Effect("a", "ui", 1), {});
  engine::AudioSource& a = Newest(manager);
  manager.PlaySoundEffect(Effect("b", "ui", 1, Behaviour::Overlap), {});
  // Longer than the 0.15 s an interrupt needs to silence a sound, so a volume still at 1 means no
  // fade was begun.
  Step(0.2);
  EXPECT_FLOAT_EQ(a.volume(), 1.0f);
  EXPECT_EQ(manager.audioEvents().at("ui").size(), 2u);
}

TEST_F(SoundManagerTest, PausingEndsTrackingAndItsSourceIsReused) {
  auto& manager = MakeManager();
  const auto music = Effect("pad", "bg", 1, Behaviour::Interrupt, 5.0);
  manager.PlaySoundEffect(music, {});
  engine::AudioSource& first = Newest(manager);
  const auto jingle = Effect("jingle", "bg", 1, Behaviour::Interrupt, 5.0);
  manager.PlaySoundEffect(jingle, {});
  Step(0.2);
  // Pausing the interrupter drops it from the group as frames run, and the silenced pad rises to
  // full volume again, as it would had the jingle ended.
  manager.PauseSoundEffect(*jingle);
  Step(0.2);
  EXPECT_EQ(manager.audioEvents().at("bg").size(), 1u);
  EXPECT_FLOAT_EQ(first.volume(), 1.0f);
  // This takes over the paused jingle's source, so the pool stays at two. Pausing therefore
  // doesn't reserve a source.
  manager.PlaySoundEffect(Effect("other", "", 0), {});
  EXPECT_EQ(manager.audioSourcePool().size(), 2u);
  // The paused jingle's source now plays the other sound; the jingle is
  // not tracked on through it.
  manager.PauseSoundEffect(*music);
  manager.PlaySoundEffect(Effect("next", "", 0), {});
  Step(0.1);
  // If the jingle's old event still followed its source, the other sound now playing there would
  // keep "bg" alive.
  EXPECT_EQ(manager.audioEvents().count("bg"), 0u);
}

TEST_F(SoundManagerTest, ARefusedSoundLeavesAPausedSoundItsSource) {
  auto& manager = MakeManager();
  const auto music = Effect("pad", "bg", 1, Behaviour::Interrupt, 5.0);
  manager.PlaySoundEffect(music, {});
  engine::AudioSource& paused = Newest(manager);
  manager.PlaySoundEffect(Effect("five", "ui", 5, Behaviour::Interrupt, 5.0), {});
  Step(0.2);
  // No frame is stepped from here to the end of the test, so the paused sound's event is still
  // listed and at("bg") finds it.
  manager.PauseSoundEffect(*music);
  // Neither sound may start: 3 loses to the 5 playing in "ui", and the next effect needs that
  // group idle. Had a source been picked before the refusal, the paused one could have lost its
  // clip.
  manager.PlaySoundEffect(Effect("three", "ui", 3), {});
  manager.PlaySoundEffect(Effect("polite", "ui", 9, Behaviour::DoNotPlay), {});
  EXPECT_EQ(paused.clip(), music->audioClip);
  EXPECT_EQ(manager.audioEvents().at("bg").front()->Source.get(), &paused);
  paused.UnPause();
  EXPECT_TRUE(paused.isPlaying()) << "the paused sound goes on where it was";
  EXPECT_EQ(manager.audioSourcePool().size(), 2u);
}

TEST_F(SoundManagerTest, StopFadesOutAndThenStops) {
  auto& manager = MakeManager();
  const auto effect = Effect("pad", "bg", 1, Behaviour::Interrupt, 5.0);
  // Plays as a loop with a 0.2 s fade in and a 0.3 s fade out. After the stop, 0.15 s falls inside
  // the fade out, and the further 0.2 s makes 0.35 s, past its end.
  manager.PlaySoundEffect(effect, {true, 0.2f, 0.3f});
  engine::AudioSource& source = Newest(manager);
  EXPECT_FLOAT_EQ(source.volume(), 0.0f);
  Step(0.25);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  EXPECT_TRUE(source.loop());
  manager.StopSoundEffect(*effect);
  Step(0.15);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_LT(source.volume(), 1.0f);
  Step(0.2);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SoundManagerTest, GroupsOfAnotherMixerAreMatchedByNameOrFallBack) {
  auto& manager = MakeManager();
  engine::AudioMixer bundled("Bundled");
  auto effect = Effect("a", "", 0);
  // "Music" also exists in the manager's own mixer, so the sound goes to that group. "Voices" has
  // no namesake there and ends in the fallback group.
  effect->mixerGroup = bundled.AddGroup("Music");
  manager.PlaySoundEffect(effect, {});
  EXPECT_EQ(Newest(manager).outputAudioMixerGroup(), music_);
  effect->mixerGroup = bundled.AddGroup("Voices");
  manager.PlaySoundEffect(effect, {});
  EXPECT_EQ(Newest(manager).outputAudioMixerGroup(), effects_);
}

// With no mixer there is no volume parameter to turn down, so the switch has to be applied when a
// sound is about to start.
TEST_F(SoundManagerTest, WithoutAMixerNothingStartsWhileSoundIsOff) {
  auto& manager = MakeManager(false);
  manager.SetSoundEnabled(false);
  manager.PlaySoundEffect(Effect("a", "", 0), {});
  EXPECT_TRUE(manager.audioSourcePool().empty());
  manager.SetSoundEnabled(true);
  manager.PlaySoundEffect(Effect("a", "", 0), {});
  EXPECT_TRUE(Newest(manager).isPlaying());
}

// Players on the manager.
class SoundPlayers : public SoundManagerTest {
 protected:
  SoundEffectPlayer& MakePlayer(const char* name, std::vector<std::shared_ptr<SoundEffect>> effects) {
    auto* object = engine::GameObject::Create(name);
    // Inactive while it is being set up, so the enable step runs only once the effects and the
    // manager are in place.
    object->SetActive(false);
    auto& player = object->AddComponent<SoundEffectPlayer>();
    player.soundEffects = std::move(effects);
    player.set_soundManager(manager_);
    object->SetActive(true);
    return player;
  }
  void SetUp() override {
    // The indices are static and outlive a test, so an id used earlier would otherwise start
    // partway through its list.
    BaseSoundEffectPlayer::staticIndices().clear();
    manager_ = &MakeManager();
  }
  SoundManager* manager_ = nullptr;
};

TEST_F(SoundPlayers, ASharedStaticIdPlaysTheEffectsInTurnAcrossPlayers) {
  const std::vector effects{Effect("e0", "", 0), Effect("e1", "", 0), Effect("e2", "", 0)};
  std::vector<SoundEffectPlayer*> players;
  for (const char* name : {"p1", "p2", "p3"}) {
    players.push_back(&MakePlayer(name, effects));
    players.back()->playOrder = BaseSoundEffectPlayer::Order::Sequential;
    players.back()->staticId = "shared";
  }
  std::vector<int> order;
  for (int i = 0; i < 4; ++i) {
    players[static_cast<std::size_t>(i % 3)]->Play();
    order.push_back(players[static_cast<std::size_t>(i % 3)]->currentIndex());
  }
  // The fourth play is the first player's second and wraps from 2 to 0. With an index of its own,
  // each player would begin at 0 and the order would be 0, 0, 0, 1.
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));
  players[0]->ResetIndex();
  // An index of -1 stands before the first effect, so the next sequential play gives 0.
  EXPECT_EQ(BaseSoundEffectPlayer::staticIndices().at("shared"), -1);
}

TEST_F(SoundPlayers, OnlyALoopingEffectWithoutAGroupCanBeStopped) {
  for (const bool looping : {true, false}) {
    auto& player = MakePlayer("p", {Effect(looping ? "loop" : "once", "", 0)});
    player.loop = looping;
    player.Play();
    engine::AudioSource& source = Newest(*manager_);
    player.Stop();
    // No frame is stepped between Play and this check, so the one-shot can't have ended by itself;
    // Stop left it running.
    EXPECT_EQ(source.isPlaying(), !looping) << looping;
  }
}

TEST_F(SoundPlayers, EnableAndDisableReactExceptWhileQuitting) {
  auto& player = MakePlayer("p", {Effect("a", "g", 0)});
  player.playOn = BaseSoundEffectPlayer::Enable;
  player.stopOn = BaseSoundEffectPlayer::Disable;
  // MakePlayer had already enabled the object before playOn was set, so it is switched off and on
  // again to bring about an enable that plays.
  player.gameObject().SetActive(false);
  player.gameObject().SetActive(true);
  engine::AudioSource& source = Newest(*manager_);
  EXPECT_TRUE(source.isPlaying());
  loop_.RequestQuit();
  player.gameObject().SetActive(false);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(SoundPlayers, AnIncompleteEffectIsReportedAndNotPlayed) {
  auto broken = Effect("broken", "", 0);
  // The effect counts as invalid without a mixer group even though the manager has a fallback
  // group, and it is refused before a source is taken.
  broken->mixerGroup = nullptr;
  auto& player = MakePlayer("Button", {broken});
  player.Play();
  EXPECT_TRUE(manager_->audioSourcePool().empty());
  EXPECT_TRUE(log_.Contains("Invalid Sound Effect in slot 0 of Button's Sound Effect Player."));
}

TEST_F(SoundPlayers, AProviderIsAskedOnceAndNullIsRefused) {
  auto* object = engine::GameObject::Create("p");
  auto& player = object->AddComponent<SoundEffectPlayerFromProvider>();
  player.set_soundManager(manager_);
  EXPECT_TRUE(player.SoundEffects().empty());
  player.set_soundEffectsProvider(std::make_shared<SoundEffectsProvider>(std::vector{Effect("a", "g", 0)}));
  EXPECT_EQ(player.SoundEffects().size(), 1u);
  // The null is logged and the provider set before stays in place.
  player.set_soundEffectsProvider(nullptr);
  EXPECT_TRUE(log_.Contains("soundEffectsProvider can not be null."));
  EXPECT_NE(player.soundEffectsProvider(), nullptr);
}

}  // namespace
}  // namespace device
