#pragma once

#include "engine/async/task.h"
#include "engine/runtime/event.h"

namespace meta {

// The lobby screen: its buttons, and the lobby's lives widget.
class IMenuScreenPresenter {
 public:
  virtual ~IMenuScreenPresenter() = default;
  engine::Event<> ClickedStart;
  engine::Event<> ClickedSettings;
  engine::Event<> ClickedUserProfile;
  engine::Event<> ClickedShop;
  engine::Event<> LivesRefillButtonClicked;
  // Creates and opens the lobby screen.
  virtual engine::Task<> Enter() = 0;
  // Closes and destroys it.
  virtual engine::Task<> Exit() = 0;
  // The number the lobby's lives widget shows.
  virtual void SetLives(int livesToDisplay) = 0;
  // That many lives fly into the lives widget.
  virtual engine::Task<> AnimateFlyingLives(int count) = 0;
  // Whether the lobby's own post-level sequences (coins flying in, the
  // chest and its rewards) are still playing: nothing else should open
  // over them.
  [[nodiscard]] virtual bool SequencesPlaying() const = 0;
};

}  // namespace meta
