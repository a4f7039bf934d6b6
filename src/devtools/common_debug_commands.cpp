/*
 * Fills the root page once the menu is built, passing each new row's id to Keep so that disposal
 * can remove it. Links hold factories, so a page is made from the service pointers copied into
 * them here rather than from this object. The IDFV, advertising id and version are read once, when
 * the rows are added.
 */
#include "devtools/common_debug_commands.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/runtime/player_loop.h"
#include "engine/ui/clipboard.h"
#include "platform/framerategraph/graph_debug_page.h"

namespace devtools {

template <class Page, class... Args>
void CommonDebugCommands::RegisterPage(const std::string& title, Args... args) {
  // The arguments are taken by value, so the closure owns copies that outlive this call.
  Keep(RootPage().AddPageLink(title, [args...] { return std::make_unique<Page>(args...); }));
}

void CommonDebugCommands::RegisterCommands() {
  const CheatServices& s = services_;
  platform::debugsheet::DefaultDebugPage& root = RootPage();
  const std::string idfv = s.appInfo->Idfv();
  Keep(root.AddButton(
      "IDFV", [idfv] { engine::PlayerLoop::Current().Service<engine::Clipboard>().set_text(idfv); }, idfv));
  Keep(root.AddLabel("Advertising Id:", s.appInfo->AdvertisingId()));
  Keep(root.AddLabel("App Version:",
                     fmt::format("{} ({})", s.appInfo->AppVersion().ToString(), s.appInfo->BuildNumber())));
  RegisterPage<SessionDebugMenu>("Session Info", s.appInfo);
  DebugService* service = &Service();
  // The page needs the live DebugService by reference; passed through RegisterPage it would be
  // copied by value.
  Keep(root.AddPageLink(
      "LevelNumber", [s, service] { return std::make_unique<LevelDebugMenu>(s.progression, s.chapters, *service); }));
  RegisterPage<CoinsDebugMenu>("Coins", s.coins);
  RegisterPage<LivesDebugMenu>("Lives", s.lives, s.infiniteLives, s.forceInfiniteLives, s.events);
  RegisterPage<PowerUpsDebugMenu>("PowerUps", s.inventory);
  RegisterPage<HapticDebugMenu>("Haptics", s.haptics);
  using platform::framerategraph::GraphDebugPage;
  Keep(root.AddPageLink(
      platform::framerategraph::kPackageName, [] { return std::make_unique<GraphDebugPage>(); },
      [service](platform::debugsheet::DebugPageBase& page) {
        // The factory above makes exactly this type, which the static_cast relies on.
        static_cast<GraphDebugPage&>(page).graphManager = service->Graph();
      }));
  const auto reset = [s] { ResetUserAndQuit(*s.playerPrefs, s.dataFolder, s.quit); };
  Keep(root.AddPageLink("Reset user and quit", [reset] { return std::make_unique<ResetUserConfirmation>(reset); }));
  Keep(root.AddButton("Show ads debug menu", [adManager = s.adManager, service] {
    // The sheet is hidden even without an ad manager.
    if (adManager) adManager->ShowDebugScreen();
    if (auto* sheet = service->Sheet()) sheet->Hide();
  }));
  Keep(root.AddButton("Throw Test Exception", [] { throw std::runtime_error("Debug Test Exception"); }));
}

}  // namespace devtools
