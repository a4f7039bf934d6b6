#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/logger_factory.h"
#include "liveops/api/i_triggers_facade.h"
#include "liveops/core/app_link_invoker.h"
#include "liveops/creatives/creative_model.h"
#include "liveops/creatives/element_type_manifest.h"
#include "liveops/sequential/current_positions_tracker_v2.h"

namespace Calmorren::LiveOps {

// Hears the player's actions on a shown popup's elements: the element's
// layout entry name (empty for a behaviour component) and its kind.
class ILayoutInteractivity {
 public:
  virtual ~ILayoutInteractivity() = default;
  virtual void Interact(const std::string& layoutComponentInternalName, ElementTypeManifest elementTypeManifest) = 0;
};

// Builds the handler of one creative.
class ILayoutInteractivityFabric {
 public:
  virtual ~ILayoutInteractivityFabric() = default;
  virtual std::shared_ptr<ILayoutInteractivity> CreateLayoutInteractivity(
      const std::shared_ptr<CreativeModel>& creativeModel) = 0;
};

// Passes every action to each handler in order.
class LayoutInteractivityComposite final : public ILayoutInteractivity {
 public:
  explicit LayoutInteractivityComposite(std::vector<std::shared_ptr<ILayoutInteractivity>> layoutInteractivities)
      : layoutInteractivities_(std::move(layoutInteractivities)) {}
  void Interact(const std::string& name, ElementTypeManifest kind) override {
    for (const auto& interactivity : layoutInteractivities_) interactivity->Interact(name, kind);
  }

 private:
  std::vector<std::shared_ptr<ILayoutInteractivity>> layoutInteractivities_;
};

// Passes on the actions of one kind only.
class ElementTypeManifestInteractivityProxy final : public ILayoutInteractivity {
 public:
  ElementTypeManifestInteractivityProxy(ElementTypeManifest typeManifest,
                                        std::shared_ptr<ILayoutInteractivity> layoutInteractivity)
      : typeManifest_(typeManifest), layoutInteractivity_(std::move(layoutInteractivity)) {}
  void Interact(const std::string& name, ElementTypeManifest kind) override {
    if (kind == typeManifest_) layoutInteractivity_->Interact(name, kind);
  }

 private:
  ElementTypeManifest typeManifest_;
  std::shared_ptr<ILayoutInteractivity> layoutInteractivity_;
};

// Sends "creative_action" {id, layout_internal_name}, whatever the kind.
class CreativeTriggerInteractivity final : public ILayoutInteractivity {
 public:
  CreativeTriggerInteractivity(std::shared_ptr<ITriggersFacade> triggersFacade, std::int32_t offerId)
      : triggersFacade_(std::move(triggersFacade)), offerId_(offerId) {}
  void Interact(const std::string& name, ElementTypeManifest kind) override;

 private:
  std::shared_ptr<ITriggersFacade> triggersFacade_;
  std::int32_t offerId_;
};

// Opens the app link of the app-link entry with the element's name; of
// two entries with one name the later wins.
class AppLinkLayoutInteractivity final : public ILayoutInteractivity {
 public:
  AppLinkLayoutInteractivity(std::shared_ptr<CreativeModel> creativeModel, Logging::ILoggerFactory& loggerFactory,
                             std::shared_ptr<IAppLinkInvoker> appLinkInvoker);
  void Interact(const std::string& name, ElementTypeManifest kind) override;

 private:
  std::shared_ptr<CreativeModel> creativeModel_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::shared_ptr<IAppLinkInvoker> appLinkInvoker_;
  std::optional<std::map<std::string, std::string>> appLinks_;  // built on first use
};

// A purchase inside a group of sequential offers: sends the offer's
// position, index and iteration (none for a free offer) and moves the
// element's position on. A group without offers sends nothing.
class SequentialOffersLayoutInteractivity final : public ILayoutInteractivity {
 public:
  SequentialOffersLayoutInteractivity(std::shared_ptr<CreativeModel> creativeModel,
                                      std::shared_ptr<ITriggersFacade> triggersFacade,
                                      Logging::ILoggerFactory& loggerFactory);
  void Interact(const std::string& name, ElementTypeManifest kind) override;
  [[nodiscard]] const std::map<std::string, std::uint32_t>& SequentialOffersCurrentPositionsDictionary() const {
    return sequentialOffersCurrentPositions_;
  }

