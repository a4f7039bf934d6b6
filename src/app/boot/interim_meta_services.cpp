#include "app/boot/interim_meta_services.h"

#include "engine/async/awaitables.h"
#include "foundation/action_result.h"

namespace app::interim {
namespace {

// Closes on the next frame: the state subscribes to the close once the
// screen's Enter has returned.
engine::Task<> CloseNextFrame(engine::Event<>& close) {
  co_await engine::NextFrame();
  close.Raise();
}

}  // namespace

void StoredAppSettings::ApplyAppSettings(const AppSettingsData& data) {
  if (auto* mutableSource = dynamic_cast<Calmorren::Data::IMutableDataSource<AppSettingsData>*>(source_.get()))
    Calmorren::Data::LogIfSaveFailed(mutableSource->Save(data), "App settings");
}

UserProfile StoredUserProfile::GetCurrentUserProfile() { return source_->Load().Result.value_or(UserProfile{}); }

void StoredUserProfile::SetCurrentUserProfile(const UserProfile& profile) {
  if (auto* mutableSource = dynamic_cast<Calmorren::Data::IMutableDataSource<UserProfile>*>(source_.get()))
    Calmorren::Data::LogIfSaveFailed(mutableSource->Save(profile), "User profile");
}

engine::Task<> ClosingLivesInventoryScreen::Enter() {
  CloseNextFrame(CloseClicked).Forget();
  return engine::Task<>::CompletedTask();
}

engine::Task<> ClosingSettingsScreen::Enter() {
  CloseNextFrame(CloseClicked).Forget();
  return engine::Task<>::CompletedTask();
}

engine::Task<> ClosingProfileScreen::Initialize(const UserProfile&) {
  CloseNextFrame(CloseClicked).Forget();
  return engine::Task<>::CompletedTask();
}

}  // namespace app::interim
