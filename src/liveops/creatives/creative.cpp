/*
 * Takes one popup from download to teardown: the template is loaded from the file, instantiated,
 * filled and announced through Displayed. Preloading and showing share one stored load task. The
 * popup's own Closed event leads back to Close, which destroys the instance, raises the creative's
 * Closed and unloads the file last.
 */
#include "liveops/creatives/creative.h"

#include <stdexcept>

#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {

Creative::Creative(std::shared_ptr<CreativeModel> model, std::shared_ptr<ILiveOpsFile> liveOpsFile,
                   Logging::ILoggerFactory& loggerFactory, PopupServices services,
                   std::shared_ptr<const ICreativeInstantiatePrefabFactory> instantiatePrefabFactory)
    : model_(std::move(model)),
      liveOpsFile_(std::move(liveOpsFile)),
      logger_(GetCreativeLogger(loggerFactory)),
      services_(std::move(services)),
      instantiatePrefabFactory_(instantiatePrefabFactory ? std::move(instantiatePrefabFactory)
                                                         : std::make_shared<CreativeInstantiatePrefabFactory>()) {
  if (!services_.loggerFactory) services_.loggerFactory = &loggerFactory;
}

engine::Task<std::shared_ptr<const engine::ObjectTemplate>> Creative::LoadPopupAsync() {
  // Stored before it completes, so a show that starts during a preload awaits the same load.
  if (!loadPopupComponentTask_) loadPopupComponentTask_ = liveOpsFile_->LoadAsync(model_->InternalName);
  return *loadPopupComponentTask_;
}

engine::Task<> Creative::PreLoadPopupAsync() {
  // Keeps the creative alive while the coroutine is suspended, even if the caller drops its
  // reference.
  const auto self = shared_from_this();
  try {
    co_await LoadPopupAsync();
  } catch (const std::exception& error) {
    Write(logger_->Error(), "Failed to preload popup \"" + model_->InternalName + "\"");
    engine::Log::Exception(error);
  }
}

engine::Task<LiveOpsPopupComponent*> Creative::ShowPopupAsync() {
  const auto self = shared_from_this();
  try {
    const auto popupTemplate = co_await LoadPopupAsync();
    if (!popupTemplate) throw std::runtime_error("the file holds no template " + model_->InternalName);
    LiveOpsPopupComponent* popup = &instantiatePrefabFactory_->InstantiatePrefab(*popupTemplate);
    try {
      popup->Show(*model_, services_);
    } catch (...) {
      // The instance is already in the scene when filling it fails, so it goes before the outer
      // handler logs the error.
      engine::Object::Destroy(&popup->gameObject());
      throw;
    }
    popupComponent_ = popup;
    // Weak, so that the handler stored for this creative's own popup does not keep the creative
    // alive.
    const std::weak_ptr<Creative> weak = self;
    popupClosed_ = popup->Closed().Subscribe([weak] {
      if (const auto creative = weak.lock()) creative->Close();
    });
    Displayed.Raise(*this);
    co_return popup;
  } catch (const std::exception& error) {
    Write(logger_->Error(), "Failed to instantiate popup \"" + model_->InternalName + "\"");
    engine::Log::Exception(error);
  }
  co_return nullptr;
}

void Creative::Close() {
  // A Closed subscriber may drop the last other reference, and members are still used after the
  // event.
  const auto self = shared_from_this();
  popupClosed_ = {};
  if (LiveOpsPopupComponent* popup = popupComponent_.get()) {
    popup->gameObject().SetActive(false);
    engine::Object::Destroy(&popup->gameObject());
  }
  popupComponent_ = nullptr;
  Closed.Raise(*this);
  // Comes after the event, so a subscriber that releases this creative has already taken it out of
  // what IsFileUsed looks at.
  if (liveOpsFile_->Loaded()) liveOpsFile_->Unload();
}

std::vector<OfferContainerLayoutValue> Creative::GetOffers() const {
  std::vector<OfferContainerLayoutValue> offers;
  if (!model_->Layout) return offers;
  // Two passes keep group offers first: a layout of container A followed by a group of B and C
  // gives B, C, A.
  for (const auto& entry : *model_->Layout)
    if (const auto* group = LayoutAs<SequentialOffersLayoutValue>(entry.get()))
      offers.insert(offers.end(), group->Value().offers.begin(), group->Value().offers.end());
  for (const auto& entry : *model_->Layout)
    if (const auto* offer = LayoutAs<OfferContainerLayoutValue>(entry.get())) offers.push_back(offer->Value());
  return offers;
}

}  // namespace Calmorren::LiveOps
