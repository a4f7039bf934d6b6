/*
 * Turns the player's actions on a shown popup's elements into triggers and opened app links. Two
 * fabrics each build a composite for one creative, and it hands every action, as an entry name and
 * an element kind, to its handlers in list order. Kinds are filtered by the handler itself or by a
 * proxy in front of it. The handlers share the creative's model, while links, positions and sent
 * opt-ins are kept per handler and start afresh with each one built.
 */
#include "liveops/creatives/layout_interactivity.h"

#include <algorithm>
#include <limits>

#include "liveops/core/live_ops_triggers.h"
#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {
// The kind is not looked at here, so filtering is left to the proxies around this handler; placed
// bare in a composite, it would send a trigger for every kind reported.
void CreativeTriggerInteractivity::Interact(const std::string& name, ElementTypeManifest) {
  triggersFacade_->SendTrigger(CreativeActionTrigger(offerId_, name));
}

AppLinkLayoutInteractivity::AppLinkLayoutInteractivity(std::shared_ptr<CreativeModel> creativeModel,
                                                       Logging::ILoggerFactory& loggerFactory,
                                                       std::shared_ptr<IAppLinkInvoker> appLinkInvoker)
    : creativeModel_(std::move(creativeModel)),
      logger_(loggerFactory.GetLogger({kSdkTag, "AppLink"})),
      appLinkInvoker_(std::move(appLinkInvoker)) {}

void AppLinkLayoutInteractivity::Interact(const std::string& name, ElementTypeManifest kind) {
  if (kind != ElementTypeManifest::AppLinkButton) return;
  // Built from the layout as it stands at the first app-link click and not rebuilt, so entries
  // added later are not found. A creative without a layout yields an empty map, which still counts
  // as built.
  if (!appLinks_) {
    appLinks_.emplace();
    for (const auto& entry : creativeModel_->Layout.value_or(Layout{}))
      if (const auto* link = LayoutAs<AppLinkButtonLayoutValue>(entry.get()))
        (*appLinks_)[link->InternalName()] = link->Value().AppLink;
  }
  const auto found = appLinks_->find(name);
  if (found == appLinks_->end()) {
    Write(logger_->Error(), "Error searching app_link into creative for the ap_link button " + name);
    return;
  }
  appLinkInvoker_->Invoke(found->second);
}

// Members are initialised in the order the class declares them. creativeId_ comes before
// creativeModel_ there, so the id is read while the parameter still holds the model; the other way
// round it would be read through a moved-from, null pointer.
SequentialOffersLayoutInteractivity::SequentialOffersLayoutInteractivity(
    std::shared_ptr<CreativeModel> creativeModel, std::shared_ptr<ITriggersFacade> triggersFacade,
    Logging::ILoggerFactory& loggerFactory)
    : creativeId_(creativeModel->Id),
      triggersFacade_(std::move(triggersFacade)),
      creativeModel_(std::move(creativeModel)),
      logger_(loggerFactory.GetLogger({kSdkTag, "SequentialOffers"})) {
  for (const auto& entry : creativeModel_->Layout.value_or(Layout{}))
    if (const auto* group = LayoutAs<SequentialOffersLayoutValue>(entry.get()))
      sequentialOffersCurrentPositions_[group->InternalName()] = group->Value().currentPosition;
}

void SequentialOffersLayoutInteractivity::Interact(const std::string& name, ElementTypeManifest kind) {
  if (kind != ElementTypeManifest::SequentialOffers) return;
  const auto found = sequentialOffersCurrentPositions_.find(name);
  if (found == sequentialOffersCurrentPositions_.end()) {
    Write(logger_->Error(), "No sequential offers current position found for layout component internal name: " + name);
    return;
  }
  // The position before the step is reported, as it belongs to the offer just bought. The step
  // comes before the offers are checked, so a free offer or an empty group also moves the position
  // on.
  const std::uint32_t position = found->second;
  found->second += 1;
  // value_or returns a temporary vector, but this pointer leads into a value owned by a shared
  // entry, which the model still holds after the loop.
  const std::vector<OfferContainerLayoutValue>* offers = nullptr;
  for (const auto& entry : creativeModel_->Layout.value_or(Layout{})) {
    const auto* group = LayoutAs<SequentialOffersLayoutValue>(entry.get());
    if (group && group->InternalName() == name) {
      offers = &group->Value().offers;
      break;
    }
  }
  if (!offers) {
    Write(logger_->Error(), "No sequential offers found for layout component internal name: " + name);
    return;
  }
  // An empty group has no offer to report (and no index to divide by).
  if (offers->empty()) {
    Write(logger_->Error(), "No sequential offers found for layout component internal name: " + name);
    return;
  }
  // On the unsigned position, as the chain display computes it: a kept
  // position of 2^31 or more is no negative index. The index is below the
  // count; the iteration is held to the trigger's int range.
  const auto count = static_cast<std::uint64_t>(offers->size());
  // With 3 offers, position 7 gives index 7 % 3 = 1 and iteration 7 / 3 + 1 = 3. The 64-bit count
  // widens the sum: position 4294967295 with a single offer gives 4294967296 instead of wrapping
  // to 0, and is then held to 2147483647.
  const auto index = static_cast<std::int32_t>(position % count);
  const auto iteration = static_cast<std::int32_t>(
      std::min<std::uint64_t>(position / count + 1, std::numeric_limits<std::int32_t>::max()));
  if ((*offers)[static_cast<std::size_t>(index)].priceType == PriceType::Free) return;
  triggersFacade_->SendTrigger(SequentialOfferCreativeActionTrigger(creativeId_, name, position, index, iteration));
}

