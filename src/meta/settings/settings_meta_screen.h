#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "meta/settings/base_settings_screen.h"
#include "meta/settings/multi_tap_detector.h"

namespace meta {

// The lobby's settings popup: the switches, help centre, terms and privacy
// links, the app version and the device id (a tap copies it), and a hidden
// multi-tap opener of the developer menu on the version line.
class SettingsMetaScreen final : public engine::ComponentBase<SettingsMetaScreen, settings::BaseSettingsScreen> {
 public:
  SettingsMetaScreen() = default;
  SettingsMetaScreen(const SettingsMetaScreen& other);

  engine::Event<> HelpCenterClicked;
  engine::Event<> TermsAndConditionsClicked;
  engine::Event<> PrivacyPolicyClicked;

  Button* closeButton = nullptr;
  Button* backgroundCloseButton = nullptr;
  Button* helpCenterButton = nullptr;
  Button* privacyPolicyButton = nullptr;
  Button* termsAndConditionsButton = nullptr;
  engine::Button* idfvButton = nullptr;
  settings::MultiTapDetector* debugWindowOpener = nullptr;
  engine::TextLabel* version = nullptr;
  engine::TextLabel* idfv = nullptr;

  void Initialize() override;
  void SetVersion(const std::string& text);
  void SetIdfv(const std::string& text);
  // Puts "IDFV: " and the shown id on the system clipboard.
  void OnIDFVButtonPressed();

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // Kept apart from the switches' subscriptions; they go with the view.
  std::vector<engine::Subscription> links_;
};

inline constexpr std::string_view kSettingsMetaScreenPrefab = "Meta/SettingsMetaScreen";

void RegisterSettingsMetaScreenPrefab();

}  // namespace meta
