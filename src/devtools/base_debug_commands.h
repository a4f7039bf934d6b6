#pragma once

#include <vector>

#include "devtools/debug_service.h"
#include "engine/di/disposable.h"
#include "engine/di/entry_points.h"

namespace devtools {

// A set of items on the developer menu's root page: added when the menu is
// built (at once when it already is), removed again, and only they, when
// the set is disposed.
class BaseDebugCommands : public engine::di::IInitializable, public engine::IDisposable {
 public:
  explicit BaseDebugCommands(DebugService& debugService) : debugService_(debugService) {}

  void Initialize() override;
  void Dispose() override;

  [[nodiscard]] const std::vector<int>& Elements() const { return elements_; }

 protected:
  // Overrides add their items to RootPage and pass each id to Keep.
  virtual void RegisterCommands() {}
  [[nodiscard]] platform::debugsheet::DefaultDebugPage& RootPage() const { return *debugService_.RootPage(); }
  [[nodiscard]] DebugService& Service() const { return debugService_; }
  void Keep(int itemId) { elements_.push_back(itemId); }

 private:
  DebugService& debugService_;
  std::vector<int> elements_;
  engine::Subscription initialized_;
};

}  // namespace devtools
