/*
 * Wires the support desk together: the fields provider, the credentials store and the asset
 * factory are built here and handed to one shared manager.
 */
#include "device/support/zendesk_composer.h"

#include "foundation/persistent_data_source.h"

namespace Calmorren::Zendesk {

ZendeskComposer::ZendeskComposer(ZendeskFieldSources sources, Logging::ILoggerFactory& loggerFactory,
                                 std::shared_ptr<IZendeskAnalytics> analytics) {
  auto fields = std::make_shared<ZendeskFieldsProvider>(std::move(sources));
  auto dataSource =
      std::make_shared<Data::PersistentDataSource<UserCredentials>>(ZendeskConstants::DataPath, std::nullopt);
  // A local is enough, since the manager's constructor uses the factory just to load the asset and
  // keeps no reference to it.
  const ZendeskFactory factory(loggerFactory);
  manager_ = std::make_shared<Zendesk::ZendeskManager>(loggerFactory, std::move(dataSource), std::move(fields),
                                                       std::move(analytics), factory);
}

}  // namespace Calmorren::Zendesk
