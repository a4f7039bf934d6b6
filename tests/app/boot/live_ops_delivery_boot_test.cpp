/*
 * Runs the whole game against the loopback server to show that one damaged creative bundle does
 * not block the creatives queued behind it. The fixture rewrites the server's init answer before
 * the game starts, because the game takes its creatives from that answer. The test then drives the
 * game from the first level to the lobby, closes popups until the coin sale appears, and finally
 * counts how often the damaged bundle was requested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/api/app_state_with_screen_analytics_decorator.h"
#include "app/api/app_triggers.h"
#include "app/boot/desktop_stand_ins.h"
#include "app/boot/game_scenes.h"
#include "app/boot/project_lifetime_scope.h"
#include "app/boot/screen_taps.h"
#include "app/states/game_state.h"
#include "app/states/menu_state.h"
#include "backend/test_backend.h"
#include "current_state.h"
#include "engine/android/java_class_registry.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/text_label.h"
#include "flow/app_state_machine.h"
#include "liveops/creatives/live_ops_popup_component.h"
#include "liveops/creatives/popup_elements.h"

namespace app {
namespace {

using glimo::backend::PumpUntil;
using namespace std::chrono_literals;

// The whole game online, its init answer naming first a creative whose
// bundle the server always sends damaged, then the server's own creatives.
class LiveOpsDeliveryBootTest : public ::testing::Test {
 protected:
  // The path alone, without a query: it goes into the creative's address with ?corrupt=1 added,
  // and the hit count is looked up under the bare path.
  static constexpr const char* kBrokenBundle = "/liveops/files/broken_offer.bundle";

  LiveOpsDeliveryBootTest() {
    engine::PlayerPrefs::DeleteAll();
    RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
    loop_.Service<engine::World>();
  }
  // Two seconds of game time (120 frames of 1/60 s) let work in flight finish while the loop and
  // the backend still exist; members are destroyed only after this body.
  ~LiveOpsDeliveryBootTest() override {
    loop_.StepFrames(120, 1.0 / 60);
    engine::PlayerPrefs::DeleteAll();
  }

  static std::string Authored(const std::string& name) {
    return engine::ReadWholeFile(std::filesystem::path(GLIMO_SOURCE_DIR) / "tools/backend/liveops" / name);
  }
  // The server's init answer with the broken creative ahead of its own.
  void ServeInitWithABrokenCreativeFirst() {
    // The published bytes are those of the good win_offer bundle; the damage comes from the
    // ?corrupt=1 query on the address, not from the file.
    backend_.live_ops_files().Publish("broken_offer.bundle", Authored("files/win_offer.bundle"));
    nlohmann::json creatives = nlohmann::json::parse(Authored("init_creatives.json"));
    nlohmann::json broken = creatives.at(0);
    // The entry is a copy of the first creative, so it needs its own id and instance_id to be told
    // apart from the original that stays in the list.
    broken["id"] = 99;
    broken["instance_id"] = "broken-99";
    broken["file"]["asset_bundle"]["url"] = std::string("${server}") + kBrokenBundle + "?corrupt=1";
    creatives.insert(creatives.begin(), broken);
    const nlohmann::json init{{"catalog", nlohmann::json::parse(Authored("catalog.json"))},
                              {"creatives", creatives},
                              {"lasting_creatives", nlohmann::json::array()}};
    backend_.live_ops().ReplyWith("/api/v3/init", init.dump());
  }
  // Usable only after StartGame has loaded the project scope, since the found scope is
  // dereferenced directly.
  engine::di::LifetimeScope& Container() { return *ProjectLifetimeScope::FindLoaded()->Container(); }
  template <class T>
  bool IsCurrent() {
    return testing::IsCurrent<T>();
  }
  // The shown popup's texts.
  static std::vector<std::string> PopupTexts() {
    // Stays empty when no popup is active, so a caller can search the result without a separate
    // check.
    std::vector<std::string> texts;
    if (auto* popup = taps::FindActive<Calmorren::LiveOps::LiveOpsPopupComponent>())
      for (const auto* label : popup->gameObject().GetComponentsInChildren<engine::TextLabel>())
        texts.push_back(label->text());
    return texts;
  }

  // Prefers the popup's close component and falls back to its close button. With no popup, or with
  // neither component in it, the call does nothing.
  static void CloseShownPopup() {
    auto* popup = taps::FindActive<Calmorren::LiveOps::LiveOpsPopupComponent>();
    if (popup == nullptr) return;
    if (auto* close = popup->gameObject().GetComponentInChildren<Calmorren::LiveOps::CreativeCloseComponent>())
      close->OnClose();
    else if (auto* button =
                 popup->gameObject().GetComponentInChildren<Calmorren::LiveOps::LiveOpsCloseCreativeButtonComponent>())
      button->CloseCreativeUI();
  }

  // Declared first so that it is destroyed last: the data folder outlives the log, the backend and
  // the loop.
  const engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  glimo::backend::TestBackend backend_;
  engine::PlayerLoop loop_;
};

TEST_F(LiveOpsDeliveryBootTest, ABundleThatNeverArrivesHoldsBackNoPopupAndIsAskedForOnce) {
  ServeInitWithABrokenCreativeFirst();
  StartGame(loop_, {backend_.BaseUrl()});
  // The first start plays a level before the lobby.
  ASSERT_TRUE(PumpUntil(
      loop_, [this] { return IsCurrent<GameState>(); }, 120s))
      << "never reached the first level";
  Container().Resolve<ReturnToMenuConfirmedTrigger>()->Fire();
  ASSERT_TRUE(PumpUntil(
      loop_, [this] { return IsCurrent<MenuState>(); }, 120s))
      << "never reached the lobby";
  // The server's own creative, queued behind the broken one.
  std::vector<std::string> seen;
  // The condition also acts: each poll reads the texts and, if the sale is not among them, closes
  // whatever is in front. The last texts read stay in seen for the failure message.
  ASSERT_TRUE(PumpUntil(
      loop_,
      [&] {
        seen = PopupTexts();
        if (std::ranges::find(seen, "Coin sale") != seen.end()) return true;
        CloseShownPopup();  // the piggy bank's, say: the player reads it and closes it
        return false;
      },
      60s))
      << "no coin sale over the lobby; last seen: " << ::testing::PrintToString(seen);
  // However long the game runs, the broken bundle is not asked for again.
  loop_.StepFrames(20 * 60, 1.0 / 60);
  // The 1200 frames above are 20 s of game time. Exactly one hit shows both that the bundle was
  // requested and that the refusal led to no second request.
  EXPECT_EQ(backend_.HitCount(kBrokenBundle), 1u);
  EXPECT_TRUE(log_.Contains("broken_offer.bundle?corrupt=1 refused: content does not match hash"));
}

}  // namespace
}  // namespace app
