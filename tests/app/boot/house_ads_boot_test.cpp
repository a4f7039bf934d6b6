#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ads/calmorren/video_canvas.h"
#include "ads/core/ad_manager.h"
#include "ads/providers/ad_slot_layout.h"
#include "ads/providers/i_ad_unit.h"
#include "app/boot/desktop_stand_ins.h"
#include "app/boot/glimo_host_builder.h"
#include "backend/api/server_connection.h"
#include "backend/test_backend.h"
#include "engine/android/java_class_registry.h"
#include "engine/crypto/sha256.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/application.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/video/video_player.h"
#include "foundation/logger_factory.h"

namespace app {
namespace {

// The game's SDK host online against the loopback server, which hands out
// its authored house ads.
struct HouseAdsBoot : ::testing::Test {
  HouseAdsBoot() {
    RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
    loop.Service<engine::World>();
    Calmorren::Logging::LoggerFactory::Default().Settings().SetLogLevel(Calmorren::Logging::LogLevel::Info);
    // The handshake brings the server's configuration; it is signed.
    setenv(Calmorren::AppInfo::ServerConnection::kSignatureKeySetting, "house-ads-key", 1);
    backend.game_server().SetSignatureKey("house-ads-key");
    backend.ServeHouseAds();
    host = Calmorren::Game::Builder().WithServer(backend.BaseUrl()).Build();
    host->Initialize();
  }
  ~HouseAdsBoot() override {
    loop.StepFrames(30, 1.0 / 60.0);
    unsetenv(Calmorren::AppInfo::ServerConnection::kSignatureKeySetting);
    Calmorren::Logging::LoggerFactory::Default().Settings().SetLogLevel(Calmorren::Logging::LogLevel::Error);
  }

  // The unit of the house slot the start-up added, once it exists.
  std::shared_ptr<ads::IAdUnit> HouseUnit() const {
    auto* manager = dynamic_cast<ads::AdManager*>(host->Services().AdManager.get());
    if (manager == nullptr) return nullptr;
    for (const auto& loader : manager->AllSlotLoaders(ads::AdFormat::Interstitial))
      if (loader->Name() == "calmorren_interstitial") return loader->AdSlotLayout().AdUnits().front();
    return nullptr;
  }

  std::string DebugLines() const {
    std::string text;
    for (const auto& line : log.Messages())
      if (line.find("Calmorren") != std::string::npos || line.find("Remote") != std::string::npos ||
          line.find("Game") != std::string::npos || line.find("initalized") != std::string::npos)
        text += line + "\n";
    return text;
  }
  const engine::testing::ScopedDataFolder folder;
  engine::PlayerLoop loop;
  engine::LogCapture log;
  glimo::backend::TestBackend backend;
  std::shared_ptr<Host> host;
};

// The running game's start-up makes the house provider, whose videos come
// from the loopback route through the app's file downloader, and a house
// interstitial plays in its built-in view.
TEST_F(HouseAdsBoot, TheGamesHouseSlotDownloadsAndPlaysTheServersVideos) {
  const std::string video = backend.Url("/ads/videos/pour.mp4");
  // The first run starts the ads at the latest after 20 s of game time; the
  // fetched configuration applies when the game's apply window opens.
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop,
      [&] {
        return log.Contains("[KVRSDK][Ads] Ad provider initalized") &&
               log.Contains("[KVRSDK][RemoteConfig]<RemoteConfigProvider> Fetched config");
      },
      std::chrono::seconds(20), 0.1));
  host->Services().RemoteConfigProvider->ApplyFetchedConfig();
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop, [&] { return log.Contains("[KVRSDK][Ads][Calmorren] Successfully downloaded video: " + video); },
      std::chrono::seconds(20), 0.1)) << DebugLines();
  const auto cached = engine::Application::PersistentDataPath() / "FileDownloader" /
                      (engine::crypto::Sha256HexUpper(video) + ".mp4");
  EXPECT_EQ(std::filesystem::file_size(cached), std::filesystem::file_size(std::filesystem::path(GLIMO_SOURCE_DIR) /
                                                                           "tools/backend/ads/videos/pour.mp4"));
  const auto unit = HouseUnit();
  ASSERT_NE(unit, nullptr) << "the start-up added the house slot";
  EXPECT_EQ(unit->Mediation(), "calmorren");
  if (!unit->IsLoaded()) unit->Request(0);
  ASSERT_TRUE(unit->IsLoaded());

  bool closed = false;
  unit->Show([&](bool) { closed = true; });
  loop.StepFrames(30, 1.0 / 60.0);
  auto* view = engine::GameObject::FindFirstObjectByType<ads::VideoCanvas>();
  ASSERT_NE(view, nullptr) << "the built-in view plays the video";
  EXPECT_GT(view->videoPlayer()->frame(), 0);
  view->RequestClose();
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace app
