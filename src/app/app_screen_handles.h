/*
 * Groups the asset handles of the application's screens in one struct, so that they can be set and
 * passed on together. Each handle is typed by its screen class, so a handle for one screen can't
 * be assigned where another is expected. The handles start default-constructed and must be filled
 * in before use.
 */
#pragma once

#include "flow/asset_source.h"

namespace app {
// Forward declarations are enough here because the classes serve just as template arguments, so
// users of this header don't pull in the screens' own headers.
class IntroScreen;
class TransitionScreen;
class VersionUpdateScreen;
}  // namespace app
namespace meta {
class MenuScreen;
class BottomBarMenuScreen;
class ProfileSettingsScreen;
class SettingsMetaScreen;
class LevelChestScreen;
class LivesInventoryScreen;
class NotificationTipScreen;
}  // namespace meta
namespace shop {
class GlimoNoInternetConnectionView;
}  // namespace shop

namespace app {

// The application's screens, in this order; the values are set where the
// application scope is configured.
struct AppScreenHandles {
  flow::AssetSource<IntroScreen> IntroScreenHandle;
  flow::AssetSource<TransitionScreen> TransitionScreenHandle;
  flow::AssetSource<VersionUpdateScreen> VersionUpdateScreenHandle;
  flow::AssetSource<meta::MenuScreen> MenuScreenHandle;
  flow::AssetSource<meta::BottomBarMenuScreen> BottomBarMenuScreenHandle;
  flow::AssetSource<meta::ProfileSettingsScreen> ProfileScreenHandle;
  flow::AssetSource<meta::SettingsMetaScreen> SettingsScreenHandle;
  flow::AssetSource<meta::LevelChestScreen> LevelChestScreenHandle;
  flow::AssetSource<meta::LivesInventoryScreen> LivesInventoryScreenHandle;
  flow::AssetSource<meta::NotificationTipScreen> NotificationTipScreenHandle;
  flow::AssetSource<shop::GlimoNoInternetConnectionView> NoInternetConnectionScreenHandle;
};

}  // namespace app
