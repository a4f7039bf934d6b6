/*
 * Bridges an Android ad plug-in to the provider's interstitial events. Init connects the
 * scene-object and receiver channels, then creates the plug-in object; both channels end in
 * ProcessCallback, which parses a message and has Dispatch raise the matching event. Requests run
 * as detached coroutines that share one teardown token, and their failures come out as
 * FailedToLoad. A show parks its closing callback in interstitialCallback_ until a hidden or
 * display-failed message runs it. Init has to finish before a request or show, since both need
 * javaObject_.
 */
#include "ads/networks/native_ad_provider.h"

#include "ads/networks/native_message.h"

#include <fmt/format.h>

#include "engine/android/java_object.h"
#include "engine/android/native_message_receiver.h"
#include "engine/async/awaitables.h"
#include "engine/runtime/log.h"
#include "foundation/http/http_logging.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

using Calmorren::Logging::Log;
using Json = Calmorren::Serialization::Json;

// Before component updates, as the engine delivers named-object messages.
constexpr int kInboxOrder = -1000;

}  // namespace

NativeAdProvider::~NativeAdProvider() {
  // Cancelling ends the waiting loads with a cancellation, which raises no event. loop_ is a raw
  // pointer, so it is followed only while the current loop is still the one Init used.
  teardown_.Cancel();
  if (loop_ != nullptr && engine::PlayerLoop::TryCurrent() == loop_) loop_->Remove(inboxHandler_);
}

std::string NativeAdProvider::LogPrefix() const { return "[KVRSDK][Ads][" + network_.NameForLogs + "] "; }

engine::Task<> NativeAdProvider::Init(IAdsFacade& adManager) {
  co_await AdProvider::Init(adManager);
  if (auto* loop = engine::PlayerLoop::TryCurrent()) {
    auto& receiver = engine::android::CreateCallbackObject(network_.CallbackHelperName);
    // The receiver is held by reference and not owned here, so the weak alive_ flag makes a
    // message that comes after destruction do nothing.
    receiver.On("MessageFromNative", [this, alive = std::weak_ptr<bool>(alive_)](const std::string& message) {
      if (alive.lock()) ProcessCallback(message);
    });
    loop_ = loop;
    inboxHandler_ = loop->Add(
        engine::LoopPhase::Update,
        [this] {
          // TakeAll empties the inbox in one go, so a message posted while this batch is handled
          // waits for the next Update.
          for (const auto& message : inbox_->TakeAll()) ProcessCallback(message);
        },
        kInboxOrder);
  }
  CreateNativeAdProvider();
  SetInitialized(true);
}

void NativeAdProvider::CreateNativeAdProvider() {
  auto receiver = std::make_shared<engine::android::JavaObject>(kCallbackReceiverInterface);
  receiver->Define("Notify",
                   [inbox = std::weak_ptr<NativeMessageInbox>(inbox_)](
                       std::span<const engine::android::JavaValue> args) -> engine::android::JavaValue {
                     if (args.empty()) throw engine::android::JavaException("Notify needs its message");
                     // This can run on a plug-in thread, so it touches only the inbox and no
                     // adapter state. The weak pointer turns a call after teardown into a no-op.
                     if (const auto live = inbox.lock()) live->Post(engine::android::FromJava<std::string>(args[0]));
                     return {};
                   });
  javaObject_.emplace(network_.AndroidClassName);
  javaObject_->Call("configure", network_.CallbackHelperName, engine::android::JavaObjectPtr(receiver));
}

const engine::android::AndroidJavaObject& NativeAdProvider::AdUnitObject(const std::string& adUnitId) {
  if (const auto found = adUnitJavaObjects_.find(adUnitId); found != adUnitJavaObjects_.end()) return found->second;
  if (!javaObject_) throw std::logic_error(LogPrefix() + "The adapter is not initialised");
  // Throws, storing nothing, when the plug-in answers no object.
  auto unit = javaObject_->CallObject("getInterstitialAdUnit", adUnitId);
  // A std::map keeps its elements in place, so the returned reference stays valid as more ad units
  // are added.
  return adUnitJavaObjects_.emplace(adUnitId, std::move(unit)).first->second;
}

engine::Task<bool> NativeAdProvider::WaitForNetworkSdk() {
  if (!javaObject_) throw std::logic_error(LogPrefix() + "The adapter is not initialised");
  if (javaObject_->Call<bool>("isInitialized")) co_return true;
  Log::Info(LogPrefix() + "Not yet initialized. Ad request will be paused.");
  auto& time = engine::PlayerLoop::Current().time();
  const double started = time.realtime_since_startup();
  while (!javaObject_->Call<bool>("isInitialized")) {
    // isInitialized is asked again after each delay and before this check, so an SDK that comes up
    // in the last interval still counts: at 14.95 s the loop waits once more, and a yes at 15.05 s
    // returns true. Real time and an unscaled delay keep the limit running while game time is
    // paused.
    if (time.realtime_since_startup() - started >= kReadyTimeoutSeconds) co_return false;
    co_await engine::Delay(kPollSeconds, engine::DelayType::Unscaled, Teardown());
  }
  Log::Info(fmt::format("{}Initialized after: {} seconds", LogPrefix(),
                        static_cast<float>(time.realtime_since_startup() - started)));
  co_return true;
}

