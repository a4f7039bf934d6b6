#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/completion_source.h"
#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/event.h"
#include "foundation/logger_factory.h"
#include "liveops/core/file_data_cache.h"
#include "liveops/core/installer.h"
#include "liveops/core/mediator.h"
#include "liveops/core/response_distributor.h"
#include "liveops/core/wire_records.h"
#include "liveops/creatives/creative_model_received_mediator.h"
#include "liveops/creatives/creative_processor.h"
#include "liveops/lasting/expiration.h"
#include "liveops/lasting/lasting_creative_container.h"
#include "liveops/lasting/lasting_creative_model_compilers.h"

namespace Calmorren::LiveOps {

class ILastingCreativeModule {
 public:
  virtual ~ILastingCreativeModule() = default;
  // The items of the newest reply with lasting creatives (this run's, else
  // the cache file's), each with its creatives built. An item a part of
  // which could not be had is left out, and a load ends after kLoadTimeout
  // at the latest with what it has. Never fails for a failed download.
  virtual engine::Task<LastingCreativeContainer::List> LoadLastingCreatives() = 0;
  // Raised when a reply brought a lasting-creative list.
  virtual engine::Event<>& LastingCreativeModelsAvailable() = 0;
  // That list, of the newest reply that brought one this run; none before.
  [[nodiscard]] virtual std::optional<std::vector<Json>> NewestLastingCreativeModels() const = 0;
};

// The lobby icon of a lasting creative asks for its popup. It does not
// keep the container alive: the container holds the creative that holds
// this handler.
class CreativeIconLayoutInteractivity final : public ILayoutInteractivity {
 public:
  CreativeIconLayoutInteractivity(std::weak_ptr<LastingCreativeContainer> container,
                                  std::shared_ptr<CreativeModel> creativeModel)
      : container_(std::move(container)), creativeModel_(std::move(creativeModel)) {}
  void Interact(const std::string& name, ElementTypeManifest kind) override;

 private:
  std::weak_ptr<LastingCreativeContainer> container_;
  std::shared_ptr<CreativeModel> creativeModel_;
};

class LastingCreativeLayoutInteractivityFabric final : public ILayoutInteractivityFabric {
 public:
  LastingCreativeLayoutInteractivityFabric(std::weak_ptr<LastingCreativeContainer> container,
                                           std::shared_ptr<ILayoutInteractivityFabric> offerFabric)
      : container_(std::move(container)), offerFabric_(std::move(offerFabric)) {}
  std::shared_ptr<ILayoutInteractivity> CreateLayoutInteractivity(
      const std::shared_ptr<CreativeModel>& creativeModel) override;

 private:
  std::weak_ptr<LastingCreativeContainer> container_;
  std::shared_ptr<ILayoutInteractivityFabric> offerFabric_;
};

// Writes every campaigns reply, whatever it holds, to the cache file.
class LastingCreativeCacheDistributor final : public IResponseDistributor<LiveOpsCampaignsResponse> {
 public:
  explicit LastingCreativeCacheDistributor(std::shared_ptr<IDataCache<LiveOpsCampaignsResponse>> cache)
      : cache_(std::move(cache)) {}
  void Distribute(const LiveOpsCampaignsResponse& response) override { cache_->CacheData(response); }

 private:
  std::shared_ptr<IDataCache<LiveOpsCampaignsResponse>> cache_;
};

// The cache file's reply, or one with an empty lasting list when the file
// holds none; caching passes through.
class LastingCreativeDataCacheProxy final : public IDataCache<LiveOpsCampaignsResponse> {
 public:
  explicit LastingCreativeDataCacheProxy(std::shared_ptr<IDataCache<LiveOpsCampaignsResponse>> cache)
      : cache_(std::move(cache)) {}
  std::optional<LiveOpsCampaignsResponse> LoadData() override {
    auto response = cache_->LoadData();
    if (!response) return LiveOpsCampaignsResponse{std::nullopt, std::vector<Json>{}};
    return response;
  }
  void CacheData(const std::optional<LiveOpsCampaignsResponse>& value) override { cache_->CacheData(value); }

