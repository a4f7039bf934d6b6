/*
 * Binds the app's saved records to file-backed sources and the chapter set to a remote one.
 */
#include "app/game_data_installer.h"

#include "app/api/data_constants.h"
#include "app/data_source_container_builder_extensions.h"
#include "backend/api/remote_config_data_source.h"
#include "meta/api/chapter_set_config.h"

namespace app {

void GameDataInstaller::Install(engine::di::ContainerBuilder& builder) {
  RegisterPersistentDataSource(builder, DataConstants::AppSettingsDataPath, DataConstants::DefaultAppSettingsData());
  RegisterPersistentDataSource(builder, DataConstants::UserProfileDataPath, DataConstants::DefaultUserProfile());
  // Bound only as IMutableDataSource, unlike the two above, so this call does not make the record
  // available as IDataSource.
  RegisterMutablePersistentDataSource(builder, DataConstants::ChaptersDataPath, DataConstants::DefaultChaptersData());
  // The chapter set is given no local record to fall back on, hence std::nullopt. The factory
  // needs IRemoteConfigProvider to be resolvable by the time it runs.
  builder.RegisterFactory<Calmorren::Data::IDataSource<meta::ChapterSetConfig>>(
      engine::di::Lifetime::Singleton, [](engine::di::IObjectResolver& r) {
        return std::make_shared<Calmorren::RemoteConfig::RemoteConfigDataSource<meta::ChapterSetConfig>>(
            r.Resolve<Calmorren::RemoteConfig::IRemoteConfigProvider>(), std::nullopt);
      });
  RegisterMutablePersistentDataSource(builder, DataConstants::LastSeenProgressDataPath,
                                      DataConstants::DefaultLastSeenProgress());
  RegisterMutablePersistentDataSource(builder, DataConstants::UserFunnelDataPrefsKey,
                                      DataConstants::DefaultUserFunnelTrackerData());
}

}  // namespace app