PiggyOptInLayoutInteractivity::PiggyOptInLayoutInteractivity(std::shared_ptr<CreativeModel> creativeModel,
                                                             std::shared_ptr<ITriggersFacade> triggersFacade,
                                                             Logging::ILoggerFactory& loggerFactory)
    : creativeModel_(std::move(creativeModel)),
      triggersFacade_(std::move(triggersFacade)),
      logger_(loggerFactory.GetLogger({kSdkTag, "PiggyBank", "LayoutInteractivity"})) {}

void PiggyOptInLayoutInteractivity::Interact(const std::string& name, ElementTypeManifest kind) {
  if (kind != ElementTypeManifest::PiggyBankContainer) return;
  // insert reports false for a name already in the set, so test and record are one step. The
  // trigger carries only the creative's id, so two piggy-bank elements send two like triggers.
  if (!sentTriggerLayoutComponentInternalName_.insert(name).second) {
    Write(logger_->Info(), "Ignore Piggy Bank (" + name + ") opt_in twice interacted.");
    return;
  }
  Write(logger_->Info(), "Piggy Bank (" + name + ") opt_in interacted.");
  triggersFacade_->SendTrigger(PiggyOptInTrigger(creativeModel_->Id));
}

PiggyBreakSuccessTriggerLayoutInteractivity::PiggyBreakSuccessTriggerLayoutInteractivity(
    std::shared_ptr<CreativeModel> creativeModel, std::shared_ptr<ITriggersFacade> triggersFacade,
    Logging::ILoggerFactory& loggerFactory)
    : creativeModel_(std::move(creativeModel)),
      triggersFacade_(std::move(triggersFacade)),
      logger_(loggerFactory.GetLogger({kSdkTag, "PiggyBank", "LayoutInteractivity"})) {}

void PiggyBreakSuccessTriggerLayoutInteractivity::Interact(const std::string& name, ElementTypeManifest kind) {
  if (kind != ElementTypeManifest::PiggyOfferContainer) return;
  // Unlike the opt-in above, no record of earlier calls is kept, so the same element sends again
  // each time.
  triggersFacade_->SendTrigger(PiggyBreakSuccessTrigger(creativeModel_->Id));
  Write(logger_->Info(), "Piggy bank " + name + " break success interacted.");
}

std::shared_ptr<ILayoutInteractivity> LiveOpsLayoutInteractivityFabric::CreateLayoutInteractivity(
    const std::shared_ptr<CreativeModel>& creativeModel) {
  // One trigger handler serves three proxies. Their kinds differ, so an action passes at most one
  // of them and is not sent twice.
  const auto trigger = std::make_shared<CreativeTriggerInteractivity>(triggersFacade_, creativeModel->Id);
  const auto proxy = [&](ElementTypeManifest kind, std::shared_ptr<ILayoutInteractivity> inner) {
    return std::make_shared<ElementTypeManifestInteractivityProxy>(kind, std::move(inner));
  };
  // List order is call order: an app-link click opens the link before its trigger is sent.
  // Sequential purchases work on two separate counts, the handler's own by element name and the
  // tracker's by creative instance.
  return std::make_shared<LayoutInteractivityComposite>(std::vector<std::shared_ptr<ILayoutInteractivity>>{
      std::make_shared<AppLinkLayoutInteractivity>(creativeModel, loggerFactory_, appLinkInvoker_),
      proxy(ElementTypeManifest::OfferContainer, trigger), proxy(ElementTypeManifest::AppLinkButton, trigger),
      proxy(ElementTypeManifest::CreativeClose, trigger),
      proxy(ElementTypeManifest::SequentialOffers,
            std::make_shared<SequentialOffersLayoutInteractivity>(creativeModel, triggersFacade_, loggerFactory_)),
      std::make_shared<SequentialOffersCurrentPositionCachingLayoutInteractivity>(
          creativeModel, sequentialOffersCurrentPositionsTrackerV2_)});
}

std::shared_ptr<ILayoutInteractivity> PiggyBankLayoutInteractivityFabric::CreateLayoutInteractivity(
    const std::shared_ptr<CreativeModel>& creativeModel) {
  return std::make_shared<LayoutInteractivityComposite>(std::vector<std::shared_ptr<ILayoutInteractivity>>{
      std::make_shared<PiggyOptInLayoutInteractivity>(creativeModel, triggersFacade_, loggerFactory_),
      std::make_shared<PiggyBreakSuccessTriggerLayoutInteractivity>(creativeModel, triggersFacade_, loggerFactory_)});
}

}  // namespace Calmorren::LiveOps
