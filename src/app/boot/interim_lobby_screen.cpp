/*
 * Builds the lobby's object tree in code on Enter and destroys it on Exit or with the presenter.
 * The coins and level number are read once, while the screen is built; only the lives can change
 * on an open screen, through SetLives. A tap on the start button raises ClickedStart and does
 * nothing else here, so whoever listens to it starts the level.
 */
#include "app/boot/interim_lobby_screen.h"

#include <string>

#include "engine/render/shape_painter.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "ui/helpers/prefab_building.h"

namespace app::interim {
namespace {

using engine::Color;

// Labels take no raycasts, so a tap on the text of the start button is left to the button's own
// image. The label is returned for callers that change its text later.
engine::TextLabel& Label(engine::RectTransform& rect, const std::string& text, float size, Color color) {
  auto& label = rect.gameObject().AddComponent<engine::TextLabel>();
  label.set_text(text);
  label.set_fontSize(size);
  label.set_color(color);
  label.set_fontStyle(engine::FontStyle::Bold);
  label.set_alignment(engine::TextAnchor::MiddleCenter);
  label.set_raycastTarget(false);
  return label;
}

// Draws the whole shape in the edge colour, then the fill over all but the first 8 pixels of its
// height, which leaves a strip of edge showing. For the 640 by 176 start button the fill is 168
// high. The order matters: the edge drawn last would cover the fill.
void Painted(engine::RectTransform& rect, int width, int height, Color fill, Color edge, float radius) {
  rect.gameObject().AddComponent<engine::Image>().set_sprite(
      ui::helpers::PaintedSprite(width, height, [&](engine::Texture2D& t) {
        engine::shape_painter::RoundedRect(t, {0, 0, float(width), float(height)}, radius, edge);
        engine::shape_painter::RoundedRect(t, {0, 8, float(width), float(height - 8)}, radius, fill);
      }));
}

}  // namespace

LobbyScreenPresenter::LobbyScreenPresenter(std::shared_ptr<meta::IUserProgression> userProgression,
                                           std::shared_ptr<meta::IUserCoinsService> userCoinsService,
                                           std::shared_ptr<GameCamera> camera)
    : userProgression_(std::move(userProgression)),
      userCoinsService_(std::move(userCoinsService)),
      camera_(std::move(camera)) {}

// Covers a presenter released without Exit: the start button's listener holds a bare `this`, so
// the screen must not outlive it.
LobbyScreenPresenter::~LobbyScreenPresenter() {
  if (screen_) engine::Object::Destroy(screen_.get());
}

engine::Task<> LobbyScreenPresenter::Enter() {
  // A second Enter keeps the open screen instead of stacking another on it. The coins and level
  // number are therefore refreshed only by Exit followed by Enter.
  if (screen_) co_return;
  engine::GameObject* root = engine::GameObject::Create("LobbyScreen");
  screen_ = root;
  auto& rootRect = root->AddComponent<engine::RectTransform>();
  auto& canvas = root->AddComponent<engine::Canvas>();
  canvas.set_renderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas.set_worldCamera(camera_->Camera());
  auto& scaler = root->AddComponent<engine::CanvasScaler>();
  scaler.set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.set_referenceResolution({1080, 1920});

  auto& background = ui::helpers::SizedChild("Background", rootRect.transform(), {}, {});
  background.set_layout(engine::AnchoredRect::Stretch());
  background.gameObject().AddComponent<engine::Image>().set_sprite(
      ui::helpers::PaintedSprite(4, 256, [](engine::Texture2D& t) {
        engine::shape_painter::VerticalGradient(t, Color::FromHex("#4C1D95"), Color::FromHex("#1E1B4B"));
      }));
  Label(ui::helpers::SizedChild("Title", rootRect.transform(), {900, 160}, {0, 420}), "Glimo", 72,
        Color::FromHex("#FFFFFF"));

  // The coin and lives panels mirror each other around the middle: 360 wide and centred at -220
  // and 220, they span -400 to -40 and 40 to 400.
  auto& coins = ui::helpers::SizedChild("Coins", rootRect.transform(), {360, 96}, {-220, 760});
  Painted(coins, 360, 96, Color::FromHex("#FFFFFFF5"), Color::FromHex("#CA8A04"), 40);
  Label(ui::helpers::SizedChild("Value", coins.transform(), {320, 80}, {0, 4}),
        std::to_string(userCoinsService_->CurrentCoins()) + " coins", 36, Color::FromHex("#1F2937"));
  auto& lives = ui::helpers::SizedChild("Lives", rootRect.transform(), {360, 96}, {220, 760});
  Painted(lives, 360, 96, Color::FromHex("#FFFFFFF5"), Color::FromHex("#F43F5E"), 40);
  // Starts from the last number given to SetLives, or 0 if there was none, and keeps the label so
  // that later calls can change it.
  lives_ = &Label(ui::helpers::SizedChild("Value", lives.transform(), {320, 80}, {0, 4}),
                  std::to_string(livesShown_) + " lives", 36, Color::FromHex("#1F2937"));

  auto& start = ui::helpers::SizedChild(kStartButtonName, rootRect.transform(), {640, 176}, {0, -520});
  Painted(start, 640, 176, Color::FromHex("#22C55E"), Color::FromHex("#15803D"), 48);
  start.gameObject().AddComponent<engine::Button>().onClick().Listen([this] { ClickedStart.Raise(); });
  Label(ui::helpers::SizedChild("Label", start.transform(), {600, 150}, {0, 6}),
        "Level " + std::to_string(userProgression_->CurrentLevelNumber()), 56, Color::FromHex("#FFFFFF"));
  co_return;
}

// Not a coroutine: the reference is already cleared when the call returns, so the next Enter
// builds a new screen.
engine::Task<> LobbyScreenPresenter::Exit() {
  if (screen_) engine::Object::Destroy(screen_.get());
  screen_ = nullptr;
  return engine::Task<>::CompletedTask();
}

// The number is stored even with no screen open, so a call made before Enter is not lost.
void LobbyScreenPresenter::SetLives(int livesToDisplay) {
  livesShown_ = livesToDisplay;
  if (lives_) lives_->set_text(std::to_string(livesToDisplay) + " lives");
}

}  // namespace app::interim
