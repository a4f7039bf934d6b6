/*
 * Builds the level's main screen and its backdrop in code and registers both builders as prefabs.
 * Each builder loads the style, creates a root canvas that sorts behind the board, fills it,
 * stores the references on the screen component and leaves the opening and closing animation to
 * FinishScreen. When a screen is cloned, RemapReferences turns the copied pointers into the
 * clone's own objects. SetCamera then supplies the camera these canvases are drawn through.
 */
#include "level/screens/main_gameplay_screen.h"

#include <string>

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "level/screens/screen_parts.h"

namespace level::screens {
namespace {

using engine::Color;

// The orders tray's height on the reference canvas.
constexpr float kOrdersHeight = 220;
// Room above the board for a bottle tilted over the top row to pour.
constexpr float kPourHeadroom = 240;
// The backdrop lies behind the orders tray.
constexpr int kBackgroundOrder = -20;
// Sorts over the backdrop's -20 and still under anything at order 0 in the same sorting layer.
constexpr int kMainOrder = -10;

// Returns null before creating any object when the style can't be loaded, so a failure leaves
// nothing behind under the parent.
engine::GameObject* BuildMainScreen(engine::Transform* parent) {
  const auto style = GameplayScreensStyle::Load();
  if (!style) return nullptr;
  const GameplayScreensStyle& s = *style;
  engine::GameObject* root = parts::CreateScreenRootBehindBoard("MainGameplayScreen", parent, kMainOrder);
  engine::RectTransform& safeArea = parts::Child("SafeArea", root->transform());
  safeArea.set_layout(engine::AnchoredRect::Stretch());
  // Between the two bars.
  engine::RectTransform& column =
      parts::Anchored("Column", safeArea, {0, 0}, {1, 1}, {s.margin, s.bottomBarHeight + s.gap},
                      {-s.margin, -(s.topBarHeight + 2 * s.gap)});
  auto& layout = column.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout.set_spacing(s.gap);
  layout.set_childControlWidth(true);
  layout.set_childControlHeight(true);
  layout.set_childForceExpandWidth(true);
  // Spare height goes to children with a flexible height, here the level area alone, and the other
  // two rows keep their preferred heights. With a column of 1400 and a gap of 20, the area gets
  // 1400 - 220 - 240 - 40 = 900; with the orders hidden it gets 1400 - 240 - 20 = 1140.
  layout.set_childForceExpandHeight(false);

  engine::RectTransform& orders = parts::Child("Orders", column);
  orders.gameObject().AddComponent<engine::LayoutElement>().set_preferredHeight(kOrdersHeight);
  parts::Paint(orders, parts::RoundedSprite({984, kOrdersHeight}, s.cornerRadius, Color::White()),
               Color{1, 1, 1, 0.12f});
  // The inset leaves 220 - 32 = 188 units of height for the orders themselves.
  engine::RectTransform& ordersRect = parts::Anchored("OrdersRect", orders, {0, 0}, {1, 1}, {16, 16}, {-16, -16});

  parts::Child("PourHeadroom", column).gameObject().AddComponent<engine::LayoutElement>().set_preferredHeight(
      kPourHeadroom);
  engine::RectTransform& area = parts::Child("LevelArea", column);
  auto& areaLayout = area.gameObject().AddComponent<engine::LayoutElement>();
  areaLayout.set_flexibleHeight(1);

  auto& screen = root->AddComponent<MainGameplayScreen>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.safeAreaAnchor = &safeArea;
  screen.safeAreaUseOffset = true;
  screen.levelAreaViewRectTransform = &area;
  screen.levelOrdersViewRectTransform = &ordersRect;
  // This is the whole tray, not the inset rectangle, so switching it off removes its paint and its
  // row together.
  screen.levelOrdersView = &orders.gameObject();
  parts::FinishScreen(*root, screen, s);
  return root;
}

// The backdrop skips the safe area and stretches over the full root, so it also fills the screen's
// edges.
engine::GameObject* BuildBackgroundScreen(engine::Transform* parent) {
  const auto style = GameplayScreensStyle::Load();
  if (!style) return nullptr;
  engine::GameObject* root = parts::CreateScreenRootBehindBoard("BackgroundGameplayScreen", parent, kBackgroundOrder);
  engine::RectTransform& backdrop = parts::Child("Backdrop", root->transform());
  backdrop.set_layout(engine::AnchoredRect::Stretch());
  parts::Paint(backdrop, parts::GradientSprite(style->levelBottom, style->levelTop));
  auto& screen = root->AddComponent<BackgroundGameplayScreen>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  parts::FinishScreen(*root, screen, *style);
  return root;
}

}  // namespace

// The click events are left out on purpose of the list: a clone starts with fresh events and none
// of the source's subscribers.
MainGameplayScreen::MainGameplayScreen(const MainGameplayScreen& other)
    : ComponentBase(other),
      canvas(other.canvas),
      levelAreaViewRectTransform(other.levelAreaViewRectTransform),
      levelOrdersViewRectTransform(other.levelOrdersViewRectTransform),
      levelOrdersView(other.levelOrdersView) {}

// A copied pointer still refers to the source's objects until it is mapped here. A new reference
// field needs a line both here and in the copy constructor.
void MainGameplayScreen::RemapReferences(const engine::CloneMap& map) {
  ScreenWithSafeArea::RemapReferences(map);
  canvas = map(canvas);
  levelAreaViewRectTransform = map(levelAreaViewRectTransform);
  levelOrdersViewRectTransform = map(levelOrdersViewRectTransform);
  levelOrdersView = map(levelOrdersView);
}

void MainGameplayScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void BackgroundGameplayScreen::RemapReferences(const engine::CloneMap& map) {
  Screen::RemapReferences(map);
  canvas = map(canvas);
}

void BackgroundGameplayScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

// Has to run before either name is looked up in the registry.
void RegisterMainGameplayScreenPrefabs() {
  engine::PrefabRegistry::Register(std::string(kMainGameplayScreenPrefab), BuildMainScreen, {"Gameplay"});
  engine::PrefabRegistry::Register(std::string(kBackgroundGameplayScreenPrefab), BuildBackgroundScreen, {"Gameplay"});
}

}  // namespace level::screens
