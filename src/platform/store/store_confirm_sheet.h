#pragma once

#include "platform/store/desktop_store.h"

namespace platform::store {

// Draws each purchase the desktop store asks about as a sheet over the
// game: the product, its price, Buy and Cancel; a button answers it.
void ShowPurchasesInWindow(DesktopStore& store);

}  // namespace platform::store
