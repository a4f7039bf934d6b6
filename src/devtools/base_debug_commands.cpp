/*
 * Adds the set's items once the menu exists and takes them off again on disposal, leaving the
 * sheet on its root page.
 */
#include "devtools/base_debug_commands.h"

namespace devtools {

void BaseDebugCommands::Initialize() {
  if (debugService_.IsInitialized()) {
    RegisterCommands();
    return;
  }
  initialized_ = debugService_.Initialized.Subscribe([this] { RegisterCommands(); });
}

void BaseDebugCommands::Dispose() {
  // Dropped first, so a menu built later adds nothing.
  initialized_.Reset();
  if (platform::debugsheet::DefaultDebugPage* root = debugService_.RootPage())
    for (const int id : elements_)
      if (root->Item(id) != nullptr) root->RemoveItem(id);
  elements_.clear();
  debugService_.BackToRootPage();
}

}  // namespace devtools
