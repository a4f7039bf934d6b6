/*
 * Plays a screen's opening and closing sequences and passes their starts and completions on as the
 * screen's own events.
 */
#include "ui/sembrolith/screen.h"

namespace CalMorren::Sembrolith::UI::Components {

void Screen::Initialize() {
  Container::Initialize();
  relays_.push_back(opened.Start().Subscribe([this] { OpenStart.Raise(*this); }));
  relays_.push_back(opened.Complete().Subscribe([this] { OpenComplete.Raise(*this); }));
  relays_.push_back(closed.Start().Subscribe([this] { CloseStart.Raise(*this); }));
  relays_.push_back(closed.Complete().Subscribe([this] { CloseComplete.Raise(*this); }));
}

// An empty sequence plays nothing, so neither OpenStart nor OpenComplete is raised then; Close
// behaves alike.
void Screen::Open(bool instant) { opened.Play(visualObject, instant, true, true); }

void Screen::Close(bool instant) { closed.Play(visualObject, instant, true, true); }

}  // namespace CalMorren::Sembrolith::UI::Components
