/*
 * Builds the settings popup as a prefab and links its controls to events and to a settings record
 * owned elsewhere. The builder stores pointers to the controls on the screen component, and a
 * clone has to send them through RemapReferences before Initialize subscribes to them. Button
 * clicks are passed on as events, while a toggle change goes through its handler into Change,
 * which writes the record and then raises AppSettingsChanged. SetAppSettingsData replaces the
 * record being edited and brings the switches in line with it.
 */
#include "level/screens/settings_gameplay_screen.h"

#include <array>
#include <string>

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "level/screens/screen_parts.h"
#include "ui/sembrolith/visual_object.h"

namespace level::screens {
namespace {

using namespace CalMorren::Sembrolith;
using engine::Color;
using engine::Vector2;

// The three rows end 200 + 3 * 128 = 584 units plus two gaps below the top, and the two wide
// buttons reach 16 + 2 * 136 = 288 units plus a margin and a gap above the bottom. That leaves
// 1160 - 872 = 288 units for one margin and three gaps, so larger style values or a fourth row
// need a taller panel.
constexpr Vector2 kPanel{880, 1160};
constexpr Vector2 kWideButton{560, 136};
constexpr Vector2 kSwitch{152, 84};
constexpr float kRowHeight = 128;

// A pill track with a knob that slides right and turns the track green
// when on.
UI::Components::Toggle& BuildSwitch(engine::Transform& parent, const GameplayScreensStyle& s) {
  engine::RectTransform& rect = parts::Sized("Switch", parent, {1, 0.5f}, kSwitch, {-(s.gap + kSwitch.x / 2), 0});
  engine::RectTransform& track = parts::Child("Track", rect);
  track.set_layout(engine::AnchoredRect::Stretch());
  // The sprite is white so that the tint alone decides the colour. Tint and knob position start
  // out equal to the "off" pose, so the switch looks right before any transition has run.
  parts::Paint(track, parts::RoundedSprite(kSwitch, kSwitch.y / 2, Color::White()), s.disabled);
  // 84 - 16 = 68, which leaves 8 units of track above and below the knob.
  const float knob = kSwitch.y - 16;
  // (152 - 84) / 2 = 34 to either side of the centre. The knob's outer edge then lies at 34 + 34 =
  // 68 of the track's half width of 76, again 8 units from the end.
  const float travel = (kSwitch.x - kSwitch.y) / 2;
  engine::RectTransform& knobRect = parts::Sized("Knob", rect, {0.5f, 0.5f}, {knob, knob}, {-travel, 0});
  parts::Paint(knobRect, parts::CircleSprite(knob, Color::White()));

  // Both states set the same two properties, so neither keeps a value left by the other. The paths
  // are relative to the switch object and must match the child names "Track" and "Knob".
  auto pose = [&](Color trackColour, float knobX) {
    auto values = parts::ColourPose("Track", trackColour);
    values.emplace_back("Knob:anchoredPosition.x", knobX);
    return values;
  };
  std::vector<Group> groups;
  groups.emplace_back(false, std::vector<State>{parts::PoseState("off", parts::Pose("Off", pose(s.disabled, -travel))),
                                                parts::PoseState("on", parts::Pose("On", pose(s.primary, travel)))});
  rect.gameObject().AddComponent<VisualObject>(std::move(groups));
  auto& toggle = rect.gameObject().AddComponent<UI::Components::Toggle>();
  // The fade ids must equal the state ids given to the group above.
  toggle.on = Sequence({parts::Fade("on", s.pressSeconds * 2, EaseType::EaseOutQuad)});
  toggle.off = Sequence({parts::Fade("off", s.pressSeconds * 2, EaseType::EaseOutQuad)});
  // The switch's own graphic takes the taps.
  rect.gameObject().AddComponent<engine::Image>().set_color(Color::Clear());
  return toggle;
}

// Rows are placed by index from the panel's top edge: the first centre is 200 + 64 = 264 units
// down, and each further one is 128 plus the gap lower. The caption also names the row object, so
// it should differ between rows.
UI::Components::Toggle& BuildRow(const std::string& caption, int index, engine::Transform& panel,
                                 const GameplayScreensStyle& s) {
  const float width = kPanel.x - 2 * s.margin;
  engine::RectTransform& row = parts::Sized(caption + "Row", panel, {0.5f, 1}, {width, kRowHeight},
                                            {0, -(200 + kRowHeight / 2 + index * (kRowHeight + s.gap))});
  parts::Paint(row, parts::RoundedSprite({width, kRowHeight}, s.cornerRadius, Color::White()),
               Color{s.surfaceText.r, s.surfaceText.g, s.surfaceText.b, 0.06f});
  engine::RectTransform& label = parts::Anchored("Label", row, {0, 0}, {1, 1}, {s.margin, 0}, {0, 0});
  parts::AddLabel(label, caption, s.bodySize, s.surfaceText).set_alignment(engine::TextAnchor::MiddleLeft);
  return BuildSwitch(row, s);
}

// Returns null when the style cannot be loaded, before any object has been created. Otherwise it
// builds the objects first, then fills in the screen component, and wakes the screen last.
engine::GameObject* BuildSettingsScreen(engine::Transform* parent) {
  const auto style = GameplayScreensStyle::Load();
  if (!style) return nullptr;
  const GameplayScreensStyle& s = *style;
  engine::GameObject* root = parts::CreateScreenRoot("SettingsGameplayScreen", parent);
  const parts::Popup popup = parts::PopupPanel(*root, kPanel, s, true);
  engine::RectTransform& panel = popup.panel;
  // The dim spans the whole screen, so making it a button lets a tap outside the panel close the
  // popup.
  auto& background = popup.dim.gameObject().AddComponent<UI::Components::Button>();

  engine::RectTransform& title =
      parts::Sized("Title", panel, {0.5f, 1}, {kPanel.x - 2 * s.margin, 96}, {0, -(s.margin + 48)});
  parts::AddLabel(title, "Settings", s.headingSize + 16, s.surfaceText);
  const Vector2 side{s.iconButtonSize * 0.8f, s.iconButtonSize * 0.8f};
  auto& close = parts::PlaceButton("Close", panel, {side, s.secondary, s.secondaryEdge, "X", s.bodySize}, s, {1, 1},
                                   {-(s.gap + side.x / 2), -(s.gap + side.y / 2)});
  const Vector2 debugSize{168, side.y};
  auto& debug = parts::PlaceButton("Debug", panel, {debugSize, s.disabled, s.surfaceText, "Debug", s.smallSize}, s,
                                   {0, 1}, {s.gap + debugSize.x / 2, -(s.gap + debugSize.y / 2)});

  // A braced list is evaluated from left to right, so the rows are created in this order and the
  // indexes 0 to 2 below match sound, music and haptics.
  const std::array<UI::Components::Toggle*, 3> toggles{&BuildRow("Sound", 0, panel, s), &BuildRow("Music", 1, panel, s),
                                                       &BuildRow("Haptics", 2, panel, s)};

  // Centre of the lower button, half its height (68) above its bottom edge, which sits a margin
  // plus 16 from the panel's end. The restart button goes one button height and one gap higher.
  const float bottom = s.margin + 16 + kWideButton.y / 2;
  auto& menu = parts::PlaceButton("ReturnToMenu", panel,
                                  {kWideButton, s.destructive, s.destructiveEdge, "Return to menu", s.buttonTextSize},
                                  s, {0.5f, 0}, {0, bottom});
  auto& restart = parts::PlaceButton("RestartLevel", panel,
                                     {kWideButton, s.secondary, s.secondaryEdge, "Restart level", s.buttonTextSize}, s,
                                     {0.5f, 0}, {0, bottom + kWideButton.y + s.gap});

  auto& screen = root->AddComponent<SettingsGameplayScreen>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  // The popup was requested with a safe area, so the panel's parent is the "SafeArea" child and
  // the inset moves the panel without moving the dim.
  screen.safeAreaAnchor = static_cast<engine::RectTransform*>(panel.parent());
  screen.safeAreaUseOffset = true;
  screen.soundToggle = toggles[0];
  screen.musicToggle = toggles[1];
  screen.hapticsToggle = toggles[2];
  screen.closeButton = &close;
  screen.backgroundCloseButton = &background;
  screen.returnToMenuButtonDuo = &menu;
  screen.restartLevelButton = &restart;
  screen.cheatsButton = &debug;
  for (UI::Components::VisualComponent* control :
       std::initializer_list<UI::Components::VisualComponent*>{&background, &close, &debug, &menu, &restart})
    parts::Adopt(screen, *control);
  for (UI::Components::Toggle* toggle : toggles) parts::Adopt(screen, *toggle);
  // Has to stay last: it adds the updater that wakes the screen, which needs the pointers and
  // adopted controls set above. The path must match the object names made by PopupPanel.
  parts::FinishPopup(*root, screen, s, "SafeArea/Panel");
  return root;
}

}  // namespace

// Written out because a memberwise copy would leave appSettingsData_ pointing into the source's
// defaultData_. Left out of this list, it falls back to the copy's own default record, and the
// subscriptions start empty. The control pointers still refer to the source's objects until
// RemapReferences runs.
SettingsGameplayScreen::SettingsGameplayScreen(const SettingsGameplayScreen& other)
    : ComponentBase(other),
      soundToggle(other.soundToggle),
      musicToggle(other.musicToggle),
      hapticsToggle(other.hapticsToggle),
      closeButton(other.closeButton),
      backgroundCloseButton(other.backgroundCloseButton),
      returnToMenuButtonDuo(other.returnToMenuButtonDuo),
      restartLevelButton(other.restartLevelButton),
      cheatsButton(other.cheatsButton),
      canvas(other.canvas) {}

// Handles the same pointers as the copy constructor. A new control pointer has to be added in both
// places, or a clone will miss it or keep using the source's control.
void SettingsGameplayScreen::RemapReferences(const engine::CloneMap& map) {
  ScreenWithSafeArea::RemapReferences(map);
  soundToggle = map(soundToggle);
  musicToggle = map(musicToggle);
  hapticsToggle = map(hapticsToggle);
  closeButton = map(closeButton);
  backgroundCloseButton = map(backgroundCloseButton);
  returnToMenuButtonDuo = map(returnToMenuButtonDuo);
  restartLevelButton = map(restartLevelButton);
  cheatsButton = map(cheatsButton);
  canvas = map(canvas);
}

void SettingsGameplayScreen::Initialize() {
  ScreenWithSafeArea::Initialize();
  // Dropping the old subscriptions first keeps a repeated call from reporting each click twice.
  handlers_.clear();
  handlers_.push_back(parts::RelayClicks(closeButton, CloseClicked));
  handlers_.push_back(parts::RelayClicks(backgroundCloseButton, CloseClicked));
  handlers_.push_back(parts::RelayClicks(returnToMenuButtonDuo, ReturnToMenuClicked));
  handlers_.push_back(parts::RelayClicks(restartLevelButton, RestartLevelClicked));
  handlers_.push_back(parts::RelayClicks(cheatsButton, DebugClicked));
  // Toggles carry a value, so they can't go through RelayClicks; this skips a null toggle itself.
  // The handler is captured by value because the parameter is gone by the time the event fires.
  const auto change = [this](Toggle* toggle, void (SettingsGameplayScreen::*handler)(bool)) {
    if (toggle != nullptr)
      handlers_.push_back(toggle->ValueChanged.Subscribe([this, handler](bool value) { (this->*handler)(value); }));
  };
  change(soundToggle, &SettingsGameplayScreen::OnSoundChanged);
  change(musicToggle, &SettingsGameplayScreen::OnMusicChanged);
  change(hapticsToggle, &SettingsGameplayScreen::OnHapticsChanged);
}

void SettingsGameplayScreen::OnDestroy() { handlers_.clear(); }

void SettingsGameplayScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

// Keeps a pointer to the caller's record, not a copy, so the record must outlive its use here.
// Later switch changes are written straight into it.
void SettingsGameplayScreen::SetAppSettingsData(app::AppSettingsData& data) {
  appSettingsData_ = &data;
  const auto show = [](Toggle* toggle, bool value) {
    if (toggle != nullptr) toggle->SetIsOn(value, true, true, false);
  };
  show(soundToggle, data.soundEnabled);
  show(musicToggle, data.musicEnabled);
  show(hapticsToggle, data.hapticsEnabled);
}

void SettingsGameplayScreen::SetVisibleDebugButton(bool visible) {
  if (cheatsButton != nullptr) cheatsButton->gameObject().SetActive(visible);
}

// The field is chosen by member pointer, so one body serves all three switches: turning music off
// arrives as musicEnabled and false. The write comes before the event so that listeners read the
// new value.
void SettingsGameplayScreen::Change(bool app::AppSettingsData::*field, bool value) {
  appSettingsData_->*field = value;
  AppSettingsChanged.Raise(*appSettingsData_);
}

void RegisterSettingsGameplayScreenPrefab() {
  engine::PrefabRegistry::Register(std::string(kSettingsGameplayScreenPrefab), BuildSettingsScreen, {"Gameplay"});
}

}  // namespace level::screens
