/*
 * Gives the settings and profile screen tests their common ground: a frame loop, a temporary data
 * folder and doubles that record feedback. A test opens a screen by awaiting a task, which
 * advances the loop, and then settles, taps controls and reads the files. Frames run when a test
 * asks for them, so the state between two calls stays put.
 */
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
#include "meta/doubles/lobby_doubles.h"
#include "meta/doubles/recording_audio.h"
#include "meta/doubles/recording_haptics.h"
#include "meta/settings/settings_registration.h"

namespace meta::testing {

// Its tasks are already completed, so a tap needs no frames to reach the end of the call; help
// centre openings are counted, the other calls leave no trace.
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
  // Thirty frames of a sixtieth make half a second of game time.
  void Settle() { loop_.StepFrames(30, 1.0 / 60); }

  // A tap on a control of an open screen, as the event system delivers it.
  template <class Control>
  static void Tap(Control* control) {
    // A fatal assertion leaves this function alone; the calling test goes on.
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

  // First member, so it is destroyed after the others, including those of derived fixtures.
  engine::PlayerLoop loop_;
  engine::testing::ScopedDataFolder folder_;
  RecordingAudio audio_;
  RecordingHaptics haptics_;
  NoCamera camera_;
  NoNotch safeArea_;
};

}  // namespace meta::testing