 private:
  std::shared_ptr<IDataCache<LiveOpsCampaignsResponse>> cache_;
};

// Keeps the newest reply that carried a lasting-creative list (an empty
// list counts) and says so; distributing it (or, with none this run, the
// cache file's) fills the container with its lasting creatives and hands
// their models to the mediator, icon, creative, then shop creative, each
// lasting creative in turn.
class LastingCreativeDistributor final : public IResponseDistributor<LiveOpsCampaignsResponse>,
                                         public ICreativeReceiver {
 public:
  using Mediator = IMediator<std::shared_ptr<CreativeModel>>;

  LastingCreativeDistributor(std::shared_ptr<const ILastingCreativeModelCompiler> compiler,
                             std::shared_ptr<LastingCreativeContainer> container,
                             std::shared_ptr<IDataCache<LiveOpsCampaignsResponse>> dataCache,
                             Logging::ILoggerFactory& loggerFactory);
  void SetCreativeModelReceivedMediator(std::shared_ptr<Mediator> mediator) override {
    creativeModelReceivedMediator_ = std::move(mediator);
  }
  void Distribute(const LiveOpsCampaignsResponse& response) override;
  // The models handed on; an unreadable entry is logged and skipped.
  std::vector<std::shared_ptr<LastingCreativeModel>> DistributeCachedResponse();
  [[nodiscard]] const std::optional<LiveOpsCampaignsResponse>& CachedResponse() const { return cachedResponse_; }
  engine::Event<> LastingCreativeModelsAvailable;

 private:
  std::shared_ptr<const ILastingCreativeModelCompiler> lastingCreativeModelCompiler_;
  std::shared_ptr<LastingCreativeContainer> lastingCreativeContainer_;
  std::shared_ptr<IDataCache<LiveOpsCampaignsResponse>> dataCache_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::shared_ptr<Mediator> creativeModelReceivedMediator_;
  std::optional<LiveOpsCampaignsResponse> cachedResponse_;
};

// Builds the lasting creatives of the kept reply (or of the cache file)
// through its own processor into its container, and watches their ends.
// Loads are served one at a time, in request order. Its container joins
// the files in use; its distributors join the campaign list.
class LastingCreativeModule final : public ILastingCreativeModule {
 public:
  static constexpr const char* kLastingCreativesResponseCacheFilePath = "/LiveOps/LastingCreatives.json";
  static constexpr double kLoadTimeout = 30.0;  // seconds of real time

  struct Services {
    Logging::ILoggerFactory& loggerFactory;
    std::shared_ptr<ILiveOpsFileDownloader> downloader;
    std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor;  // may be null
    std::shared_ptr<ILayoutInteractivityFabric> offerFabric;          // may be null
    PopupServices popupServices;
    std::shared_ptr<const ICreativeInstantiatePrefabFactory> instantiatePrefabFactory;  // may be null
  };
  LastingCreativeModule(Services services, DistributorList<LiveOpsCampaignsResponse>& campaignDistributors);
  ~LastingCreativeModule() override { disposed_.Cancel(); }

  engine::Task<LastingCreativeContainer::List> LoadLastingCreatives() override;
  engine::Event<>& LastingCreativeModelsAvailable() override { return distributor_->LastingCreativeModelsAvailable; }
  [[nodiscard]] std::optional<std::vector<Json>> NewestLastingCreativeModels() const override {
    const auto& response = distributor_->CachedResponse();
    return response ? response->LastingCreativeModels : std::nullopt;
  }
  [[nodiscard]] const std::shared_ptr<LastingCreativeContainer>& Container() const { return container_; }
  [[nodiscard]] const LastingCreativeContainerExpiration& Expirations() const { return *expiration_; }

 private:
  engine::Task<LastingCreativeContainer::List> LoadOnceAsync(engine::CancellationToken disposed);

  Logging::ILoggerFactory& loggerFactory_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::shared_ptr<LastingCreativeContainer> container_;
  std::unique_ptr<LastingCreativeContainerExpiration> expiration_;
  std::shared_ptr<FileDataCache<LiveOpsCampaignsResponse>> fileCache_;
  std::shared_ptr<LastingCreativeDistributor> distributor_;
  std::shared_ptr<CreativeProcessor> processor_;
  std::deque<engine::TaskCompletionSource<LastingCreativeContainer::List>> queue_;
  bool draining_ = false;
  engine::CancellationTokenSource disposed_;
};

// Registers ILastingCreativeModule over the creatives' downloader, picture
// processor, interaction fabric and popup factory (nothing without a
// downloader).
class LastingCreativeModuleInstaller final : public IInstaller {
 public:
  void Install(ServiceLocator& serviceLocator) override;
};

}  // namespace Calmorren::LiveOps
