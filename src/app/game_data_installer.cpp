#include "app/game_data_installer.h"

#include "app/api/data_constants.h"
#include "app/data_source_container_builder_extensions.h"

namespace app {

void GameDataInstaller::Install(engine::di::ContainerBuilder& builder) {
  RegisterPersistentDataSource(builder, DataConstants::AppSettingsDataPath, DataConstants::DefaultAppSettingsData());
  RegisterPersistentDataSource(builder, DataConstants::UserProfileDataPath, DataConstants::DefaultUserProfile());
  RegisterMutablePersistentDataSource(builder, DataConstants::ChaptersDataPath, DataConstants::DefaultChaptersData());
  RegisterMutablePersistentDataSource(builder, DataConstants::LastSeenProgressDataPath,
                                      DataConstants::DefaultLastSeenProgress());
  RegisterMutablePersistentDataSource(builder, DataConstants::UserFunnelDataPrefsKey,
                                      DataConstants::DefaultUserFunnelTrackerData());
}

}  // namespace app
