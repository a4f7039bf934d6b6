#include "app/boot/interim_meta_services.h"

#include "engine/async/awaitables.h"

namespace app::interim {
namespace {

// Closes a moment after opening, once the state listens and takes taps.
constexpr double kCloseAfterSeconds = 0.5;

engine::Task<> CloseSoon(engine::Event<>& close) {
  co_await engine::Delay(kCloseAfterSeconds, engine::DelayType::Unscaled);
  close.Raise();
}

}  // namespace

engine::Task<> ClosingSettingsScreen::Enter() {
  CloseSoon(CloseClicked).Forget();
  return engine::Task<>::CompletedTask();
}

engine::Task<> ClosingProfileScreen::Initialize(const UserProfile&) {
  CloseSoon(CloseClicked).Forget();
  return engine::Task<>::CompletedTask();
}

}  // namespace app::interim
