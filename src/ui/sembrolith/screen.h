#pragma once

#include <vector>

#include "ui/sembrolith/container.h"
#include "ui/sembrolith/sequence.h"

namespace CalMorren::Sembrolith::UI::Components {

// A screen: a container that opens and closes with its sequences. Open and
// Close interrupt what the closing group was doing; the screen keeps no
// opened flag.
class Screen : public Container {
 public:
  Sequence opened;
  Sequence closed;

  engine::Event<Screen&> OpenStart;
  engine::Event<Screen&> OpenComplete;
  engine::Event<Screen&> CloseStart;
  engine::Event<Screen&> CloseComplete;

  // Connects the sequences' events once more on every call.
  void Initialize() override;
  void Open(bool instant);
  void Close(bool instant);

 protected:
  Screen() = default;
  Screen(const Screen& other) : Container(other), opened(other.opened), closed(other.closed) {}

 private:
  std::vector<engine::Subscription> relays_;
};

}  // namespace CalMorren::Sembrolith::UI::Components
