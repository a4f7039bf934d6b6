#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/object_template.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"
#include "foundation/logger_factory.h"
#include "liveops/creatives/creative_instantiate_prefab_factory.h"
#include "liveops/creatives/creative_model.h"
#include "liveops/creatives/live_ops_popup_component.h"
#include "liveops/files/live_ops_file.h"

namespace Calmorren::LiveOps {

// One received popup: its model and its downloaded file. Showing loads the
// template once per creative, makes an instance and fills it; closing
// destroys the instance and unloads the file unless another creative still
// uses it.
class Creative final : public std::enable_shared_from_this<Creative> {
 public:
  // `services` are what the shown popup's elements get; the popup is made
  // by `instantiatePrefabFactory` (a CreativeInstantiatePrefabFactory
  // without one).
  Creative(std::shared_ptr<CreativeModel> model, std::shared_ptr<ILiveOpsFile> liveOpsFile,
           Logging::ILoggerFactory& loggerFactory, PopupServices services = {},
           std::shared_ptr<const ICreativeInstantiatePrefabFactory> instantiatePrefabFactory = {});

  // The shown instance; null (logged, the instance destroyed) when any step
  // fails, a layout entry of the wrong kind included.
  engine::Task<LiveOpsPopupComponent*> ShowPopupAsync();
  // Loads the template ahead of showing; a failure is logged only.
  engine::Task<> PreLoadPopupAsync();
  void Close();
  // The offers of the layout's offer groups, groups and their offers in
  // order, then those of its offer containers; piggy offers are not offers
  // here.
  [[nodiscard]] std::vector<OfferContainerLayoutValue> GetOffers() const;

  [[nodiscard]] const std::shared_ptr<ILiveOpsFile>& LiveOpsFile() const { return liveOpsFile_; }
  [[nodiscard]] CreativeModel& Model() const { return *model_; }
  [[nodiscard]] const std::shared_ptr<CreativeModel>& ModelPointer() const { return model_; }
  [[nodiscard]] std::int32_t Id() const { return model_->Id; }
  [[nodiscard]] std::uint32_t VariantId() const { return model_->VariantId; }
  [[nodiscard]] const std::string& ConfigRef() const { return model_->ConfigRef; }
  [[nodiscard]] ManifestCreativeType CreativeType() const { return model_->CreativeType; }

  engine::Event<Creative&> Displayed;
  engine::Event<Creative&> Closed;

 private:
  engine::Task<std::shared_ptr<const engine::ObjectTemplate>> LoadPopupAsync();

  std::shared_ptr<CreativeModel> model_;
  std::shared_ptr<ILiveOpsFile> liveOpsFile_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::optional<engine::Task<std::shared_ptr<const engine::ObjectTemplate>>> loadPopupComponentTask_;
  PopupServices services_;
  std::shared_ptr<const ICreativeInstantiatePrefabFactory> instantiatePrefabFactory_;
  engine::ObjectRef<LiveOpsPopupComponent> popupComponent_;
  engine::Subscription popupClosed_;
};

}  // namespace Calmorren::LiveOps
