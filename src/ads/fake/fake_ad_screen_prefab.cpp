/*
 * Builds the fake ad's test screen in code and registers the builder as a prefab. The builder
 * makes a root with its own canvas, hangs the visible parts under it and adds one FakeAdScreen
 * component, which receives the ad's click and both kinds of close from the buttons. Its last step
 * hands that component the labels and the button that differ from ad to ad.
 */
#include "ads/fake/fake_ad_screen_prefab.h"

#include <string>

#include "ads/fake/fake_ad_provider.h"
#include "ads/fake/fake_ad_screen.h"
#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/standin_ui/stand_in_widgets.h"
#include "ui/helpers/prefab_building.h"

namespace ads {
namespace {

namespace look = platform::standin_ui;
using engine::Color;

// Above the ad blocker (999), like a network's full-screen ad.
constexpr int kScreenOrder = 1000;
// Sizes both the button's rectangle and its circle sprite, so the circle is not stretched.
constexpr float kCloseSize = 112;

// The corners are fractions of the parent with y growing upwards: {0, 0} to {1, 1} fills it, and
// the badge's 0.925 to 0.965 lies near the top.
engine::GameObject* Child(engine::Transform& parent, const char* name, engine::Vector2 min, engine::Vector2 max) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  look::Place(object, min, max);
  return object;
}

engine::GameObject* BuildFakeAdScreen(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("CalmorrenAdsFakeScreen", parent);
  look::OverlayCanvas(root, kScreenOrder);
  Child(root->transform(), "Background", {0, 0}, {1, 1})
      ->AddComponent<engine::Image>()
      .set_sprite(ui::helpers::GradientSprite(Color::FromHex("#4C1D95"), Color::FromHex("#1E1B4B")));

  engine::GameObject* badge = Child(root->transform(), "TestAdBadge", {0.045f, 0.925f}, {0.26f, 0.965f});
  badge->AddComponent<engine::Image>().set_sprite(look::RoundedSprite({232, 76}, Color::FromHex("#FACC15")));
  look::Label(&badge->transform(), "Test ad", 36, look::StandInLook::Text(), engine::TextAnchor::MiddleCenter, {0, 0},
              {1, 1})
      .set_fontStyle(engine::FontStyle::Bold);

  // Added before the buttons because their click handlers capture this reference.
  auto& screen = root->AddComponent<FakeAdScreen>();
  // The ad itself: a tap on it is the ad's click.
  engine::GameObject* card = Child(root->transform(), "ClickArea", {0.09f, 0.3f}, {0.91f, 0.7f});
  // The sprite's size matches the card's anchors on a 1080 by 1920 layout: 0.82 of 1080 is 885.6,
  // drawn as 886, and 0.4 of 1920 is 768. Change the anchors and the size together, or the rounded
  // corners are stretched.
  card->AddComponent<engine::Image>().set_sprite(look::RoundedSprite({886, 768}, look::StandInLook::Surface()));
  card->AddComponent<engine::Button>().onClick().Listen([&screen] { screen.AdClicked(); });
  auto& type = look::Label(&card->transform(), "Fake", 60, look::StandInLook::Text(), engine::TextAnchor::MiddleCenter,
                           {0.06f, 0.56f}, {0.94f, 0.8f});
  type.set_fontStyle(engine::FontStyle::Bold);
  auto& placement = look::Label(&card->transform(), "Placement: ", 36, look::StandInLook::Text(),
                                engine::TextAnchor::MiddleCenter, {0.06f, 0.38f}, {0.94f, 0.52f});
  look::Label(&card->transform(), "Tap the ad to click it", 28, Color::FromHex("#6B7280"),
              engine::TextAnchor::MiddleCenter, {0.06f, 0.1f}, {0.94f, 0.24f});

  engine::GameObject* close = engine::GameObject::Create("Close", &root->transform());
  auto& closeRect = close->AddComponent<engine::RectTransform>();
  // Both anchors and the pivot are the top right corner, so the size stays fixed whatever the
  // screen's shape, and the offset of -48 moves the button inwards. It covers 48 to 160 units from
  // the top and right edges.
  closeRect.set_anchorMin({1, 1});
  closeRect.set_anchorMax({1, 1});
  closeRect.set_pivot({1, 1});
  closeRect.set_anchoredPosition({-48, -48});
  closeRect.set_sizeDelta({kCloseSize, kCloseSize});
  close->AddComponent<engine::Image>().set_sprite(look::CircleSprite(kCloseSize, look::StandInLook::Surface()));
  close->AddComponent<engine::Button>().onClick().Listen([&screen] { screen.Close(); });
  look::Label(&close->transform(), "\u2715", 48, look::StandInLook::Text(), engine::TextAnchor::MiddleCenter, {0, 0},
              {1, 1});

  engine::GameObject* noReward = look::PageButton(&root->transform(), "Close without reward", false, {0.15f, 0.17f},
                                                  {0.85f, 0.238f}, [&screen] { screen.CloseWithNoReward(); });

  // These wait until the labels and the button exist.
  screen.adTypeInfoText = &type;
  screen.placementInfoText = &placement;
  screen.closeWithNoRewardButton = noReward;
  return root;
}

}  // namespace

void RegisterFakeAdScreenPrefab() {
  engine::PrefabRegistry::Register(FakeAdProvider::kScreenTemplate, BuildFakeAdScreen, {"Ads"});
}

}  // namespace ads
