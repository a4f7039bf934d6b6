#include "devtools/debug_service.h"

#include <cmath>
#include <limits>
#include <vector>

#include "devtools/debug_in_game_console_visibility.h"
#include "engine/async/awaitables.h"
#include "engine/async/task_combinators.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "platform/debugconsole/debug_log_manager.h"

namespace devtools {
namespace {

using platform::framerategraph::ModuleState;

// The engine's approximate float equality.
bool Approximately(float a, float b) {
  return std::fabs(a - b) <
         std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
}

}  // namespace

DebugOverlays DebugOverlays::Find() {
  auto* console = engine::GameObject::FindFirstObjectByType<platform::debugconsole::DebugLogManager>(true);
  return {engine::GameObject::FindFirstObjectByType<platform::debugsheet::DebugSheet>(true),
          console != nullptr ? &console->gameObject() : nullptr,
          engine::GameObject::FindFirstObjectByType<platform::framerategraph::GraphManager>(true)};
}

DebugService::DebugService(std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> remoteConfigProvider,
                           std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> appInfoProvider,
                           std::shared_ptr<foundation::IPlayerPrefs> playerPrefs, DebugOverlays overlays)
    : remoteConfigProvider_(std::move(remoteConfigProvider)),
      appInfoProvider_(std::move(appInfoProvider)),
      playerPrefs_(std::move(playerPrefs)),
      overlays_(std::move(overlays)) {
  InitializeAsync(lifetime_.Token()).Forget();
}

DebugService::~DebugService() { lifetime_.Cancel(); }

engine::Task<> DebugService::InitializeAsync(engine::CancellationToken token) {
  SetConsoleShown(false);
  if (appInfoProvider_->Environment() == Calmorren::AppInfo::Environment::Staging) {
    co_await InitializeDebugAsync(token);
    co_return;
  }
  // The subscription may call back at once, for a fetch that already
  // happened, before the race below starts.
  configFetched_ = remoteConfigProvider_->SubscribeConfigFetched([this, token] {
    fetched_ = true;
    OnConfigFetchedAsync(token).Forget();
  });
  if (fetched_) configFetched_.Reset();
  std::vector<engine::Task<>> race;
  race.push_back(remoteConfigProvider_->FetchedConfigAppliedTask());
  race.push_back(engine::Delay(kConfigWaitSeconds, token));
  const std::size_t first = co_await engine::WhenAny(std::move(race));
  if (token.IsCancellationRequested() || first == 0) co_return;
  configFetched_.Reset();
  DestroyDebugConsole();
  co_await engine::NextFrame(token);
  DisableFpsCounter();
}

engine::Task<> DebugService::OnConfigFetchedAsync(engine::CancellationToken token) {
  configFetched_.Reset();
  co_await remoteConfigProvider_->FetchedConfigAppliedTask();
  if (token.IsCancellationRequested()) co_return;
  if (overlays_.console && !IsDebugMode()) {
    DestroyDebugConsole();
    DisableFpsCounter();
  }
  if (overlays_.sheet && IsDebugMode()) co_await InitializeDebugAsync(token);
}

engine::Task<> DebugService::InitializeDebugAsync(engine::CancellationToken token) {
  if (!overlays_.sheet) co_return;
  co_await engine::NextFrame(token);
  CreateDebugMenu();
  SetConsoleShown(true);
  EnableFpsCounter();
  isInitialized_ = true;
  Initialized.Raise();
}

void DebugService::CreateDebugMenu() {
  platform::debugsheet::DebugSheet& sheet = *overlays_.sheet;
  sheet.canvas->set_enabled(true);
  rootPage_ = &sheet.GetOrCreateInitialPage();
  rootPage_->SetTitle("Debug");
}

void DebugService::OpenDebugMenu() {
  if (!isInitialized_ || !overlays_.sheet) return;
  platform::debugsheet::DebugSheet& sheet = *overlays_.sheet;
  const bool closed = Approximately(sheet.Progress(), platform::debugsheet::DebugSheet::MinProgress());
  sheet.AnimateTo(closed ? platform::debugsheet::DrawerState::FullyOpen : platform::debugsheet::DrawerState::Closed);
  DebugMenuOpened.Raise();
}

bool DebugService::ShouldShowGameplayDebugButtons() const {
  return isInitialized_ && IsDebugMode() && playerPrefs_->GetBool(ShowGameplayDebugButtonsKey, false);
}

void DebugService::SetGameplayDebugButtonsVisibility(bool visible) {
  playerPrefs_->SetBool(ShowGameplayDebugButtonsKey, visible, foundation::PlayerPrefsDiskSavingMode::Immediate);
  GameplayDebugButtonToggled.Raise();
}

void DebugService::BackToRootPage() {
  if (overlays_.sheet && overlays_.sheet->PageCount() >= 2) overlays_.sheet->PopPages(overlays_.sheet->PageCount() - 1);
}

void DebugService::Dispose() {
  if (rootPage_ != nullptr && overlays_.sheet) rootPage_->RemoveAllItems();
}

void DebugService::DestroyDebugConsole() {
  if (overlays_.console) engine::Object::Destroy(overlays_.console.get());
}

void DebugService::SetConsoleShown(bool shown) {
  if (!overlays_.console) return;
  if (auto* visibility = overlays_.console->GetComponent<DebugInGameConsoleVisibility>())
    shown ? visibility->Show() : visibility->Hide();
}

void DebugService::DisableFpsCounter() {
  if (overlays_.graph) overlays_.graph->fpsModuleState = ModuleState::Off;
}

void DebugService::EnableFpsCounter() {
  if (overlays_.graph && overlays_.graph->fpsModuleState == ModuleState::Off)
    overlays_.graph->fpsModuleState = ModuleState::Basic;
}

}  // namespace devtools
