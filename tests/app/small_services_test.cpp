/*
 * Checks three small services on their own: which log levels reach the engine's log, the dummy
 * sign-in's immediate refusal, and the height of the band above the screen's safe area.
 */
#include <gtest/gtest.h>

#include "app/api/ui_safe_area_service.h"
#include "app/dummy_authentication_service.h"
#include "app/log_wrapper.h"
#include "app/zendesk_service.h"
#include "engine/render/render_system.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace app {
namespace {

TEST(LogWrapper, WritesEnabledLevelsAndDropsTheOthers) {
  engine::LogCapture log;
  Calmorren::Logging::LoggerFactory loggers;
  // Warning is the lowest level let through, so the Info line is dropped while Warn and Error are
  // written.
  loggers.Settings().SetLogLevel(Calmorren::Logging::LogLevel::Warning);
  LogWrapper wrapper(loggers);
  wrapper.Info("quiet info");
  wrapper.Warn("loud warning");
  wrapper.Error("loud error");
  EXPECT_FALSE(log.Contains("quiet info"));
  EXPECT_TRUE(log.Contains("loud warning"));
  EXPECT_TRUE(log.Contains("loud error"));

  log.Clear();
  DummyLog dummy;
  dummy.Error("never written");
  EXPECT_FALSE(log.Contains("never written"));
}

TEST(DummyAuthenticationService, AnswersNoAtOnce) {
  DummyAuthenticationService service;
  auto answer = service.AuthenticateAsync();
  // No player loop runs here, so the task has to be complete already when it is returned.
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_FALSE(answer.Result());
}

TEST(UiSafeAreaService, OffsetIsTheUnsafeBandAtTheTop) {
  engine::PlayerLoop loop;
  loop.Service<engine::RenderSystem>().set_screen_size({1080, 2400});
  auto& screen = loop.Service<engine::Screen>();
  const UiSafeAreaService service(screen);
  EXPECT_FLOAT_EQ(service.GetOffset(), 0) << "no notch";
  // The service exists before this change, so it has to read the current area: 2400 - 60 - 2208 =
  // 132.
  screen.set_safeArea({0, 60, 1080, 2208});  // 60 px at the bottom, 132 px at the top
  EXPECT_FLOAT_EQ(service.GetOffset(), 132);
}

}  // namespace
}  // namespace app
