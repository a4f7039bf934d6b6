/*
 * Turns each analytics call into one info line that starts with "[Analytics]", so the sandbox's
 * events can be followed in the log. Nothing is stored or sent from here, and the calls don't
 * depend on each other. Screens are written through ToString, while source and interaction types
 * appear as plain enum numbers.
 */
#include "puzzle/powerups/sandbox/sandbox_services.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/runtime/log.h"

namespace puzzle::sandbox_services {

void LoggedAnalytics::SendScreenShown(analytics::ScreenType screen, analytics::ScreenSourceType source) {
  engine::Log::Info(
      fmt::format("[Analytics] screen shown {0} from {1}", analytics::ToString(screen), static_cast<int>(source)));
}

void LoggedAnalytics::ScreenInteraction(analytics::ScreenType screen, analytics::ScreenInteractionType interaction) {
  engine::Log::Info(fmt::format("[Analytics] screen interaction {0} {1}", analytics::ToString(screen),
                                static_cast<int>(interaction)));
}

// The purchase data is unnamed because the log line leaves it out. An amount of -1 with a balance
// of 2 reads "-1 balance 2": the change first, then what remains.
void LoggedAnalytics::PowerUpTransaction(analytics::ScreenType screen, const std::string& powerUpName, int amount,
                                         int balance, const std::string& economySource,
                                         const std::optional<analytics::PurchaseData>&) {
  engine::Log::Info(fmt::format("[Analytics] power-up {0} {1} balance {2} from {3} on {4}", powerUpName, amount,
                                balance, economySource, analytics::ToString(screen)));
}

// Both optional arguments are dropped, so the line shows the change and the new total but not
// which items were bought.
void LoggedAnalytics::CoinsTransaction(analytics::ScreenType screen, int coinsAmount, int coinsAfter,
                                       const std::string& economySource, const std::optional<analytics::PurchaseData>&,
                                       const std::optional<std::map<std::string, int>>&) {
  engine::Log::Info(fmt::format("[Analytics] coins {0} (now {1}) from {2} on {3}", coinsAmount, coinsAfter,
                                economySource, analytics::ToString(screen)));
}

// With -50 coins, 150 left and one "Undo" bought, the line reads "coins -50 (now 150) for Undo
// x1", followed by the economy source and the screen.
void LoggedAnalytics::CoinsTransactionOneItem(analytics::ScreenType screen, int coinsAmount, int coinsAfter,
                                              const std::string& purchasedItem, int itemCount,
                                              const std::string& economySource,
                                              const std::optional<analytics::PurchaseData>&) {
  engine::Log::Info(fmt::format("[Analytics] coins {0} (now {1}) for {2} x{3} from {4} on {5}", coinsAmount, coinsAfter,
                                purchasedItem, itemCount, economySource, analytics::ToString(screen)));
}

void LoggedAnalytics::LivesTransaction(analytics::ScreenType screen, int amount, int balanceAfter,
                                       const std::string& economySource,
                                       const std::optional<analytics::PurchaseData>&) {
  // A change of zero is not logged here, whereas the coin and power-up calls log zero amounts too.
  if (amount == 0) return;
  engine::Log::Info(fmt::format("[Analytics] lives {0} (balance {1}) from {2} on {3}", amount, balanceAfter,
                                economySource, analytics::ToString(screen)));
}

void LoggedAnalytics::StoreOpen(analytics::ScreenType screen) {
  engine::Log::Info(fmt::format("[Analytics] store open on {0}", analytics::ToString(screen)));
}

}  // namespace puzzle::sandbox_services
