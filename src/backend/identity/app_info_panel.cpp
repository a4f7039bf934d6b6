/*
 * Shows the app info provider's values in a debug panel and copies an id when its row is tapped.
 * The debug method hands over a reference to the provider, the drawer unwraps it and adds the
 * panel, and the panel fills its labels once, in its constructor.
 */
#include "backend/identity/app_info_panel.h"

#include <functional>
#include <memory>

#include <fmt/format.h>

#include "engine/runtime/player_loop.h"
#include "engine/ui/clipboard.h"

namespace Calmorren::AppInfo {
namespace {

// The general short date and short time of the invariant culture
// ("MM/dd/yyyy HH:mm"), from the ISO text.
std::string ShortDateTime(const DateTime& date) {
  // Relies on fixed places in the ISO text: year at 0, month at 5, day at 8, hours and minutes at
  // 11. Seconds are dropped and no time zone is applied.
  const std::string iso = date.ToIsoString();
  return fmt::format("{}/{}/{} {}", iso.substr(5, 2), iso.substr(8, 2), iso.substr(0, 4), iso.substr(11, 5));
}

std::string EnvironmentName(AppInfo::Environment environment) {
  // Any value other than Staging is shown as Production.
  return environment == Environment::Staging ? "Staging" : "Production";
}

}  // namespace

AppInfoPanel::AppInfoPanel(IAppInfoProvider& provider) : BaseDebugPanel(Type) {
  struct Row {
    const char* name;
    std::string text;
    bool copies;
  };
  const Row rows[] = {
      {"idfv", provider.Idfv(), true},
      {"advertising_id", provider.AdvertisingId(), true},
      {"install_id", provider.InstallId(), true},
      {"external_id", provider.ExternalId(), true},
      {"build_number", provider.BuildNumber(), false},
      {"build_variant", provider.BuildVariant(), false},
      {"app_version", provider.AppVersion().ToString(), false},
      {"previous_app_version", provider.PreviousAppVersion().ToString(), false},
      {"app_id", provider.AppId().value_or(""), false},
      {"app_start_count", std::to_string(provider.AppStartCount()), false},
      {"first_startup", provider.FirstStartup() ? "True" : "False", false},
      {"environment", EnvironmentName(provider.Environment()), false},
      {"install_date", ShortDateTime(provider.InstallDate()), false},
  };
  for (const Row& row : rows) {
    auto* label = dynamic_cast<devtools::DebugLabel*>(Q(row.name));
    // A row whose name finds no DebugLabel in the panel is skipped, so a name changed on one side
    // only makes that value disappear without an error.
    if (label == nullptr) continue;
    label->set_text(row.text);
    if (row.copies) taps_.push_back(label->Clicked.Subscribe([this, label] { CopyOnClick(*label); }));
  }
}

void AppInfoPanel::CopyOnClick(devtools::DebugLabel& label) {
  engine::PlayerLoop::Current().Service<engine::Clipboard>().set_text(label.text());
  // The old mark is removed before the new one is added, so tapping the same label twice leaves it
  // marked; the other order would clear it.
  if (_previouslySelected != nullptr) _previouslySelected->RemoveFromClassList(devtools::DebugLabel::SelectedClass);
  _previouslySelected = &label;
  label.AddToClassList(devtools::DebugLabel::SelectedClass);
}

engine::VisualElement& AppInfoCustomDataDrawer::CreateUi(const devtools::DebugMethod& debugMethod,
                                                         engine::VisualElement& root) {
  // any_cast needs the exact type, so the debug method must return this very reference_wrapper or
  // the cast throws.
  auto& provider = std::any_cast<std::reference_wrapper<IAppInfoProvider>>(debugMethod.Invoke().value).get();
  root.Add<AppInfoPanel>(provider);
  return root;
}

AppInfoDebug::AppInfoDebug(IAppInfoProvider& provider, devtools::DebugMethodRepository& repository)
    : provider_(provider) {
  // Comes after provider_ is set, so the repository is given an object whose method can already be
  // called.
  repository.Register(*this);
}

std::vector<devtools::DebugMethodAttribute<AppInfoDebug>> AppInfoDebug::DebugMethods() {
  return {devtools::DebugMethodAttribute<AppInfoDebug>::Method(
      "App Info", "App Info", "GetAppInfoProvider", &AppInfoDebug::GetAppInfoProvider, {},
      [] { return std::make_shared<AppInfoCustomDataDrawer>(); })};
}

}  // namespace Calmorren::AppInfo
