/*
 * Builds the power-up bar in code and registers that builder as a prefab. The builder lays out a
 * row of slots, each with a highlight, a button and four badges, and stores pointers to these
 * parts in the slot's view and to the views in the screen. A cloned screen starts with the
 * source's pointers, and RemapReferences turns them into pointers to its own parts.
 */
#include "level/screens/bottom_bar_gameplay_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "level/screens/screen_parts.h"

namespace level::screens {
namespace {

using engine::Color;
using engine::Vector2;

// In the order of the power-up types.
constexpr std::array<std::string_view, kPowerUpButtonCount> kPowerUpCaptions{"Undo", "Shuffle", "+Flask"};

// A badge at the button's top right corner: a painted pill with a label.
engine::GameObject& Badge(const std::string& name, engine::Transform& parent, const GameplayScreensStyle& s, Color fill,
                          Color rim, const std::string& text, engine::TextLabel** label) {
  // All measures follow from the badge size: at 40 the pill is 60 by 40, has a corner radius of 20
  // and is shifted 14 left and 8 down from the corner.
  const float side = s.badgeSize;
  engine::RectTransform& rect = parts::Sized(name, parent, {1, 1}, {side * 1.5f, side}, {-side * 0.35f, -side * 0.2f});
  parts::Paint(rect, parts::RoundedSprite({side * 1.5f, side}, side / 2, fill, 4, rim));
  engine::RectTransform& labelRect = parts::Child("Label", rect);
  labelRect.set_layout(engine::AnchoredRect::Stretch());
  engine::TextLabel& text_ = parts::AddLabel(labelRect, text, s.smallSize, s.surfaceText);
  if (label != nullptr) *label = &text_;
  // Badges start hidden; the caller keeps the returned container so that it can be switched on
  // later.
  rect.gameObject().SetActive(false);
  return rect.gameObject();
}

// `index` picks the caption without a range check, so it must lie in 0 to kPowerUpButtonCount - 1.
PowerUpButtonView& BuildPowerUpButton(int index, engine::Transform& parent, const GameplayScreensStyle& s) {
  const float side = s.powerUpButtonSize;
  engine::RectTransform& slot = parts::Child("PowerUp" + std::to_string(index), parent);
  slot.set_sizeDelta({side, side});
  auto& canvas = slot.gameObject().AddComponent<engine::Canvas>();

  // The glow is 32 larger than the button, which leaves a rim of 16 on each side; its corner
  // radius grows by the same 16 so that the curves stay parallel.
  engine::RectTransform& glow = parts::Sized("Highlight", slot, {0.5f, 0.5f}, {side + 32, side + 32}, {0, 0});
  parts::Paint(glow, parts::RoundedSprite({side + 32, side + 32}, s.cornerRadius + 16, s.highlight));
  glow.gameObject().SetActive(false);

  auto& button = parts::BuildButton("Button", slot, {{side, side}, s.secondary, s.secondaryEdge, {}, 0}, s);
  // The caption goes under the button's first child, so this needs BuildButton to have given the
  // button at least one.
  engine::RectTransform& caption = parts::Child("Caption", *button.gameObject().transform().children().front());
  caption.set_layout(engine::AnchoredRect::Stretch());
  parts::AddLabel(caption, std::string(kPowerUpCaptions[index]), s.smallSize, s.onDarkText);

  auto& view = slot.gameObject().AddComponent<PowerUpButtonView>();
  view.button = &button;
  view.highlightContainer = &glow.gameObject();
  view.buttonCanvas = &canvas;
  view.amountContainer = &Badge("Amount", slot, s, Color::White(), s.secondaryEdge, "0", &view.amountLabel);
  view.freeContainer = &Badge("Free", slot, s, s.primary, s.primaryEdge, "Free", nullptr);
  view.lockIconContainer = &Badge("Lock", slot, s, s.disabled, s.surfaceText, "Lock", nullptr);
  view.moneyAmountContainer = &Badge("Price", slot, s, s.coin, s.coinRim, "0", &view.moneyAmountLabel);
  return view;
}

// Returns null, before creating any object, when the style can't be loaded.
engine::GameObject* BuildBottomBar(engine::Transform* parent) {
  const auto style = GameplayScreensStyle::Load();
  if (!style) return nullptr;
  const GameplayScreensStyle& s = *style;
  engine::GameObject* root = parts::CreateScreenRoot("BottomBarGameplayScreen", parent);
  // Anchored to both bottom corners, so the bar spans the parent's width and rises bottomBarHeight
  // from its lower edge.
  engine::RectTransform& bar =
      parts::Anchored("Bar", root->transform(), {0, 0}, {1, 0}, {0, 0}, {0, s.bottomBarHeight});
  parts::Paint(bar, parts::RoundedSprite({1080, s.bottomBarHeight}, s.cornerRadius, Color::White()), s.barColor);
  auto& row = bar.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  row.set_spacing(s.gap * 3);
  row.set_childAlignment(engine::TextAnchor::MiddleCenter);
  // Without forced expansion the slots keep their square size and sit together in the middle.
  row.set_childForceExpandWidth(false);
  row.set_childForceExpandHeight(false);

  auto& screen = root->AddComponent<BottomBarGameplayScreen>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  // The views are pushed in index order, which keeps a view's position equal to its power-up type.
  for (int i = 0; i < kPowerUpButtonCount; ++i) {
    PowerUpButtonView& view = BuildPowerUpButton(i, bar, s);
    screen.powerUpButtonViews.push_back(&view);
    parts::Adopt(screen, *view.button);
  }
  // The offset is the bar's own height downwards, just enough to carry it past the lower edge.
  parts::FinishScreen(*root, screen, s, "Bar", {0, -s.bottomBarHeight});
  return root;
}

}  // namespace

// A vector of derived pointers can't be returned as a vector of interface pointers, so the list is
// copied into views_. Each call refills that same vector, so a caller that holds the reference
// sees the refill, and iterators from an earlier call must not be used after it.
const std::vector<level::PowerUpButtonView*>& BottomBarGameplayScreen::PowerUpButtonViews() const {
  views_.assign(powerUpButtonViews.begin(), powerUpButtonViews.end());
  return views_;
}

// A new pointer field must be added both here and to the copy constructor, or a clone ends up with
// null or with the source's object.
void BottomBarGameplayScreen::RemapReferences(const engine::CloneMap& map) {
  Screen::RemapReferences(map);
  canvas = map(canvas);
  for (auto*& view : powerUpButtonViews) view = map(view);
}

void BottomBarGameplayScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void RegisterBottomBarGameplayScreenPrefab() {
  engine::PrefabRegistry::Register(std::string(kBottomBarGameplayScreenPrefab), BuildBottomBar, {"Gameplay"});
}

}  // namespace level::screens
