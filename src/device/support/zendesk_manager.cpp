/*
 * Runs the support desk as a short-lived copy of a scene asset. Open destroys any earlier copy,
 * instantiates a new one, waits for its Initialized event, then subscribes to its UI and shows the
 * chosen screen. When the support screen opens, HandOver passes it the credentials and ticket
 * fields; when the UI closes, DestroyCopy tears everything down. The copy, its subscriptions and
 * the pending initialisation are shared state that DestroyCopy resets together.
 */
#include "device/support/zendesk_manager.h"

#include "device/support/custom_fields_csv.h"
#include "engine/runtime/game_object.h"

namespace Calmorren::Zendesk {
namespace {

using platform::zendesk::InitialisationStatus;

std::string_view NameOf(InitialisationStatus status) {
  switch (status) {
    case InitialisationStatus::NotInitialised: return "NotInitialised";
    case InitialisationStatus::InProgress: return "InProgress";
    case InitialisationStatus::Initialised: return "Initialised";
    case InitialisationStatus::Failed: return "Failed";
  }
  // Reached when the status holds a value outside the enumerators.
  return "Unknown";
}

// Args is deduced from the handler too, so a bare lambda does not compile; callers wrap it in a
// std::function.
template <class... Args>
engine::Subscription On(engine::Event<Args...>& event, std::function<void(Args...)> handler) {
  return engine::Subscription(event, std::move(handler));
}

}  // namespace

ZendeskFactory::ZendeskFactory(Logging::ILoggerFactory& loggerFactory)
    : logger_(loggerFactory.GetLogger<ZendeskFactory>({"KVRSDK", ZendeskConstants::LogTag})) {}

std::shared_ptr<const engine::Prefab> ZendeskFactory::Load() const {
  auto asset = engine::PrefabRegistry::Find(ZendeskConstants::ResourceName);
  if (!asset)
    if (auto* error = logger_->Error())
      error->Log("The support-desk asset is missing: \"Zendesk\" must exist among the built-in resources.");
  return asset;
}

// Credentials are read through the member because the parameter has been moved from, which relies
// on _dataSource being declared before userCredentials_. A missing asset does not fail
// construction; Open checks for it.
ZendeskManager::ZendeskManager(Logging::ILoggerFactory& loggerFactory,
                               std::shared_ptr<Data::IMutableDataSource<Zendesk::UserCredentials>> dataSource,
                               std::shared_ptr<ZendeskFieldsProvider> fieldsProvider,
                               std::shared_ptr<IZendeskAnalytics> analytics, const ZendeskFactory& factory)
    : _logger(loggerFactory.GetLogger<ZendeskManager>({"KVRSDK", ZendeskConstants::LogTag})),
      _zendeskFieldsProvider(std::move(fieldsProvider)),
      _dataSource(std::move(dataSource)),
      _analytics(std::move(analytics)),
      asset_(factory.Load()),
      userCredentials_(_dataSource->Load().Result) {}

ZendeskManager::~ZendeskManager() {
  // Cancelled before the copy goes, so an Open resumed by the teardown sees it in its own token
  // without reading this object.
  destroyed_.Cancel();
  DestroyCopy();
}

void ZendeskManager::SetUserCredentials(std::optional<Zendesk::UserCredentials> credentials) {
  // The value in memory changes first and stays in use even if the save fails.
  userCredentials_ = std::move(credentials);
  Calmorren::Data::LogIfSaveFailed(_dataSource->Save(userCredentials_), "Support desk credentials");
}

void ZendeskManager::AddCustomField(std::string fieldName, std::function<std::string()> fieldGetter) {
  _zendeskFieldsProvider->AddCustomField(std::move(fieldName), std::move(fieldGetter));
}

void ZendeskManager::DeleteUserInfo() {
  if (!zendeskInstance_) return;
  zendeskInstance_->DeleteUserInfo();
  SetUserCredentials(std::nullopt);
}

// Does no harm when there is no copy, so Open and the destructor call it unconditionally.
// Subscriptions go first, then the pending wait, then the object itself.
void ZendeskManager::DestroyCopy() {
  sdkEvents_.clear();
  // An opening still waiting for this copy ends with it.
  if (initialisation_) initialisation_->TrySetCanceled();
  initialisation_.reset();
  if (zendeskInstance_) engine::Object::Destroy(&zendeskInstance_->gameObject());
  zendeskInstance_.reset();
  isOpened_ = false;
}

engine::Task<> ZendeskManager::Open(bool helpCenter) {
  if (!asset_) {
    if (auto* error = _logger->Error()) error->Log("The support desk cannot open: its asset is missing.");
    co_return;
  }
  DestroyCopy();
  engine::GameObject* root = asset_->Instantiate();
  auto* main = root ? root->GetComponent<platform::zendesk::ZendeskMain>() : nullptr;
  if (!main) {
    if (root) engine::Object::Destroy(root);
    if (auto* error = _logger->Error()) error->Log("The support-desk asset has no ZendeskMain.");
    co_return;
  }
  // Scene loads must not take the copy while its events are subscribed.
  engine::GameObject::DontDestroyOnLoad(root);
  zendeskInstance_ = engine::ObjectRef<platform::zendesk::ZendeskMain>(main);
  // Set before initialisation finishes, so IsOpened is already true during the wait below.
  isOpened_ = true;

  // The copies of this source share one result: the event handler completes it, and DestroyCopy
  // can cancel it through the member. The handler captures the source instead of this, which ties
  // it to this opening alone.
  const engine::TaskCompletionSource<InitialisationStatus> initialised;
  initialisation_ = initialised;
  sdkEvents_.push_back(
      On(main->Initialized, std::function<void(InitialisationStatus)>(
                                [initialised](InitialisationStatus s) { initialised.TrySetResult(s); })));
  const engine::CancellationToken destroyed = destroyed_.Token();
  const InitialisationStatus status = co_await initialised.GetTask();
  // The token is tested first because after destruction zendeskInstance_ must not be read.
  if (destroyed.IsCancellationRequested() || !zendeskInstance_) co_return;
  initialisation_.reset();
  // Drops the Initialized subscription before Subscribe fills the same list with the UI's events.
  sdkEvents_.clear();

  // Done before a screen is opened, so that events raised while opening already have their
  // handlers.
  Subscribe(*zendeskInstance_);
  if (status != InitialisationStatus::Initialised)
    if (auto* error = _logger->Error())
      error->Log("Failed to initialize zendesk. Current status is " + std::string(NameOf(status)));
  auto* ui = zendeskInstance_->zendeskUI;
  if (!ui) co_return;
  if (helpCenter)
    ui->OpenHelpCenter();
  else
    ui->OpenCreateRequest("");
}

void ZendeskManager::Subscribe(platform::zendesk::ZendeskMain& main) {
  auto* ui = main.zendeskUI;
  if (!ui) return;
  // The handlers keep the bare pointers, so both names must be string literals or otherwise
  // outlive the subscriptions.
  const auto interaction = [this](const char* screen, const char* element) {
    return std::function<void()>(
        [this, screen, element] { _analytics->SendScreenInteractionEvent(std::nullopt, screen, element); });
  };
  if (auto* support = ui->zendeskSupportUI) {
    sdkEvents_.push_back(On(support->SupportOpened, std::function<void()>([this] { HandOver(); })));
    sdkEvents_.push_back(On(support->RequestScreenOpened, interaction("Settings", "support")));
    sdkEvents_.push_back(On(support->RequestSent, interaction("ZenDesk", "support_send")));
  }
  if (auto* helpCenter = ui->zendeskHelpCenterUI)
    sdkEvents_.push_back(On(helpCenter->HelpCenterOpened, interaction("Settings", "FAQ")));
  sdkEvents_.push_back(On(ui->Closed, std::function<void()>([this] { DestroyCopy(); })));
}

// Credentials are passed on when the user has not been authenticated before and both email and
// name are filled in. The ticket fields are set in either case, with values collected now, and an
// empty map is handed over too.
void ZendeskManager::HandOver() {
  if (!zendeskInstance_ || !zendeskInstance_->zendeskUI) return;
  auto* support = zendeskInstance_->zendeskUI->zendeskSupportUI;
  if (!support) return;
  if (!zendeskInstance_->IsUserAuthenticatedBefore() && userCredentials_ && !userCredentials_->Email().empty() &&
      !userCredentials_->Name().empty())
    support->SetUserCredentials(userCredentials_->Email(), userCredentials_->Name());
  support->SetInvisibleCustomFields(
      ParseCustomFields(_zendeskFieldsProvider->GetFields(), support->customFieldsFile, *_logger));
}

}  // namespace Calmorren::Zendesk