 private:
  std::int32_t creativeId_;
  std::shared_ptr<ITriggersFacade> triggersFacade_;
  std::map<std::string, std::uint32_t> sequentialOffersCurrentPositions_;
  std::shared_ptr<CreativeModel> creativeModel_;
  std::shared_ptr<Logging::ILogger<>> logger_;
};

// A purchase inside a group of sequential offers moves the creative
// instance's kept position on, whichever group of the creative it was in.
class SequentialOffersCurrentPositionCachingLayoutInteractivity final : public ILayoutInteractivity {
 public:
  SequentialOffersCurrentPositionCachingLayoutInteractivity(
      std::shared_ptr<CreativeModel> creativeModel,
      std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> sequentialOffersCurrentPositionsTracker)
      : creativeModel_(std::move(creativeModel)),
        sequentialOffersCurrentPositionsTracker_(std::move(sequentialOffersCurrentPositionsTracker)) {}
  void Interact(const std::string&, ElementTypeManifest kind) override {
    if (kind == ElementTypeManifest::SequentialOffers)
      sequentialOffersCurrentPositionsTracker_->IncrementPosition(creativeModel_->InstanceId);
  }

 private:
  std::shared_ptr<CreativeModel> creativeModel_;
  std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> sequentialOffersCurrentPositionsTracker_;
};

// Sends "piggy_opt_in" once per piggy-bank element of the popup.
class PiggyOptInLayoutInteractivity final : public ILayoutInteractivity {
 public:
  PiggyOptInLayoutInteractivity(std::shared_ptr<CreativeModel> creativeModel,
                                std::shared_ptr<ITriggersFacade> triggersFacade,
                                Logging::ILoggerFactory& loggerFactory);
  void Interact(const std::string& name, ElementTypeManifest kind) override;

 private:
  std::shared_ptr<CreativeModel> creativeModel_;
  std::shared_ptr<ITriggersFacade> triggersFacade_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::set<std::string> sentTriggerLayoutComponentInternalName_;
};

// Sends "piggy_break_success" on every successful piggy purchase.
class PiggyBreakSuccessTriggerLayoutInteractivity final : public ILayoutInteractivity {
 public:
  PiggyBreakSuccessTriggerLayoutInteractivity(std::shared_ptr<CreativeModel> creativeModel,
                                              std::shared_ptr<ITriggersFacade> triggersFacade,
                                              Logging::ILoggerFactory& loggerFactory);
  void Interact(const std::string& name, ElementTypeManifest kind) override;

 private:
  std::shared_ptr<CreativeModel> creativeModel_;
  std::shared_ptr<ITriggersFacade> triggersFacade_;
  std::shared_ptr<Logging::ILogger<>> logger_;
};

// Campaign creatives: app links, then "creative_action" for offers, app
// links and closes, then sequential offers' trigger and kept position.
class LiveOpsLayoutInteractivityFabric final : public ILayoutInteractivityFabric {
 public:
  LiveOpsLayoutInteractivityFabric(
      std::shared_ptr<ITriggersFacade> triggersFacade, Logging::ILoggerFactory& loggerFactory,
      std::shared_ptr<IAppLinkInvoker> appLinkInvoker,
      std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> sequentialOffersCurrentPositionsTrackerV2)
      : triggersFacade_(std::move(triggersFacade)),
        loggerFactory_(loggerFactory),
        appLinkInvoker_(std::move(appLinkInvoker)),
        sequentialOffersCurrentPositionsTrackerV2_(std::move(sequentialOffersCurrentPositionsTrackerV2)) {}
  std::shared_ptr<ILayoutInteractivity> CreateLayoutInteractivity(
      const std::shared_ptr<CreativeModel>& creativeModel) override;

 private:
  std::shared_ptr<ITriggersFacade> triggersFacade_;
  Logging::ILoggerFactory& loggerFactory_;
  std::shared_ptr<IAppLinkInvoker> appLinkInvoker_;
  std::shared_ptr<ISequentialOffersCurrentPositionsTrackerV2> sequentialOffersCurrentPositionsTrackerV2_;
};

// Piggy-bank creatives: opt-in and break success only, so a close sends
// nothing.
class PiggyBankLayoutInteractivityFabric final : public ILayoutInteractivityFabric {
 public:
  PiggyBankLayoutInteractivityFabric(std::shared_ptr<ITriggersFacade> triggersFacade,
                                     Logging::ILoggerFactory& loggerFactory)
      : triggersFacade_(std::move(triggersFacade)), loggerFactory_(loggerFactory) {}
  std::shared_ptr<ILayoutInteractivity> CreateLayoutInteractivity(
      const std::shared_ptr<CreativeModel>& creativeModel) override;

 private:
  std::shared_ptr<ITriggersFacade> triggersFacade_;
  Logging::ILoggerFactory& loggerFactory_;
};

}  // namespace Calmorren::LiveOps
