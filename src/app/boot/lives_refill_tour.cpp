/*
 * Works without a step variable: each Tick decides from the active screens and a few remembered
 * values what to tap next. The video button is tried first, then the level's screens, and the
 * lobby only when neither was tapped and it is ready. The life counts kept from the first Tick and
 * from before the video steer the lobby's choice and decide the outcome.
 */
#include "app/boot/lives_refill_tour.h"

#include "app/boot/screen_taps.h"
#include "level/screens/confirm_dialog_screen.h"
#include "level/screens/lose_gameplay_screen.h"
#include "level/screens/settings_gameplay_screen.h"
#include "level/screens/top_bar_gameplay_screen.h"
#include "meta/lives/lives_inventory_screen.h"
#include "meta/lobby/menu_screen.h"

namespace app {
namespace {

using taps::FindActive;
using taps::TapPoint;

// Frames left for a screen to open after a tap.
constexpr int kTapPause = 30;
// Frames a level is looked at before its settings are opened, longer
// than its first screens take to take taps.
constexpr int kLevelLookFrames = 90;

// Passes a null button on as a null object, which TapPoint turns into no point, so callers need no
// check of their own.
engine::GameObject* ObjectOf(CalMorren::Sembrolith::UI::Components::Button* button) {
  return button != nullptr ? &button->gameObject() : nullptr;
}

}  // namespace

LivesRefillTour::Outcome LivesRefillTour::Tick(const Now& now) {
  if (livesAtStart_ < 0) livesAtStart_ = now.lives;
  // Checked before the pause, so a refill is reported even in the frames right after a tap. With 4
  // lives before the video, it takes 5 and a ready lobby.
  if (livesBeforeVideo_ >= 0 && now.lives > livesBeforeVideo_ && now.lobbyReady) return Outcome::Refilled;
  if (now.frame < pausedUntil_) return Outcome::Going;
  bool tapped = TapVideo(now.lives, now.adShowing) || TapInLevel(now.frame);
  if (!tapped && now.lobbyReady) {
    if (levelLeft_ && now.lives >= livesAtStart_ && livesBeforeVideo_ < 0) return Outcome::NoLifeLost;
    tapped = TapInLobby(now.lives);
  }
  // A tap at frame 100 holds back further taps until frame 130.
  if (tapped) pausedUntil_ = now.frame + kTapPause;
  return Outcome::Going;
}

bool LivesRefillTour::TapVideo(int lives, bool adShowing) {
  auto* screen = FindActive<meta::LivesInventoryScreen>();
  if (screen == nullptr || adShowing || screen->AdsButton() == nullptr) return false;
  // Once the video has paid the screen closes itself.
  if (livesBeforeVideo_ >= 0 && lives > livesBeforeVideo_) return false;
  const auto point = TapPoint(ObjectOf(screen->AdsButton()->button));
  if (!point) return false;
  // Taken before the tap, so that the video's reward shows as a rise above it.
  livesBeforeVideo_ = lives;
  tap_(*point);
  return true;
}

bool LivesRefillTour::TapInLevel(long long frame) {
  std::optional<engine::Vector2> point;
  // Asked from the last screen of the way out back to the first: a top bar still active under a
  // dialog would otherwise be tapped in the dialog's place.
  if (auto* lose = FindActive<level::screens::LoseGameplayScreen>()) {
    point = TapPoint(ObjectOf(lose->closeButton));
    levelLeft_ = levelLeft_ || point.has_value();
  } else if (auto* confirm = FindActive<level::screens::SettingsConfirmExitGameplayScreen>()) {
    point = TapPoint(ObjectOf(confirm->confirmButton));
  } else if (auto* settings = FindActive<level::screens::SettingsGameplayScreen>()) {
    point = TapPoint(ObjectOf(settings->returnToMenuButtonDuo));
  } else if (auto* topBar = FindActive<level::screens::TopBarGameplayScreen>()) {
    // Counted from the first frame the top bar is the foremost match: seen at 500, the settings
    // are tapped from 590 on.
    if (levelSeenAt_ < 0) levelSeenAt_ = frame;
    if (frame - levelSeenAt_ >= kLevelLookFrames) point = TapPoint(ObjectOf(topBar->settingsButton));
  } else {
    return false;
  }
  if (point) tap_(*point);
  return point.has_value();
}

bool LivesRefillTour::TapInLobby(int lives) {
  auto* menu = FindActive<meta::MenuScreen>();
  if (menu == nullptr) return false;
  std::optional<engine::Vector2> point;
  if (lives < livesAtStart_) {
    if (menu->livesWidget != nullptr) point = TapPoint(ObjectOf(menu->livesWidget->refillButton));
  } else if (!levelStarted_) {
    point = TapPoint(ObjectOf(menu->startButton));
    // Set only when there was a point to tap, so a start button not yet shown is tried again,
    // while a tapped one starts no second level.
    levelStarted_ = point.has_value();
  }
  if (point) tap_(*point);
  return point.has_value();
}

}  // namespace app