void NativeAdProvider::RaiseFailedToLoad(const ErrorInfo& error) {
  auto& failed = Callbacks(AdFormat::Interstitial).FailedToLoad;
  if (!failed.Empty()) failed.Raise(error);
}

void NativeAdProvider::RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings&) {
  FailingToLoadOnException(adUnitId, Load(adUnitId, cpmFloor)).Forget();
}

// The id is taken by value because the coroutine can outlive the caller's string. Awaiting inside
// the try also catches what is thrown after a suspension.
engine::Task<> NativeAdProvider::FailingToLoadOnException(std::string adUnitId, engine::Task<> load) {
  try {
    co_await load;
  } catch (const engine::OperationCanceledException&) {
    // Torn down: nobody is left to hear about it.
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
    RaiseFailedToLoad({adUnitId, std::nullopt, fmt::format("Exception with message: \"{}\"", error.what())});
  }
}

engine::Task<> NativeAdProvider::Load(std::string adUnitId, float cpmFloor) {
  if (!co_await WaitForNetworkSdk()) {
    Log::Info(fmt::format("{}Not initialized after {} seconds; the request for \"{}\" fails", LogPrefix(),
                          kReadyTimeoutSeconds, adUnitId));
    RaiseFailedToLoad({adUnitId, std::nullopt, "Network SDK not initialized"});
    co_return;
  }
  AdUnitObject(adUnitId).Call("requestWithCpmFloor", cpmFloor, TestMode());
}

void NativeAdProvider::ShowInterstitial(const std::string& adUnitId, std::function<void()> onClosed) {
  interstitialCallback_ = [this, onClosed = std::move(onClosed)] {
    // Clearing interstitialCallback_ destroys this very lambda and its captures, so the callback
    // is first copied to the stack. Clearing before the call also lets the callback start another
    // show.
    const auto callback = onClosed;
    interstitialCallback_ = nullptr;
    if (callback) callback();
  };
  AdUnitObject(adUnitId).Call("show");
}

void NativeAdProvider::RaiseThenFinishShow(const std::function<void()>& raise) {
  // The caller of the show waits for its end, so it ends even when the
  // message cannot be converted.
  try {
    raise();
  } catch (...) {
    if (interstitialCallback_) interstitialCallback_();
    throw;
  }
  if (interstitialCallback_) interstitialCallback_();
}

void NativeAdProvider::ProcessCallback(const std::string& json) {
  Log::Verbose(LogPrefix() + "MessageFromNative \"" + Calmorren::Http::MaskCredentials(json) + "\"");
  const auto message = ParseNativeMessage(json, LogPrefix());
  if (!message) return;
  // A payload that fails to convert is logged here, so the rest of the inbox batch is still
  // handled.
  try {
    Dispatch(message->first, message->second);
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
}

void NativeAdProvider::Dispatch(const std::string& action, const Json& payload) {
  auto& events = Callbacks(AdFormat::Interstitial);
  // With no listener the payload is not converted, so a missing member throws nothing then.
  const auto raiseAd = [&](SafeEvent<const AdInfo&>& event) {
    if (!event.Empty()) event.Raise(ConvertAdInfo(payload));
  };
  const auto raiseError = [&](SafeEvent<const ErrorInfo&>& event) {
    if (!event.Empty()) event.Raise(ConvertErrorInfo(payload));
  };
  if (action == "OnInterstitialLoadedEvent") {
    raiseAd(events.Loaded);
  } else if (action == "OnInterstitialLoadFailedEvent") {
    raiseError(events.FailedToLoad);
  } else if (action == "OnInterstitialAdFailedToDisplayEvent") {
    RaiseThenFinishShow([&] { raiseError(events.FailedToDisplay); });
  } else if (action == "OnInterstitialAdHiddenEvent") {
    RaiseThenFinishShow([&] { raiseAd(events.Hidden); });
  } else if (action == "OnInterstitialAdRevenuePaidEvent") {
    raiseAd(events.Shown);
  } else if (action == "OnInterstitialAdClickedEvent") {
    raiseAd(events.Clicked);
  } else if (action == "OnInterstitialAdExpiredEvent") {
    // This message spells its key "adUnitId", where the ad and error infos read "adunit_id", and
    // needs it even with no listener.
    const std::string adUnitId = RequiredString(payload, "adUnitId");
    if (!events.Expired.Empty()) events.Expired.Raise(adUnitId);
  }
}

AdInfo NativeAdProvider::ConvertAdInfo(const Json& payload) { return ReadAdInfo(payload); }

ErrorInfo NativeAdProvider::ConvertErrorInfo(const Json& payload) { return ReadErrorInfo(payload); }

}  // namespace ads
