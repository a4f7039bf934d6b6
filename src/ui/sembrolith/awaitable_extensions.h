#pragma once

#include "engine/async/task.h"
#include "ui/api/interfaces.h"
#include "ui/sembrolith/screen.h"
#include "ui/sembrolith/sequence.h"
#include "ui/sembrolith/toggle.h"
#include "ui/sembrolith/visual_object.h"

// Awaitable forms of playing, opening, closing, toggling and switching
// interactivity. Each completes on the completion event it waits for, and
// also when the play it started ends without that event (events off, its
// complete step dropped by an interrupt) or has nothing to play; it is
// cancelled when the visual object (or component) is destroyed first.
namespace CalMorren::Sembrolith {

class SequenceExtensions {
 public:
  static engine::Task<> PlayAsync(Sequence& sequence, VisualObject* visualObject, bool instant, bool interrupt,
                                  bool fireEvents);
};

class ScreenExtensions {
 public:
  // Not interrupting: each waits behind what its group already has queued.
  static engine::Task<> OpenAsync(UI::Components::Screen& screen, bool instant);
  static engine::Task<> CloseAsync(UI::Components::Screen& screen, bool instant);
};

class ToggleExtensions {
 public:
  static engine::Task<> SetToggleAsync(UI::Components::Toggle& toggle, bool value, bool instant, bool interrupt,
                                       bool fireEvents);
  static engine::Task<> SetIsOnWithoutNotifyAsync(UI::Components::Toggle& toggle, bool value, bool instant,
                                                  bool interrupt);
};

class InteractiveExtensions {
 public:
  static engine::Task<> SetInteractiveAsync(UI::IInteractive& component, bool value, bool instant);
};

}  // namespace CalMorren::Sembrolith
