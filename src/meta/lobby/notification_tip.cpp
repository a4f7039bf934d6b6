/*
 * Builds the tip screen and shows queued messages on it, one at a time. Show adds to the queue and
 * starts ShowQueued if no run is active; that run takes tips until the queue is empty. For each
 * tip it fetches a screen, awaits Present and destroys the screen. Present ends on a timer or when
 * isClosed_ is set, whichever comes first.
 */
#include "meta/lobby/notification_tip.h"

#include <cmath>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/async/awaitables.h"
#include "engine/async/task_combinators.h"
#include "engine/input/input.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/canvas.h"
#include "meta/widgets/lobby_parts.h"
#include "ui/sembrolith/awaitable_extensions.h"

namespace meta {
namespace {

namespace parts = widgets::parts;

engine::GameObject* BuildTipScreen(engine::Transform* parent) {
  const auto style = widgets::LobbyStyle::Load();
  if (!style) return nullptr;
  const widgets::LobbyStyle& s = *style;
  engine::GameObject* root = parts::ScreenRoot("NotificationTipScreen", parent);
  // Above every other screen.
  root->GetComponent<engine::Canvas>()->set_sortingOrder(100);
  // With a margin of 40 the card is 1080 - 80 = 1000 wide and is placed 40 + 240 = 280 below the
  // top edge.
  const engine::Vector2 size{1080 - 2 * s.margin, 176};
  engine::RectTransform& card = parts::Placed("Card", root->transform(), {0.5f, 1}, size, {0, -(s.margin + 240)});
  parts::Paint(card, parts::Rounded(size, s.cornerRadius, engine::Color::White()), s.surface);
  engine::RectTransform& textRect = parts::Stretched("Text", card, {0, 0}, {1, 1}, {s.gap, 0}, {-s.gap, 0});
  auto& text = parts::Text(textRect, "", s.bodySize, s.surfaceText);
  auto& screen = root->AddComponent<NotificationTipScreen>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.notificationText = &text;
  parts::FadingScreen(*root, screen, s, 0.8f);
  return root;
}

}  // namespace

engine::Task<> NotificationTipScreen::Present(float duration) {
  // The screen can be destroyed during any of the waits below, so self is tested before members
  // are used again.
  const engine::ObjectRef<NotificationTipScreen> self(this);
  co_await CalMorren::Sembrolith::ScreenExtensions::OpenAsync(*this, false);
  if (!self) co_return;
  // Rounds to whole milliseconds: 1.5 gives 1500 and a delay of 1.5 seconds, while 0.0004 rounds
  // to 0.
  const auto milliseconds = static_cast<int>(std::lround(duration * 1000));
  std::vector<engine::Task<>> ends;
  ends.push_back(engine::Delay(milliseconds / 1000.0));
  // Testing self first keeps the predicate from reading a destroyed screen and lets the wait end
  // in that case. A touch during the opening has already set isClosed_, so the tip then closes as
  // soon as it is open.
  ends.push_back(engine::WaitUntil([self] { return !self || self->isClosed_; }));
  co_await engine::WhenAny(std::move(ends));
  if (!self) co_return;
  co_await CalMorren::Sembrolith::ScreenExtensions::CloseAsync(*this, false);
}

void NotificationTipScreen::Update() {
  // Checks for a held pointer, not a new press, so a finger already down counts as well. The flag
  // is not set back, which is why a screen serves for one tip.
  if (engine::PlayerLoop::Current().Service<engine::Input>().pointer_held()) isClosed_ = true;
}

void NotificationTipScreen::SetNotificationText(const std::string& text) {
  if (notificationText != nullptr) notificationText->set_text(text);
}

void NotificationTipScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void NotificationTipScreen::RemapReferences(const engine::CloneMap& map) {
  Screen::RemapReferences(map);
  canvas = map(canvas);
  notificationText = map(notificationText);
}

void RegisterNotificationTipScreenPrefab() {
  engine::PrefabRegistry::Register(std::string(kNotificationTipScreenPrefab), BuildTipScreen, {"Meta"});
}

void NotificationTipService::Show(const std::string& message, float duration) {
  queue_.push_back({message, duration});
  // A run in progress picks up the new tip when it next tests the queue; a second run would
  // compete for the same screen.
  if (!showing_) ShowQueued().Forget();
}

void NotificationTipService::ShowAdFailure(bool isAdShown, float duration) {
  Show(isAdShown ? kAdNotWatchedText : kAdNotAvailableText, duration);
}

engine::Task<> NotificationTipService::ShowQueued() {
  showing_ = true;
  // Resets the flag on every way out of the coroutine, an exception included; otherwise later tips
  // would queue up and never start a run.
  struct Done {
    bool& showing;
    ~Done() { showing = false; }
  } done{showing_};
  while (!queue_.empty()) {
    // Copied out because pop_front destroys the element, while the text and duration are needed
    // across the awaits.
    const Tip tip = queue_.front();
    queue_.pop_front();
    NotificationTipScreen* screen = co_await screens_.GetInstanceAsync(flow::AssetScope::Singleton);
    screen->SetNotificationText(tip.message);
    co_await screen->Present(tip.duration);
    screens_.DestroyInstance();
  }
}

}  // namespace meta
