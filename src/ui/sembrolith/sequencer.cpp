#include "ui/sembrolith/sequencer.h"

namespace CalMorren::Sembrolith {

void Sequencer::Tick(const TickInfo& info) {
  while (!queue_.empty()) {
    // Held here: a callback may clear this very queue while it runs.
    const std::shared_ptr<Transition> head = queue_.front();
    if (head->CurrentProgress() == Transition::Progress::NotStarted) head->Begin();
    if (head->CurrentProgress() == Transition::Progress::InProgress) head->Tick(info);
    if (head->CurrentProgress() != Transition::Progress::Complete) return;
    if (!queue_.empty()) queue_.pop_front();
  }
}

}  // namespace CalMorren::Sembrolith
