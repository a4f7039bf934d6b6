/*
 * Builds the settings popup as a tree of objects in code and passes the clicks of its controls on
 * as events. The builder lays out the card, adds the screen component to the root and fills in the
 * component's pointers to the controls. A clone gets those pointers through the copy constructor
 * and then has them remapped to its own controls. Only Initialize subscribes to the controls, so
 * it has to run before a tap does anything.
 */
#include "meta/settings/settings_meta_screen.h"

#include <array>
#include <string>

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clipboard.h"
#include "engine/ui/image.h"
#include "meta/settings/settings_parts.h"
#include "meta/widgets/lobby_parts.h"

namespace meta {
namespace {

using CalMorren::Sembrolith::UI::IClickable;
using engine::Color;
using engine::Vector2;
namespace lobby = widgets::parts;

// Rows and buttons stack down from the top, the footer up from the bottom. Together they take 936
// units plus three gaps and two margins, so 3 * gap + 2 * margin has to stay within 244 of the
// 1180, or the link buttons meet the version line.
constexpr Vector2 kCard{936, 1180};
constexpr float kRowHeight = 128;
constexpr float kRowsTop = 200;
constexpr Vector2 kWideButton{600, 136};
constexpr Vector2 kLinkButton{408, 112};
constexpr float kFooterLine = 48;

// Five quick taps on the version line open the developer menu.
constexpr int kDebugOpenerTaps = 5;
constexpr double kDebugOpenerMaxPause = 0.5;

// Rows count from 0 and are placed by their centres: row 0 lies 200 + 64 = 264 below the card's
// top, row 1 a further 128 plus one gap down.
settings::BaseSettingsScreen::Toggle& SwitchRow(const std::string& caption, int index, engine::RectTransform& card,
                                                const widgets::LobbyStyle& s) {
  const float width = kCard.x - 2 * s.margin;
  engine::RectTransform& row = lobby::Placed(caption + "Row", card, {0.5f, 1}, {width, kRowHeight},
                                             {0, -(kRowsTop + kRowHeight / 2 + index * (kRowHeight + s.gap))});
  lobby::Paint(row, lobby::Rounded({width, kRowHeight}, s.cornerRadius, Color::White()), settings::parts::Faint(s));
  lobby::Text(lobby::Stretched("Label", row, {0, 0}, {1, 1}, {s.margin, 0}), caption, s.bodySize, s.surfaceText)
      .set_alignment(engine::TextAnchor::MiddleLeft);
  // 76 is half the width of the switch that settings_parts.cpp builds (152), which leaves one gap
  // between the switch and the row's right edge. Change the two together.
  return settings::parts::Switch(row, {1, 0.5f}, {-(s.gap + 76), 0}, s);
}

// A link button on the card, its centre `y` below the card's top edge.
CalMorren::Sembrolith::UI::Components::Button& CardButton(const std::string& name, const std::string& label,
                                                          Vector2 size, float x, float y, engine::RectTransform& card,
                                                          const widgets::LobbyStyle& s) {
  return settings::parts::PlacedButton(name, card, {size, s.secondary, s.secondaryEdge, label, s.smallSize + 4},
                                       {0.5f, 1}, {x, -y}, s);
}

// A small grey line of the footer that takes taps.
engine::TextLabel& FooterLine(const std::string& name, float y, engine::RectTransform& card,
                              const widgets::LobbyStyle& s) {
  // `y` is the height of the line's centre above the card's bottom edge. The returned label is a
  // child of this rectangle, so the builder goes back through parent() to add whatever handles the
  // taps.
  engine::RectTransform& rect = lobby::Placed(name, card, {0.5f, 0}, {kCard.x - 2 * s.margin, kFooterLine}, {0, y});
  rect.gameObject().AddComponent<engine::Image>().set_color(Color::Clear());
  return lobby::Text(lobby::Stretched("Text", rect), "", s.smallSize, settings::parts::kMutedText, false);
}

// Gives null when the popup frame can't be made; at that point no object has been created yet, so
// there is nothing to destroy.
engine::GameObject* BuildSettingsMetaScreen(engine::Transform* parent) {
  auto popup = settings::parts::MakePopup("SettingsMetaScreen", parent, kCard, "Settings");
  if (!popup) return nullptr;
  const widgets::LobbyStyle& s = popup->style;
  engine::GameObject* root = &popup->root;
  engine::RectTransform& card = popup->card;
  const Vector2 debugSize{168, 96};
  // Positions refer to a button's centre, so half the size is added to keep the button's edges one
  // gap from the card's top left corner.
  auto& debug = settings::parts::PlacedButton("Debug", card, {debugSize, s.disabled, s.disabled, "Debug", s.smallSize},
                                              {0, 1}, {s.gap + debugSize.x / 2, -(s.gap + debugSize.y / 2)}, s);

  // The order here is what ties each switch to its field below: 0 is sound, 1 music, 2 haptics.
  const std::array<settings::BaseSettingsScreen::Toggle*, 3> toggles{
      &SwitchRow("Sound", 0, card, s), &SwitchRow("Music", 1, card, s), &SwitchRow("Haptics", 2, card, s)};
  // Three rows have two gaps between them, so they end at 200 + 384 + 2 * gap = 584 + 2 * gap; one
  // margin more separates them from the buttons. A fourth row needs both factors raised and a
  // taller card.
  const float linksTop = kRowsTop + 3 * kRowHeight + 2 * s.gap + s.margin;
  auto& help = CardButton("HelpCenter", "Help centre", kWideButton, 0, linksTop + kWideButton.y / 2, card, s);
  const float pairY = linksTop + kWideButton.y + s.gap + kLinkButton.y / 2;
  // Half a button plus half a gap to either side of the middle leaves exactly one gap between the
  // two buttons.
  const float pairX = (kLinkButton.x + s.gap) / 2;
  auto& terms = CardButton("TermsAndConditions", "Terms of service", kLinkButton, -pairX, pairY, card, s);
  auto& privacy = CardButton("PrivacyPolicy", "Privacy policy", kLinkButton, pairX, pairY, card, s);

  engine::TextLabel& idfv = FooterLine("Idfv", s.margin + kFooterLine / 2, card, s);
  // The id line spans margin to margin + 48 above the card's bottom. This one is centred at margin
  // + 80 and spans margin + 56 to margin + 104, which leaves 8 units between them.
  engine::TextLabel& version = FooterLine("Version", s.margin + kFooterLine * 1.5f + 8, card, s);

  auto& screen = root->AddComponent<SettingsMetaScreen>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.CheatsButton = &debug;
  screen.soundToggle = toggles[0];
  screen.musicToggle = toggles[1];
  screen.hapticsToggle = toggles[2];
  screen.closeButton = &popup->close;
  screen.backgroundCloseButton = &popup->backdrop;
  screen.helpCenterButton = &help;
  screen.termsAndConditionsButton = &terms;
  screen.privacyPolicyButton = &privacy;
  // The button goes on the label's parent, the full-width rectangle with the clear image, so the
  // whole line takes the tap and not just its text.
  screen.idfvButton = &idfv.transform().parent()->gameObject().AddComponent<engine::Button>();
  auto& opener = version.transform().parent()->gameObject().AddComponent<settings::MultiTapDetector>();
  opener.requiredTaps = kDebugOpenerTaps;
  opener.maxPause = kDebugOpenerMaxPause;
  screen.debugWindowOpener = &opener;
  screen.version = &version;
  screen.idfv = &idfv;
  for (CalMorren::Sembrolith::UI::Components::VisualComponent* control :
       std::initializer_list<CalMorren::Sembrolith::UI::Components::VisualComponent*>{&popup->backdrop, &popup->close,
                                                                                      &debug, &help, &terms, &privacy})
    lobby::Adopt(screen, *control);
  for (auto* toggle : toggles) lobby::Adopt(screen, *toggle);
  lobby::FadingScreen(*root, screen, s, 0.8f);
  return root;
}

}  // namespace

// The copied pointers still lead to the source's controls until RemapReferences runs. The events
// and `links_` are left out on purpose of the list: a copy starts with no listeners and no
// subscriptions, and needs its own Initialize.
SettingsMetaScreen::SettingsMetaScreen(const SettingsMetaScreen& other)
    : ComponentBase(other),
      closeButton(other.closeButton),
      backgroundCloseButton(other.backgroundCloseButton),
      helpCenterButton(other.helpCenterButton),
      privacyPolicyButton(other.privacyPolicyButton),
      termsAndConditionsButton(other.termsAndConditionsButton),
      idfvButton(other.idfvButton),
      debugWindowOpener(other.debugWindowOpener),
      version(other.version),
      idfv(other.idfv) {}

// Each control pointer needs a line both here and in the copy constructor. One left out here would
// keep a clone tied to the source's control.
void SettingsMetaScreen::RemapReferences(const engine::CloneMap& map) {
  BaseSettingsScreen::RemapReferences(map);
  closeButton = map(closeButton);
  backgroundCloseButton = map(backgroundCloseButton);
  helpCenterButton = map(helpCenterButton);
  privacyPolicyButton = map(privacyPolicyButton);
  termsAndConditionsButton = map(termsAndConditionsButton);
  idfvButton = map(idfvButton);
  debugWindowOpener = map(debugWindowOpener);
  version = map(version);
  idfv = map(idfv);
}

// Clearing `links_` first drops the subscriptions of an earlier call; without it a second call
// would make one tap raise its event twice.
void SettingsMetaScreen::Initialize() {
  BaseSettingsScreen::Initialize();
  links_.clear();
  // The handler keeps a reference to an event of this same screen. That holds because `links_` is
  // declared after the events and so is destroyed before them. A control that was not set is
  // skipped.
  const auto relay = [this](Button* button, engine::Event<>& event) {
    if (button != nullptr) links_.push_back(button->Clicked().Subscribe([&event](IClickable&) { event.Raise(); }));
  };
  relay(closeButton, CloseClicked);
  // The backdrop and the close button raise the same event, so listeners can't tell which one was
  // tapped.
  relay(backgroundCloseButton, CloseClicked);
  relay(helpCenterButton, HelpCenterClicked);
  relay(privacyPolicyButton, PrivacyPolicyClicked);
  relay(termsAndConditionsButton, TermsAndConditionsClicked);
  if (idfvButton != nullptr) links_.push_back(idfvButton->onClick().Subscribe([this] { OnIDFVButtonPressed(); }));
  if (debugWindowOpener != nullptr)
    links_.push_back(debugWindowOpener->Completed.Subscribe([this] { OpenDebugMenu(); }));
}

void SettingsMetaScreen::SetVersion(const std::string& text) {
  if (version != nullptr) version->set_text(text);
}

void SettingsMetaScreen::SetIdfv(const std::string& text) {
  if (idfv != nullptr) idfv->set_text(text);
}

// Copies what the label shows, so SetIdfv decides the copied id too. Without a label only the
// prefix is copied.
void SettingsMetaScreen::OnIDFVButtonPressed() {
  engine::PlayerLoop::Current().Service<engine::Clipboard>().set_text("IDFV: " + (idfv != nullptr ? idfv->text() : ""));
}

// The asset source in settings_registration.cpp looks the screen up by this same constant.
void RegisterSettingsMetaScreenPrefab() {
  engine::PrefabRegistry::Register(std::string(kSettingsMetaScreenPrefab), BuildSettingsMetaScreen, {"Meta"});
}

}  // namespace meta
