/*
 * Turns clock readings into frames and runs the handlers of each phase, while a file-level pointer
 * tracks which loop is current. StepFrame moves the manual clock and then calls RunFrame, which
 * passes the delta to time_ and calls RunPhase for each phase. Handlers may be added or removed
 * during a frame: RunPhase works from a snapshot of ids, and a removed entry stays as a blank
 * until the frame ends.
 */
#include "engine/runtime/player_loop.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/log.h"

namespace engine {
namespace {
PlayerLoop* g_current = nullptr;
}

PlayerLoop::PlayerLoop(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
  if (!clock_) {
    auto manual = std::make_unique<ManualClock>();
    manual_clock_ = manual.get();
    clock_ = std::move(manual);
  } else {
    // Stays null for a clock of another type, and StepFrame then throws.
    manual_clock_ = dynamic_cast<ManualClock*>(clock_.get());
  }
  previous_ = g_current;
  g_current = this;
}

PlayerLoop::~PlayerLoop() {
  // Services may still use the loop while they go, newest first.
  while (!services_.empty()) {
    // The entry leaves the list before its object dies, so a lookup made by the dying service
    // cannot return that service.
    auto object = std::move(services_.back().object);
    services_.pop_back();
    object.reset();
  }
  if (g_current == this) g_current = previous_;
}

PlayerLoop& PlayerLoop::Current() {
  if (g_current == nullptr) throw std::logic_error("no player loop is running");
  return *g_current;
}

PlayerLoop* PlayerLoop::TryCurrent() { return g_current; }

PlayerLoop::HandlerId PlayerLoop::Add(LoopPhase phase, std::function<void()> handler, int order) {
  auto& handlers = phases_[static_cast<int>(phase)];
  const HandlerId id = ++last_handler_id_;
  // upper_bound lands behind equal orders: adding order 0 to handlers ordered 0, 0, 5 inserts at
  // index 2.
  auto at =
      std::upper_bound(handlers.begin(), handlers.end(), order, [](int o, const Handler& h) { return o < h.order; });
  handlers.insert(at, Handler{id, order, std::make_shared<const std::function<void()>>(std::move(handler))});
  return id;
}

void PlayerLoop::Remove(HandlerId id) {
  for (auto& handlers : phases_) {
    for (auto& handler : handlers) {
      if (handler.id == id) handler.fn = nullptr;
    }
    // During a frame the blank entry stays, and RunFrame sweeps it out after the last phase.
    if (current_phase_ < 0) std::erase_if(handlers, [](const Handler& h) { return !h.fn; });
  }
}

void PlayerLoop::RunPhase(int phase) {
  current_phase_ = phase;
  auto& handlers = phases_[phase];
  // Handlers added during the phase run from the next frame on.
  std::vector<HandlerId>& ids = running_[phase];
  ids.clear();
  for (const auto& h : handlers) ids.push_back(h.id);
  for (const HandlerId id : ids) {
    auto it = std::find_if(handlers.begin(), handlers.end(), [id](const Handler& h) { return h.id == id; });
    if (it == handlers.end() || !it->fn) continue;
    // This copy keeps the function alive if the handler removes itself, and stays valid if an Add
    // moves the vector's contents.
    const auto fn = it->fn;
    try {
      (*fn)();
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
}

void PlayerLoop::RunFrame() {
  const double now = clock_->Seconds();
  // A clock that steps back from 5.2 to 5.0 gives a delta of 0, and the next delta counts from
  // 5.0.
  const double delta = started_ ? std::max(0.0, now - last_clock_seconds_) : 0.0;
  last_clock_seconds_ = now;
  started_ = true;
  time_.BeginFrame(delta);
  for (int phase = 0; phase < kLoopPhaseCount; ++phase) RunPhase(phase);
  current_phase_ = -1;
  for (auto& handlers : phases_) std::erase_if(handlers, [](const Handler& h) { return !h.fn; });
}

void PlayerLoop::StepFrame(double delta) {
  if (manual_clock_ == nullptr) throw std::logic_error("StepFrame needs a manual clock");
  if (!started_) {
    // The first frame starts the clock; make it last `delta` too.
    last_clock_seconds_ = manual_clock_->Seconds();
    started_ = true;
  }
  manual_clock_->Advance(delta);
  RunFrame();
}

void PlayerLoop::StepFrames(int count, double delta) {
  for (int i = 0; i < count; ++i) StepFrame(delta);
}

// Checks before each frame and once more after the last, so a max_frames of 0 still evaluates done
// once.
bool PlayerLoop::StepUntil(const std::function<bool()>& done, int max_frames, double delta) {
  for (int i = 0; i < max_frames; ++i) {
    if (done()) return true;
    StepFrame(delta);
  }
  return done();
}

void PlayerLoop::RequestQuit() {
  if (quit_requested_) return;
  // Set before raising, so a listener that calls RequestQuit again returns at once.
  quit_requested_ = true;
  quitting_.Raise();
}

void PlayerLoop::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  application_pause_.Raise(paused);
}

void PlayerLoop::SetFocused(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  application_focus_.Raise(focused);
}

}  // namespace engine
