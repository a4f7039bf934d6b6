/*
 * Builds the lobby's main screen in code and turns its button clicks into screen events.
 * BuildMenuScreen lays out the object tree, then adds the MenuScreen component and hands it
 * pointers to the parts it drives. The builder is registered as a prefab; on a clone,
 * RemapReferences redirects those pointers to the clone's own parts. Initialize then connects the
 * buttons to the screen's events, and the setters fill in level, portrait and camera, skipping a
 * part that is absent.
 */
#include "meta/lobby/menu_screen.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/assets/prefab.h"
#include "engine/render/shape_painter.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "meta/widgets/lobby_parts.h"
#include "meta/widgets/widget_prefabs.h"
#include "ui/helpers/prefab_building.h"

namespace meta {
namespace {

using CalMorren::Sembrolith::UI::IClickable;
using engine::Color;
using engine::Vector2;
namespace parts = widgets::parts;

// Equal minimum and maximum anchors pin the button to one point of the parent, so its size stays
// fixed and `position` is an offset from that point.
CalMorren::Sembrolith::UI::Components::Button& RoundButton(const std::string& name, engine::Transform& parent,
                                                           float side, Vector2 anchor, Vector2 position,
                                                           const widgets::LobbyStyle& s) {
  auto& button = parts::MakeButton(name, parent, {{side, side}, s.secondary, s.secondaryEdge, {}, 0}, s);
  auto& rect = static_cast<engine::RectTransform&>(button.gameObject().transform());
  rect.set_anchorMin(anchor);
  rect.set_anchorMax(anchor);
  rect.set_anchoredPosition(position);
  return button;
}

// A cog: a ring with eight teeth and a hub.
void PaintCog(engine::RectTransform& face, float side, Color color) {
  // For a side of 112, `d` is about 62.7 and the teeth sit about 26.3 from the centre, one every
  // 45 degrees; tooth 1 lands near (18.6, 18.6).
  const float d = side * 0.56f;
  engine::RectTransform& cog = parts::Placed("Cog", face, {0.5f, 0.5f}, {d, d}, {0, 3});
  parts::Paint(cog, parts::Disc(d * 0.74f, Color::Clear(), d * 0.16f, color));
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * engine::kPi / 4;
    engine::RectTransform& tooth = parts::Placed("Tooth", cog, {0.5f, 0.5f}, {d * 0.2f, d * 0.2f},
                                                 {std::cos(a) * d * 0.42f, std::sin(a) * d * 0.42f});
    parts::Paint(tooth, parts::Disc(d * 0.2f, color));
  }
}

// A glass bottle holding three layers of liquid, with a neck and a light
// streak on its left, as the puzzle draws them.
std::shared_ptr<engine::Sprite> Bottle(Vector2 size, std::initializer_list<const char*> layers) {
  // Size and layer colours are all that varies in the drawing, so all of them go into the key;
  // with one left out, two different bottles would have equal keys.
  engine::PaintedSpriteKey key("lobby.bottle", static_cast<int>(size.x), static_cast<int>(size.y));
  key.With(size);
  for (const char* hex : layers) key.With(Color::FromHex(hex));
  return ui::helpers::PaintedSprite(key, [&](engine::Texture2D& t) {
    using namespace engine::shape_painter;
    // At 150 by 300 the neck is 75 wide and the body 240 high. The neck starts at 220, below the
    // body's top, so the two outlines overlap without a gap.
    const float neck = size.x * 0.5f;
    const float body = size.y * 0.8f;
    const Color glass{0.88f, 0.95f, 1.0f, 0.9f};
    RoundedRect(t, {(size.x - neck) / 2, body - 20, neck, size.y - body + 18}, 14, Color::Clear(), 6, glass);
    RoundedRect(t, {2, 2, size.x - 4, body}, size.x * 0.42f, Color{1, 1, 1, 0.08f}, 6, glass);
    const float inner = size.x - 24;
    // Dividing by one more than the number of layers leaves room for air at the top. With three
    // layers in a body of 240, each is 50 high: the first, 20 taller, fills 12 to 82, the next two
    // end at 132 and 182.
    const float layer = (body - 40) / static_cast<float>(layers.size() + 1);
    float y = 12;
    for (const char* hex : layers) {
      // `y == 12` picks out the first layer, which is taller and rounder to follow the bottle's
      // bottom. The exact comparison works because `y` starts at 12 and only grows.
      RoundedRect(t, {12, y, inner, layer + (y == 12 ? 20 : 0)}, y == 12 ? inner * 0.42f : 4, Color::FromHex(hex));
      y += layer + (y == 12 ? 20 : 0);
    }
    RoundedRect(t, {20, body * 0.35f, 10, body * 0.45f}, 5, Color{1, 1, 1, 0.45f});
  });
}

engine::GameObject* BuildMenuScreen(engine::Transform* parent) {
  const auto style = widgets::LobbyStyle::Load();
  // Checked before any object is created, so a failed style load leaves nothing half built under
  // the parent.
  if (!style) return nullptr;
  const widgets::LobbyStyle& s = *style;
  engine::GameObject* root = parts::ScreenRoot("MenuScreen", parent);
  parts::Paint(parts::Stretched("Background", root->transform()), parts::Gradient(s.lobbyBottom, s.lobbyTop));
  // A soft light behind the title.
  engine::RectTransform& glow = parts::Placed("Glow", root->transform(), {0.5f, 0.62f}, {900, 900});
  parts::Paint(glow, ui::helpers::PaintedSprite({"lobby.title-glow", 256, 256}, [](engine::Texture2D& t) {
                 engine::shape_painter::Glow(t, {128, 128}, 127, Color{0.55f, 0.45f, 1.0f, 0.35f});
               }));

  engine::RectTransform& safeArea = parts::Stretched("SafeArea", root->transform());
  // A strip 112 high hung from the top edge: with a margin of 40 it runs from 40 to 152 below it.
  engine::RectTransform& top =
      parts::Stretched("TopBar", safeArea, {0, 1}, {1, 1}, {s.margin, -(s.margin + 112)}, {-s.margin, -s.margin});
  // Created early because both widget builders need it, and moved to the front once the rest
  // exists.
  engine::RectTransform& flyLayer = parts::Stretched("FlyLayer", root->transform());

  auto& profile = RoundButton("Profile", top, 112, {0, 0.5f}, {56, 0}, s);
  engine::RectTransform& portrait =
      parts::Stretched("Portrait", parts::FaceOf(profile), {0, 0}, {1, 1}, {10, 16}, {-10, -4});
  auto& portraitImage = parts::Paint(portrait, nullptr);
  auto& settings = RoundButton("Settings", top, 112, {1, 0.5f}, {-56, 0}, s);
  PaintCog(parts::FaceOf(settings), 112, s.onDarkText);

  // Each pill's centre lies half a pill plus half the gap from the middle. With pills 300 wide and
  // a gap of 20, the pair spans 620 and the centres are at -160 and 160.
  const float pillsWidth = 2 * widgets::kWidgetPill.x + s.gap;
  engine::RectTransform& coinsSlot = parts::Placed("CoinsSlot", top, {0.5f, 0.5f}, widgets::kWidgetPill,
                                                   {-(pillsWidth - widgets::kWidgetPill.x) / 2, 0});
  engine::RectTransform& livesSlot = parts::Placed("LivesSlot", top, {0.5f, 0.5f}, widgets::kWidgetPill,
                                                   {(pillsWidth - widgets::kWidgetPill.x) / 2, 0});
  auto& coins = widgets::BuildCoinsWidget(coinsSlot, flyLayer, s);
  auto& lives = widgets::BuildLivesWidget(livesSlot, flyLayer, s);

  // Three bottles over the title: the game at a glance.
  const Vector2 bottle{150, 300};
  const std::initializer_list<const char*> fills[] = {
      {"#E53935", "#1E88E5", "#FDD835"}, {"#8E24AA", "#00897B", "#FB8C00"}, {"#EC407A", "#7CB342", "#3949AB"}};
  // `i - 1` puts the bottles left, centre and right; the middle one stands 24 higher.
  for (int i = 0; i < 3; ++i) {
    engine::RectTransform& slot =
        parts::Placed("Bottle", root->transform(), {0.5f, 0.79f}, bottle,
                      {static_cast<float>(i - 1) * (bottle.x + s.margin), i == 1 ? 24.0f : 0});
    parts::Paint(slot, Bottle(bottle, fills[i]));
  }
  engine::RectTransform& title = parts::Placed("Title", root->transform(), {0.5f, 0.62f}, {900, 200});
  parts::Text(title, "Glimo", s.titleSize * 2, s.onDarkText);
  engine::RectTransform& tagline = parts::Placed("Tagline", root->transform(), {0.5f, 0.62f}, {900, 60}, {0, -130});
  parts::Text(tagline, "Sort the colours", s.bodySize, Color{1, 1, 1, 0.75f}, false);

  engine::RectTransform& chestSlot =
      parts::Placed("ChestSlot", root->transform(), {0.5f, 0}, {900, 150}, {0, s.bottomBarHeight + 440});
  auto& chest = widgets::BuildLevelChestWidget(chestSlot, s);

  const Vector2 startSize{600, 176};
  auto& start = parts::MakeButton("Start", root->transform(), {startSize, s.primary, s.primaryEdge, {}, 0}, s);
  auto& startRect = static_cast<engine::RectTransform&>(start.gameObject().transform());
  startRect.set_anchorMin({0.5f, 0});
  startRect.set_anchorMax({0.5f, 0});
  startRect.set_anchoredPosition({0, s.bottomBarHeight + 220});
  engine::RectTransform& levelRect = parts::Stretched("Label", parts::FaceOf(start), {0, 0}, {1, 1}, {0, 6});
  auto& levelLabel = parts::Text(levelRect, "Level 1", s.headingSize, s.onDarkText);

  // Drawn last: over every widget.
  flyLayer.SetAsLastSibling();

  // A pointer to a part set here needs a line in RemapReferences too, or a clone would go on using
  // the prefab's part.
  auto& screen = root->AddComponent<MenuScreen>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.safeAreaAnchor = &top;
  screen.safeAreaUseOffset = true;
  screen.levelChestWidget = &chest;
  screen.startButton = &start;
  screen.levelLabel = &levelLabel;
  screen.settingsButton = &settings;
  screen.coinsWidget = &coins;
  screen.livesWidget = &lives;
  screen.userProfileButton = &profile;
  screen.userProfileImage = &portraitImage;
  for (auto* control : {&start, &settings, &profile, coins.purchaseCoinsButton, lives.refillButton})
    parts::Adopt(screen, *control);
  parts::FadingScreen(*root, screen, s);
  return root;
}

}  // namespace

