#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/api/i_zendesk_service.h"
#include "engine/async/task.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/pointer_event_data.h"
#include "meta/api/audio_service.h"
#include "meta/doubles/lobby_doubles.h"
#include "meta/doubles/recording_haptics.h"
#include "meta/settings/settings_registration.h"

namespace meta::testing {

// Sounds as a player hears them: the tap sounds play only while the sound
// switch last applied is on.
class SwitchedAudio final : public AudioService {
 public:
  void PlayBottleSelect() override {}
  void PlayBottleDeselect() override {}
  void PlayBottlePour() override {}
  void PlayBottleBigCompleted() override {}
  void PlayBottleRegularCompleted() override {}
  void PlayOrderPlace() override {}
  void PlayBottleFlyToOrder() override {}
  void PlayOrderComplete() override {}
  void PlayBottleUnlockBushes() override {}
  void PlayBottleUnlockCurtain() override {}
  void PlayBottleAd() override {}
  void PlayPowerUpPerformShuffle() override {}
  void PlayForwardButtonPressed() override { Heard("forward"); }
  void PlayBackButtonPressed() override { Heard("back"); }
  void PlayCoinCollected() override {}
  void PlayCoinFlyout() override {}
  void PlayLobbyMusic() override {}
  void UpdateAudioSettings(bool, bool soundsEnabled) override { soundOn = soundsEnabled; }

  bool soundOn = true;
  std::vector<std::string> heard;

 private:
  void Heard(const char* sound) {
    if (soundOn) heard.emplace_back(sound);
  }
};

class RecordingZendesk final : public app::IZendeskService {
 public:
  engine::Task<> OpenSupportTicket() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> OpenHelpCenter() override {
    ++helpCenterOpened;
    return engine::Task<>::CompletedTask();
  }
  void AddCustomField(std::string, std::function<std::string()>) override {}
  void DeleteUserInfo() override {}
  int helpCenterOpened = 0;
};

// A loop with a world, the popups' prefabs and an empty data folder.
class SettingsScreensTest : public ::testing::Test {
 protected:
  SettingsScreensTest() {
    loop_.Service<engine::World>();
    RegisterSettingsScreenPrefabs();
  }

  template <class T>
  T Await(const engine::Task<T>& task, int frames = 60) {
    loop_.StepUntil([&] { return task.IsCompleted(); }, frames);
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  void Settle() { loop_.StepFrames(30, 1.0 / 60); }

  // A tap on a control of an open screen, as the event system delivers it.
  template <class Control>
  static void Tap(Control* control) {
    ASSERT_NE(control, nullptr);
    engine::PointerEventData data;
    control->OnPointerClick(data);
  }

  // The file's text, empty when there is none.
  [[nodiscard]] std::string Saved(const std::string& path) const {
    std::ifstream in(folder_.path() / path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  engine::PlayerLoop loop_;
  engine::testing::ScopedDataFolder folder_;
  SwitchedAudio audio_;
  RecordingHaptics haptics_;
  NoCamera camera_;
  NoNotch safeArea_;
};

}  // namespace meta::testing
