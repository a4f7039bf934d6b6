#pragma once

#include "foundation/unity_events_service.h"

namespace test_support {

// The game's frame, second, pause and focus events, raised by the test.
class ManualUnityEvents final : public foundation::IUnityEventsService {
 public:
  engine::Event<>& EachSecond() override { return second; }
  engine::Event<>& EachFrame() override { return frame; }
  engine::Event<bool>& ApplicationPausedChanged() override { return paused; }
  engine::Event<>& ApplicationPauseButtonPressed() override { return back; }
  engine::Event<bool>& ApplicationFocusChanged() override { return focus; }
  void Initialize() override {}
  void Dispose() override {}
  engine::Event<> second, frame, back;
  engine::Event<bool> paused, focus;
};

}  // namespace test_support