void MenuScreen::Initialize() {
  ScreenWithSafeArea::Initialize();
  // Drops the earlier connections, so that a repeated call does not make one click raise its event
  // twice.
  subscriptions_.clear();
  const auto relay = [this](CalMorren::Sembrolith::UI::Components::Button* button, engine::Event<>& event) {
    if (button != nullptr)
      subscriptions_.push_back(button->Clicked().Subscribe([&event](IClickable&) { event.Raise(); }));
  };
  relay(startButton, ClickedStart);
  relay(settingsButton, ClickedSettings);
  relay(userProfileButton, ClickedUserProfile);
  if (coinsWidget != nullptr)
    subscriptions_.push_back(coinsWidget->ClickedPurchaseCoins.Subscribe([this] { ClickedShop.Raise(); }));
}

void MenuScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void MenuScreen::SetLevelNumber(int level) {
  if (levelLabel != nullptr) levelLabel->set_text("Level " + std::to_string(level));
}

void MenuScreen::SetUserProfileImage(std::shared_ptr<engine::Sprite> sprite) {
  if (userProfileImage == nullptr) return;
  // The colour is chosen before the sprite is moved from; in the reverse order the pointer would
  // test as null and every portrait would turn transparent.
  userProfileImage->set_color(sprite ? Color::White() : Color::Clear());
  userProfileImage->set_sprite(std::move(sprite));
}

void MenuScreen::RemapReferences(const engine::CloneMap& map) {
  ScreenWithSafeArea::RemapReferences(map);
  canvas = map(canvas);
  levelChestWidget = map(levelChestWidget);
  startButton = map(startButton);
  levelLabel = map(levelLabel);
  settingsButton = map(settingsButton);
  coinsWidget = map(coinsWidget);
  livesWidget = map(livesWidget);
  userProfileButton = map(userProfileButton);
  userProfileImage = map(userProfileImage);
}

void RegisterMenuScreenPrefab() {
  engine::PrefabRegistry::Register(std::string(kMenuScreenPrefab), BuildMenuScreen, {"Meta"});
}

}  // namespace meta
