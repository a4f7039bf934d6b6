#pragma once

#include <vector>

#include "ui/api/interfaces.h"
#include "ui/sembrolith/sequence.h"
#include "ui/sembrolith/visual_component.h"

namespace CalMorren::Sembrolith::UI::Components {

// The interactivity half shared by buttons and toggles: the flag, its two
// sequences and the events they raise.
class InteractiveSequences {
 public:
  Sequence interactive;
  Sequence noninteractive;

  // Relays the sequences' Start and Complete as the owner's events.
  void Connect(IInteractive& owner);
  // The flag changes at once; the events follow the played sequence. An
  // empty sequence raises both at once, so nobody waits for events that
  // would never come.
  void Set(VisualComponent& owner, IInteractive& self, bool value, bool instant);

  engine::Event<IInteractive&, bool> start;
  engine::Event<IInteractive&, bool> complete;
  bool isInteractive = false;

 private:
  std::vector<engine::Subscription> relays_;
};

}  // namespace CalMorren::Sembrolith::UI::Components
