/*
 * Builds the profile editor's object tree in code and runs the screen that sits on it.
 * BuildProfileSettingsScreen makes the tabs, portraits, name field, pill template and save button,
 * then hands their pointers to a ProfileSettingsScreen. At run time Initialize relays the buttons,
 * SetTabs wires the tabs and selects the first one, and SetPortraits loads the sprites and copies
 * the template once per portrait. Player input leaves as events, while the screen itself updates
 * only what it shows. Tabs, their configs and the indicator's slides are matched by index, so
 * their orders must agree.
 */
#include "meta/settings/profile_settings_screen.h"

#include <array>
#include <initializer_list>

#include "engine/assets/prefab.h"
#include "engine/ui/canvas.h"
#include "meta/lobby/portrait_sprites.h"
#include "meta/settings/settings_parts.h"
#include "meta/widgets/lobby_parts.h"
#include "ui/sembrolith/visual_object.h"

namespace meta {
namespace {

using namespace CalMorren::Sembrolith;
using engine::Color;
using engine::Vector2;
namespace lobby = widgets::parts;

constexpr Vector2 kCard{936, 1400};
constexpr Vector2 kTab{272, 96};
// From the card's top edge down to the centre of the tab row; kPillsTop is measured to the top
// edge of the pill area instead.
constexpr float kTabsY = 224;
constexpr float kPreview = 240;
constexpr float kCurrent = 150;
constexpr float kPill = 168;
// Used twice: the builder sizes the pill area with it and SetPortraits wraps the rows by it.
constexpr int kPillsPerRow = 4;
constexpr float kPillsTop = 776;
constexpr Vector2 kNameField{840, 112};

// A tab: its label, white while selected (over the sliding indicator),
// grey otherwise.
UI::Components::Toggle& Tab(const std::string& id, int index, engine::RectTransform& row,
                            const widgets::LobbyStyle& s) {
  // Index 1 is the centre, so three tabs 272 wide with 8 between them sit at -280, 0 and 280.
  engine::RectTransform& rect =
      lobby::Placed(id + "Tab", row, {0.5f, 0.5f}, kTab, {static_cast<float>(index - 1) * (kTab.x + 8), 0});
  lobby::Text(lobby::Stretched("Label", rect), id, s.bodySize, s.surfaceText);
  // The paths name the child "Label" made above, so a rename there has to be repeated here. Alpha
  // is not part of the state.
  const auto tint = [](const char* state, Color c) {
    return lobby::Hold(state, {{"Label:color.r", c.r}, {"Label:color.g", c.g}, {"Label:color.b", c.b}});
  };
  std::vector<Group> groups;
  groups.emplace_back(false, std::vector<State>{tint("off", s.disabled), tint("on", s.onDarkText)});
  rect.gameObject().AddComponent<VisualObject>(std::move(groups));
  auto& toggle = rect.gameObject().AddComponent<UI::Components::Toggle>();
  // The targets must be spelled like the two states above.
  toggle.on = lobby::Towards("on", s.pressSeconds * 2, EaseType::EaseOutQuad);
  toggle.off = lobby::Towards("off", s.pressSeconds * 2, EaseType::EaseOutQuad);
  // Invisible, but it gives the tab a graphic over its whole rect and not just over the label.
  rect.gameObject().AddComponent<engine::Image>().set_color(Color::Clear());
  return toggle;
}

// A portrait on a disc with a caption under it.
engine::Image& Portrait(const std::string& name, const std::string& caption, float side, float x,
                        engine::RectTransform& card, const widgets::LobbyStyle& s) {
  // Uses the preview's size for both portraits, so the smaller saved one is centred on the same
  // line: 224 + 48 + 120 = 392 plus the margin below the card's top.
  const float centreY = -(kTabsY + kTab.y / 2 + s.margin + kPreview / 2);
  engine::RectTransform& rect = lobby::Placed(name, card, {0.5f, 1}, {side, side}, {x, centreY});
  lobby::Paint(rect, lobby::Disc(side + 12, settings::parts::Faint(s, 0.08f)));
  // Has no sprite until SetPortraits sets one; the inset of 6 leaves the disc visible around it.
  engine::Image& image = lobby::Paint(lobby::Stretched("Image", rect, {0, 0}, {1, 1}, {6, 6}, {-6, -6}), nullptr);
  lobby::Text(lobby::Placed("Caption", rect, {0.5f, 0}, {320, 44}, {0, -34}), caption, s.smallSize,
              settings::parts::kMutedText, false);
  return image;
}

// Makes the pill that SetPortraits copies. Its pointers refer to parts below the pill's own
// object, so RemapReferences can move them to the parts of each copy.
PortraitSelectionPill& PillTemplate(engine::RectTransform& parent, const widgets::LobbyStyle& s) {
  auto& button = lobby::MakeButton("Pill", parent, {{kPill, kPill}, Color::White(), Color::White(), {}, 0}, s);
  engine::RectTransform& face = lobby::FaceOf(button);
  // The face's own image is made transparent, so only the mark and the portrait show.
  face.gameObject().GetComponent<engine::Image>()->set_color(Color::Clear());
  engine::RectTransform& mark = lobby::Stretched("Selection", face);
  lobby::Paint(mark, lobby::Disc(kPill, Color::Clear(), 10, s.primary));
  engine::Image& image = lobby::Paint(lobby::Stretched("Image", face, {0, 0}, {1, 1}, {16, 16}, {-16, -16}), nullptr);
  auto& pill = button.gameObject().AddComponent<PortraitSelectionPill>();
  pill.button = &button;
  pill.image = &image;
  pill.selectionObject = &mark.gameObject();
  // The button is listed with the pill, and SetPortraits lists only the pill with the screen; the
  // button is thus reached through its pill.
  pill.initialisables.emplace_back(&button);
  pill.tickables.emplace_back(&button);
  pill.interactives.emplace_back(&button);
  // The template must not appear as a portrait itself; SetPortraits switches each copy on.
  button.gameObject().SetActive(false);
  return pill;
}

// Prefab builder: returns the new root, or null when the popup frame could not be made.
engine::GameObject* BuildProfileSettingsScreen(engine::Transform* parent) {
  auto popup = settings::parts::MakePopup("ProfileSettingsScreen", parent, kCard, "Profile");
  if (!popup) return nullptr;
  const widgets::LobbyStyle& s = popup->style;
  engine::GameObject* root = &popup->root;
  engine::RectTransform& card = popup->card;

  // The tabs over a soft track; the indicator slides under the selected one.
  const Vector2 track{kCard.x - 2 * s.margin, kTab.y + 16};
  engine::RectTransform& row = lobby::Placed("Tabs", card, {0.5f, 1}, track, {0, -kTabsY});
  lobby::Paint(row, lobby::Rounded(track, track.y / 2, Color::White()), settings::parts::Faint(s));
  // Starts at -280, under the first tab, which is also the default one. It joins the row before
  // the tabs because their labels have to show over it.
  engine::RectTransform& indicator = lobby::Placed("Indicator", row, {0.5f, 0.5f}, kTab, {-(kTab.x + 8), 0});
  lobby::Paint(indicator, lobby::Rounded(kTab, kTab.y / 2, Color::White()), s.secondary);
  std::vector<UI::Components::Toggle*> tabs;
  // The position in this list decides a tab's place in the row, its entry in the tab configs and
  // which of the left, middle and right slides it plays.
  const std::array<const char*, 3> ids{ProfileScreenTabs::Avatar, ProfileScreenTabs::Frame, ProfileScreenTabs::Effect};
  for (int i = 0; i < 3; ++i) tabs.push_back(&Tab(ids[i], i, row, s));

  // This one keeps the saved portrait; only the larger one beside it follows the player's choice.
  engine::Image& current = Portrait("CurrentPortrait", "Saved", kCurrent, -220, card, s);
  engine::Image& preview = Portrait("PreviewPortrait", "New", kPreview, 90, card, s);

  // Adds up to 224 + 48 + 240 + 80 + 56 = 648 plus the margin. The 80 makes room for the caption,
  // which reaches 56 below the portrait.
  const float nameY = kTabsY + kTab.y / 2 + s.margin + kPreview + 80 + kNameField.y / 2;
  engine::RectTransform& field = lobby::Placed("Name", card, {0.5f, 1}, kNameField, {0, -nameY});
  lobby::Paint(field, lobby::Rounded(kNameField, s.cornerRadius, Color::White()), settings::parts::Faint(s));
  auto& input = field.gameObject().AddComponent<engine::InputField>();
  input.set_contentType(engine::InputField::ContentType::Name);
  // The input is not given this label; the screen copies the input's display text into it after
  // each edit.
  engine::TextLabel& nameText = lobby::Text(
      lobby::Stretched("Text", field, {0, 0}, {1, 1}, {s.margin, 0}, {-s.margin, 0}), "", s.bodySize, s.surfaceText);
  nameText.set_alignment(engine::TextAnchor::MiddleLeft);

  // Four pills and the three gaps between them.
  const float pillsWidth = kPillsPerRow * kPill + (kPillsPerRow - 1) * s.gap;
  // Two rows high. Placed by its centre, one pill and half a gap below kPillsTop: with a gap of 24
  // the area is 360 high, centred at 956, and runs from 776 to 1136.
  engine::RectTransform& pills = lobby::Placed("Portraits", card, {0.5f, 1}, {pillsWidth, 2 * kPill + s.gap},
                                               {0, -(kPillsTop + kPill + s.gap / 2)});
  PortraitSelectionPill& pillTemplate = PillTemplate(pills, s);

  auto& save = lobby::MakeButton("Save", card, {{560, 144}, s.primary, s.primaryEdge, "Save", s.buttonTextSize}, s);
  auto& saveRect = static_cast<engine::RectTransform&>(save.gameObject().transform());
  saveRect.set_anchorMin({0.5f, 0});
  saveRect.set_anchorMax({0.5f, 0});
  // 72 is half the button's height of 144, so its lower edge ends one margin above the card's
  // bottom.
  saveRect.set_anchoredPosition({0, s.margin + 72});

  // Added last, as it takes pointers to the parts built above.
  auto& screen = root->AddComponent<ProfileSettingsScreen>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.safeAreaAnchor = &popup->safeArea;
  screen.safeAreaUseOffset = true;
  screen.portraitSelectionPillsBackground = &pills;
  screen.previewPortraitImage = &preview;
  screen.currentPortraitImage = &current;
  screen.portraitSelectionPillPrefab = &pillTemplate;
  screen.closeButton = &popup->close;
  screen.backgroundCloseButton = &popup->backdrop;
  screen.saveButton = &save;
  screen.nameInput = &input;
  screen.nameText = &nameText;
  screen.tabs = tabs;
  // The pill template is left out: its copies are added to the screen's lists in SetPortraits.
  for (UI::Components::VisualComponent* control :
       std::initializer_list<UI::Components::VisualComponent*>{&popup->backdrop, &popup->close, &save})
    lobby::Adopt(screen, *control);
  for (auto* tab : tabs) lobby::Adopt(screen, *tab);
  // Must equal the tab spacing in Tab and the indicator's start offset, or the indicator stops
  // beside its tab.
  const float step = kTab.x + 8;
  // The path is made of object names from the root down, so renaming the tab row or the indicator
  // breaks the slide.
  const auto slideTo = [](const char* id, float x) {
    return lobby::Hold(id, {{"SafeArea/Card/Tabs/Indicator:anchoredPosition.x", x}});
  };
  std::vector<Group> slide;
  slide.emplace_back(false, std::vector<State>{slideTo("left", -step), slideTo("middle", 0), slideTo("right", step)});
  // The slide states go to the screen's visual object, on which OnTabToggled plays the three
  // sequences.
  lobby::FadingScreen(*root, screen, s, 0.8f, std::move(slide));
  screen.leftSelected = lobby::Towards("left", s.openSeconds, EaseType::EaseOutBack);
  screen.middleSelected = lobby::Towards("middle", s.openSeconds, EaseType::EaseOutBack);
  screen.rightSelected = lobby::Towards("right", s.openSeconds, EaseType::EaseOutBack);
  return root;
}

}  // namespace

ProfileScreenTabConfigs DefaultProfileScreenTabConfigs() {
  ProfileScreenTabConfigs configs;
  configs.SelectedByDefaultTabId = ProfileScreenTabs::Avatar;
  // Same order as the tabs in the builder, since SetTabs pairs the two by index.
  for (const char* id : {ProfileScreenTabs::Avatar, ProfileScreenTabs::Frame, ProfileScreenTabs::Effect})
    configs.Configs.push_back({id, id, false, nullptr});
  return configs;
}

// Takes over the wiring and the sequences only. Spawned pills, loaded sprites, tab configs,
// subscriptions and event listeners start empty, so a copy has to be set up by its own Initialize,
// SetTabs and SetPortraits.
ProfileSettingsScreen::ProfileSettingsScreen(const ProfileSettingsScreen& other)
    : ComponentBase(other),
      portraitSelectionPillsBackground(other.portraitSelectionPillsBackground),
      previewPortraitImage(other.previewPortraitImage),
      currentPortraitImage(other.currentPortraitImage),
      portraitSelectionPillPrefab(other.portraitSelectionPillPrefab),
      closeButton(other.closeButton),
      backgroundCloseButton(other.backgroundCloseButton),
      saveButton(other.saveButton),
      leftSelected(other.leftSelected),
      middleSelected(other.middleSelected),
      rightSelected(other.rightSelected),
      canvas(other.canvas),
      nameInput(other.nameInput),
      nameText(other.nameText),
      tabs(other.tabs) {}

void ProfileSettingsScreen::RemapReferences(const engine::CloneMap& map) {
  ScreenWithSafeArea::RemapReferences(map);
  portraitSelectionPillsBackground = map(portraitSelectionPillsBackground);
  previewPortraitImage = map(previewPortraitImage);
  currentPortraitImage = map(currentPortraitImage);
  portraitSelectionPillPrefab = map(portraitSelectionPillPrefab);
  closeButton = map(closeButton);
  backgroundCloseButton = map(backgroundCloseButton);
  saveButton = map(saveButton);
  canvas = map(canvas);
  nameInput = map(nameInput);
  nameText = map(nameText);
  // Replaced in place, so each tab keeps the index that its config and slide rely on.
  for (Toggle*& tab : tabs) tab = map(tab);
}

void ProfileSettingsScreen::Initialize() {
  ScreenWithSafeArea::Initialize();
  // Without this a second Initialize would raise each event twice per click.
  buttons_.clear();
  // The event is captured by reference. That holds because the events passed in are members of
  // this screen and the subscriptions are dropped in OnDestroy.
  const auto relay = [this](Button* button, engine::Event<>& event) {
    if (button != nullptr)
      buttons_.push_back(button->Clicked().Subscribe([&event](UI::IClickable&) { event.Raise(); }));
  };
  relay(closeButton, CloseClicked);
  // The backdrop and the close button raise the same event, so listeners cannot tell them apart.
  relay(backgroundCloseButton, CloseClicked);
  relay(saveButton, SaveClicked);
}

// The handlers capture this screen, so they must go before it does.
void ProfileSettingsScreen::OnDestroy() {
  buttons_.clear();
  nameEdited_.Reset();
  pillHandlers_.clear();
  tabHandlers_.clear();
}

void ProfileSettingsScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void ProfileSettingsScreen::SetTabs(const ProfileScreenTabConfigs& tabConfigs, const std::string& selectedAtStart) {
  // Kept as a copy, because the handlers look up their entry by index long after this call.
  tabConfigs_ = tabConfigs;
  tabHandlers_.clear();
  // Surplus tabs or configs are ignored: three tabs with two configs give two handlers.
  const std::size_t count = std::min(tabs.size(), tabConfigs_.Configs.size());
  for (std::size_t i = 0; i < count; ++i)
    tabHandlers_.push_back(tabs[i]->ValueChanged.Subscribe([this, i](bool on) { OnTabSwitched(i, on); }));
  // Runs after the handlers are bound, so that switching the start tab on goes through
  // OnTabSwitched like a tap. An id found in no config switches nothing on.
  for (std::size_t i = 0; i < count; ++i)
    if (tabConfigs_.Configs[i].TabId == selectedAtStart) tabs[i]->SetIsOn(true, false, true, true);
}

// Makes the tabs exclusive. Going from Avatar to Frame calls this with index 1: Frame is locked,
// while tabs 0 and 2 are switched off and unlocked.
void ProfileSettingsScreen::OnTabSwitched(std::size_t index, bool on) {
  if (!on) return;
  OnTabToggled(tabConfigs_.Configs[index], index);
  // The selected tab cannot be tapped off.
  tabs[index]->SetInteractive(false, false);
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (i == index) continue;
    // Silent, so switching the others off does not call back into this method.
    tabs[i]->SetIsOnWithoutNotify(false, false, true);
    tabs[i]->SetInteractive(true, false);
  }
}

