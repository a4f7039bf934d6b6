#pragma once

#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "foundation/logger_factory.h"
#include "liveops/core/installer.h"
#include "liveops/core/piggy_bank_request_handler.h"
#include "liveops/creatives/creative_processor.h"
#include "liveops/piggy/piggy_bank_model_compilers.h"

namespace Calmorren::LiveOps {

class IPiggyBankCreativeModule {
 public:
  virtual ~IPiggyBankCreativeModule() = default;
  // Asks the server for the current piggy bank (after init) and gives its
  // built creatives, the icon and the popup in the order they were built;
  // empty when the request failed or the answer lacked one of them. A
  // creative whose download failed is left out. Never fails.
  virtual engine::Task<std::vector<std::shared_ptr<Creative>>> LoadPiggyBank() = 0;
};

// Compiles a piggy bank's two creative models and has them built into the
// piggy container. A model that cannot be read or built still gives the
// container its entry (none), so a load always ends.
class PiggyBankCreativeModelsDistributor final : public IResponseDistributor<PiggyBankModel> {
 public:
  PiggyBankCreativeModelsDistributor(std::shared_ptr<PiggyBankCreativeContainer> container,
                                     Logging::ILoggerFactory& loggerFactory);
  ~PiggyBankCreativeModelsDistributor() override { disposed_.Cancel(); }
  void SetProcessor(std::shared_ptr<CreativeProcessor> processor) { processor_ = std::move(processor); }
  void Distribute(const PiggyBankModel& model) override;

 private:
  engine::Task<> DeliverAsync(std::shared_ptr<CreativeModel> model, engine::CancellationToken disposed);

  std::shared_ptr<PiggyBankCreativeContainer> container_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  LiveOpsPiggyBankModelCompiler piggyBankModelCompiler_;
  std::shared_ptr<CreativeProcessor> processor_;
  engine::CancellationTokenSource disposed_;
};

// The piggy bank's creatives: each load opens a two-creative container,
// then sends the request, which waits for init.
class PiggyBankCreativeModule final : public IPiggyBankCreativeModule {
 public:
  struct Services {
    Logging::ILoggerFactory& loggerFactory;
    std::shared_ptr<ILiveOpsFileDownloader> downloader;
    std::shared_ptr<ICreativeModelProcessor> creativeModelProcessor;  // may be null
    std::shared_ptr<ITriggersFacade> triggersFacade;
    std::shared_ptr<Http::IHttpConnection> httpConnection;
    std::shared_ptr<const ILiveOpsRequestCreator<LiveOpsRequest>> requestCreator;
    std::shared_ptr<IRequestHandler> initRequestHandler;
    PopupServices popupServices;
    std::shared_ptr<const ICreativeInstantiatePrefabFactory> instantiatePrefabFactory;  // may be null
  };
  explicit PiggyBankCreativeModule(Services services);
  // Ends the loads still waiting: they give nothing.
  ~PiggyBankCreativeModule() override;
  PiggyBankCreativeModule(const PiggyBankCreativeModule&) = delete;
  PiggyBankCreativeModule& operator=(const PiggyBankCreativeModule&) = delete;

  engine::Task<std::vector<std::shared_ptr<Creative>>> LoadPiggyBank() override;
  [[nodiscard]] std::shared_ptr<ICreativeContainer> CreativeContainer() const { return creativeContainer_; }
  [[nodiscard]] const std::shared_ptr<PiggyBankCreativeContainer>& PiggyContainer() const { return creativeContainer_; }

 private:
  std::shared_ptr<PiggyBankCreativeContainer> creativeContainer_;
  std::shared_ptr<PiggyBankCreativeModelsDistributor> distributor_;
  std::shared_ptr<CreativeProcessor> processor_;
  std::shared_ptr<PiggyBankRequestHandler> piggyBankRequestHandler_;
};

// Registers IPiggyBankCreativeModule over the creatives' downloader,
// picture processor and popup factory; its container joins the files in use (nothing
// without a downloader).
class PiggyBankCreativeModuleInstaller final : public IInstaller {
 public:
  void Install(ServiceLocator& serviceLocator) override;
};

}  // namespace Calmorren::LiveOps
