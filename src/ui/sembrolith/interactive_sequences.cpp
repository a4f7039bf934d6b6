/*
 * Reports a component's switch between interactive and noninteractive as events that carry the
 * owner and the new flag, whichever of the two sequences plays.
 */
#include "ui/sembrolith/interactive_sequences.h"

namespace CalMorren::Sembrolith::UI::Components {

void InteractiveSequences::Connect(IInteractive& owner) {
  // The callbacks keep a reference to the owner, so it must outlive these relays; a second Connect
  // would raise everything twice.
  relays_.push_back(interactive.Start().Subscribe([this, &owner] { start.Raise(owner, true); }));
  relays_.push_back(interactive.Complete().Subscribe([this, &owner] { complete.Raise(owner, true); }));
  relays_.push_back(noninteractive.Start().Subscribe([this, &owner] { start.Raise(owner, false); }));
  relays_.push_back(noninteractive.Complete().Subscribe([this, &owner] { complete.Raise(owner, false); }));
}

void InteractiveSequences::Set(VisualComponent& owner, IInteractive& self, bool value, bool instant) {
  isInteractive = value;
  Sequence& sequence = value ? interactive : noninteractive;
  if (sequence.Empty()) {
    start.Raise(self, value);
    complete.Raise(self, value);
    return;
  }
  // Interrupts and fires events, since the relays depend on them.
  sequence.Play(owner.VisualObject(), instant, true, true);
}

}  // namespace CalMorren::Sembrolith::UI::Components
