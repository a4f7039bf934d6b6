/*
 * Events wait in queue_ in arrival order until BeginFrame replays them over the held state left by
 * the frame before. The getters read only the outcome, so queueing an event changes nothing they
 * return until the next replay.
 */
#include "engine/input/input.h"

namespace engine {

Input::Input(PlayerLoop& loop) : loop_(loop) {
  // Order -100: input state is ready before pointer delivery in the same phase.
  handler_ = loop_.Add(
      LoopPhase::Input, [this] { BeginFrame(); }, -100);
}

// The handler captures this, so it must leave the loop before the object goes.
Input::~Input() { loop_.Remove(handler_); }

void Input::QueueKey(KeyCode key, bool down) { queue_.push_back(Queued{Queued::Kind::Key, key, down, {}}); }

void Input::QueuePointer(Vector2 screen_position, bool down) {
  queue_.push_back(Queued{Queued::Kind::Pointer, KeyCode::None, down, screen_position});
}

void Input::QueuePointerMove(Vector2 screen_position) {
  queue_.push_back(Queued{Queued::Kind::PointerMove, KeyCode::None, false, screen_position});
}

void Input::BeginFrame() {
  went_down_.fill(false);
  went_up_.fill(false);
  pointer_went_down_ = false;
  pointer_went_up_ = false;
  for (const auto& event : queue_) {
    switch (event.kind) {
      case Queued::Kind::Key: {
        const auto i = Index(event.key);
        // Only a change against held_ counts, so a repeated down sets nothing. Down and up queued
        // in one frame set both flags and leave held_ false.
        if (event.down && !held_[i]) went_down_[i] = true;
        if (!event.down && held_[i]) went_up_[i] = true;
        held_[i] = event.down;
        break;
      }
      case Queued::Kind::Pointer:
        pointer_position_ = event.position;
        if (event.down && !pointer_held_) pointer_went_down_ = true;
        if (!event.down && pointer_held_) pointer_went_up_ = true;
        pointer_held_ = event.down;
        break;
      case Queued::Kind::PointerMove: pointer_position_ = event.position; break;
    }
  }
  queue_.clear();
}

}  // namespace engine