void ProfileSettingsScreen::OnTabToggled(const ToggleWithComingSoonConfig& config, std::size_t index) {
  TabSelected.Raise(config.TabId);
  Sequence* sequences[] = {&leftSelected, &middleSelected, &rightSelected};
  // There are three slides; a tab with a higher index still raises TabSelected but moves no
  // indicator.
  if (index >= std::size(sequences)) return;
  // SetTabs can get here before the visual object is initialised; the slide is then skipped and
  // the indicator stays where it is.
  if (CalMorren::Sembrolith::VisualObject* visual = VisualObject(); visual != nullptr && visual->IsInitialized())
    sequences[index]->Play(visual, false, true, true);
}

// Gives null for an id that was not among the loaded portraits.
std::shared_ptr<engine::Sprite> ProfileSettingsScreen::SpriteOf(const std::string& portraitId) const {
  const auto found = portraitSprites_.find(portraitId);
  return found != portraitSprites_.end() ? found->second : nullptr;
}

void ProfileSettingsScreen::SetPortraits(const std::string& initialPortraitId, const std::string& initialName,
                                         const std::vector<app::PortraitSpriteConfig>& portraits) {
  // Loaded before anything else, because SpriteOf reads this map just below. For a repeated id the
  // first sprite stays.
  for (const app::PortraitSpriteConfig& config : portraits)
    portraitSprites_.emplace(config.id, LoadPortrait(config.portrait));
  for (engine::Image* image : {previewPortraitImage, currentPortraitImage})
    if (image != nullptr) image->set_sprite(SpriteOf(initialPortraitId));
  if (nameInput != nullptr) {
    // Set before subscribing, so the initial name is not reported through NameChanged.
    nameInput->set_text(initialName);
    if (nameText != nullptr) nameText->set_text(nameInput->displayText());
    nameEdited_ = nameInput->onValueChanged().Subscribe([this](const std::string& text) { OnNameEdited(text); });
  }
  // Without a template or an area there are no pills, but the name and both portraits are already
  // shown.
  if (portraitSelectionPillPrefab == nullptr || portraitSelectionPillsBackground == nullptr) return;
  // Pill width plus 24 between pills: 168 + 24 = 192.
  const float step = static_cast<engine::RectTransform&>(portraitSelectionPillPrefab->transform()).sizeDelta().x + 24;
  for (const app::PortraitSpriteConfig& config : portraits) {
    // Taken from the pills spawned so far, so it is the next free cell.
    const auto index = static_cast<int>(spawnedPortraits_.size());
    PortraitSelectionPill* pill =
        engine::GameObject::Instantiate(*portraitSelectionPillPrefab, portraitSelectionPillsBackground);
    pill->gameObject().SetActive(true);
    auto& rect = static_cast<engine::RectTransform&>(pill->transform());
    rect.set_anchorMin({0, 1});
    rect.set_anchorMax({0, 1});
    // Cell centres from the area's top left corner. Index 0 gives 96 - 12 = 84, half a pill; index
    // 5 is column 1, row 1, at 192 + 84 = 276 across and 276 down.
    rect.set_anchoredPosition({step * static_cast<float>(index % kPillsPerRow) + step / 2 - 12,
                               -(step * static_cast<float>(index / kPillsPerRow) + step / 2 - 12)});
    pill->Initialize(config, config.id == initialPortraitId);
    pillHandlers_.push_back(
        pill->PortraitSelected.Subscribe([this](const std::string& id) { OnPortraitSelected(id); }));
    // The pill was initialised by hand just above, so it joins only the lists for ticking and
    // interactivity.
    tickables.emplace_back(pill);
    interactives.emplace_back(pill);
    spawnedPortraits_.push_back(pill);
  }
}

void ProfileSettingsScreen::SetProfilePortrait(const std::string& portraitId) {
  if (previewPortraitImage != nullptr) previewPortraitImage->set_sprite(SpriteOf(portraitId));
}

void ProfileSettingsScreen::OnNameEdited(const std::string& text) {
  // The label shows the input's display text while the event carries the edited text. nameInput
  // must be set whenever nameText is; SetPortraits subscribes this method only when there is an
  // input.
  if (nameText != nullptr) nameText->set_text(nameInput->displayText());
  NameChanged.Raise(text);
}

void ProfileSettingsScreen::OnPortraitSelected(const std::string& portraitId) {
  PortraitSelected.Raise(portraitId);
  // Goes over all pills, so the old mark is cleared without remembering which pill had it.
  for (PortraitSelectionPill* pill : spawnedPortraits_) pill->SetSelection(pill->PortraitId() == portraitId);
}

// Has to run before the screen is requested by its key.
void RegisterProfileSettingsScreenPrefab() {
  engine::PrefabRegistry::Register(std::string(kProfileSettingsScreenPrefab), BuildProfileSettingsScreen, {"Meta"});
}

}  // namespace meta
