/*
 * Declares the profile editor's view: pointers to its parts, the events it raises and the calls
 * that fill it. The parts are set by the prefab builder and remapped when the screen is cloned.
 * The owner calls SetTabs and SetPortraits after the screen is made, then listens to the events;
 * the screen stores no edited profile, only sprites, pills and subscriptions.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/api/portrait_sprites.h"
#include "engine/render/sprite.h"
#include "engine/runtime/event.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "meta/settings/portrait_selection_pill.h"
#include "meta/settings/profile_screen_tab_configs.h"
#include "ui/helpers/screen_with_safe_area.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/sequence.h"
#include "ui/sembrolith/toggle.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace meta {

// The profile editor: the name, the saved portrait beside the one being
// chosen, a pill per portrait and a row of tabs. It turns taps and edits
// into events; its presenter keeps the edited copy.
class ProfileSettingsScreen final
    : public engine::ComponentBase<ProfileSettingsScreen, ui::helpers::ScreenWithSafeArea> {
 public:
  using Button = CalMorren::Sembrolith::UI::Components::Button;
  using Toggle = CalMorren::Sembrolith::UI::Components::Toggle;

  ProfileSettingsScreen() = default;
  // Copies the wiring, not the run-time state.
  ProfileSettingsScreen(const ProfileSettingsScreen& other);

  engine::RectTransform* portraitSelectionPillsBackground = nullptr;
  engine::Image* previewPortraitImage = nullptr;
  engine::Image* currentPortraitImage = nullptr;
  // Inactive; each portrait gets a copy.
  PortraitSelectionPill* portraitSelectionPillPrefab = nullptr;
  Button* closeButton = nullptr;
  Button* backgroundCloseButton = nullptr;
  Button* saveButton = nullptr;
  // Gives the name input the keyboard.
  Button* editButton = nullptr;
  // Slides of the tab indicator for tab indexes 0, 1 and 2.
  CalMorren::Sembrolith::Sequence leftSelected, middleSelected, rightSelected;
  engine::Canvas* canvas = nullptr;
  engine::InputField* nameInput = nullptr;
  // Shows the input's text.
  engine::TextLabel* nameText = nullptr;
  // In display order; the index links a tab to its config and its slide.
  std::vector<Toggle*> tabs;

  engine::Event<const std::string&> NameChanged;
  // Raised on a pill's click, before the marks move to the new choice.
  engine::Event<const std::string&> PortraitSelected;
  engine::Event<> CloseClicked;
  engine::Event<> SaveClicked;
  // Carries the tab id from the config. The start tab chosen in SetTabs takes the same route as a
  // tap.
  engine::Event<const std::string&> TabSelected;

  void Initialize() override;
  void SetCamera(engine::Camera* camera);
  // Pairs tabs and configs by index; a new call replaces the earlier handlers.
  void SetTabs(const ProfileScreenTabConfigs& tabConfigs, const std::string& selectedAtStart);
  // Shows the initial portrait as both saved and new, fills in the name and spawns the pills.
  void SetPortraits(const std::string& initialPortraitId, const std::string& initialName,
                    const std::vector<app::PortraitSpriteConfig>& portraits);
  // Changes the preview only, so the saved portrait stays for comparison.
  void SetProfilePortrait(const std::string& portraitId);
  void OnNameEdited(const std::string& text);
  void OnEditClicked();
  void OnPortraitSelected(const std::string& portraitId);
  void OnTabToggled(const ToggleWithComingSoonConfig& config, std::size_t index);

  [[nodiscard]] const std::vector<PortraitSelectionPill*>& SpawnedPortraits() const { return spawnedPortraits_; }

 protected:
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void OnTabSwitched(std::size_t index, bool on);
  [[nodiscard]] std::shared_ptr<engine::Sprite> SpriteOf(const std::string& portraitId) const;

  std::vector<PortraitSelectionPill*> spawnedPortraits_;
  // Filled by SetPortraits and read by SpriteOf, so changing the preview does not load the sprite
  // again.
  std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> portraitSprites_;
  ProfileScreenTabConfigs tabConfigs_;
  std::vector<engine::Subscription> buttons_;
  std::vector<engine::Subscription> tabHandlers_;
  // One per spawned pill, in the same order.
  std::vector<engine::Subscription> pillHandlers_;
  engine::Subscription nameEdited_;
};

// The key under which the builder is registered; requests for the screen must use the same one.
inline constexpr std::string_view kProfileSettingsScreenPrefab = "Meta/ProfileSettingsScreen";

void RegisterProfileSettingsScreenPrefab();

}  // namespace meta
