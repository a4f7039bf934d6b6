#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ads/networks/native_message_inbox.h"
#include "ads/providers/ad_provider.h"
#include "engine/android/android_java_object.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/player_loop.h"
#include "foundation/json_codec.h"

namespace ads {

// The names one network's adapter goes by.
struct NativeNetwork {
  // The mediation name the slot configuration uses ("meta").
  std::string Name;
  std::string NameForLogs;
  // The scene object the plug-in sends its messages to.
  std::string CallbackHelperName;
  std::string IOSClassName;
  std::string AndroidClassName;
};

// An ad network whose SDK lives in one of the maker's Android plug-in
// classes; interstitials only (rewarded calls do nothing and never answer).
// Init makes the plug-in object and hands it two channels: the scene object
// named CallbackHelperName and a receiver proxy. Each channel is bound to
// this adapter, and receiver messages (which may come on any thread) are
// queued and handled on the main thread in the next Update.
//
// A load waits for the plug-in's network SDK to report itself initialised
// (polled every 100 ms) for at most kReadyTimeoutSeconds, then asks the
// ad-unit object to load; a timeout, or a bridge failure of the wait or the
// call, ends the load in FailedToLoad. An ad-unit object is asked for once
// per id and kept only when the plug-in gave one. The hidden and
// display-failed messages finish the pending show.
//
// Teardown cancels the waits and drops both channels.
class NativeAdProvider : public AdProvider {
 public:
  static constexpr const char* kCallbackReceiverInterface = "com.calmorren.adprovider.AdProvider$CallbackReceiver";
  static constexpr double kPollSeconds = 0.1;
  // A network SDK that has not come up by then is taken as down for this
  // load; the slot's retry asks again later.
  static constexpr double kReadyTimeoutSeconds = 15;

  explicit NativeAdProvider(NativeNetwork network) : network_(std::move(network)) {}
  ~NativeAdProvider() override;

  [[nodiscard]] std::string Name() const override { return network_.Name; }
  [[nodiscard]] const NativeNetwork& Network() const { return network_; }
  [[nodiscard]] virtual bool TestMode() const { return testMode_; }
  virtual void SetTestMode(bool testMode) { testMode_ = testMode; }

  // Fails (Initialized stays false) when the plug-in class cannot be made.
  engine::Task<> Init(IAdsFacade& adManager) override;
  void RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
  void ShowInterstitial(const std::string& adUnitId, std::function<void()> onClosed) override;
  void RequestRewardedVideo(const std::string&, float, const IAdUnitSettings&) override {}
  void ShowRewardedVideo(const std::string&, std::function<void(bool)>) override {}

  // Every message of the plug-in, on either channel. A text that is no
  // JSON object, or has no "action", is logged and dropped.
  virtual void ProcessCallback(const std::string& json);

 protected:
  using Json = Calmorren::Serialization::Json;

  virtual void CreateNativeAdProvider();
  // The plug-ins' common members (native_message.h).
  virtual AdInfo ConvertAdInfo(const Json& payload);
  virtual ErrorInfo ConvertErrorInfo(const Json& payload);

  // The plug-in's object for `adUnitId`; throws when the plug-in has none.
  const engine::android::AndroidJavaObject& AdUnitObject(const std::string& adUnitId);
  // True once the plug-in reports ready; false after kReadyTimeoutSeconds.
  engine::Task<bool> WaitForNetworkSdk();
  void RaiseFailedToLoad(const ErrorInfo& error);
  // Runs `load`; an exception of it is logged and ends the load in
  // FailedToLoad ("Exception with message: \"…\""), a teardown silently.
  engine::Task<> FailingToLoadOnException(std::string adUnitId, engine::Task<> load);
  // "[KVRSDK][Ads][<NameForLogs>] "
  [[nodiscard]] std::string LogPrefix() const;
  [[nodiscard]] engine::CancellationToken Teardown() const { return teardown_.Token(); }

 private:
  engine::Task<> Load(std::string adUnitId, float cpmFloor);
  void Dispatch(const std::string& action, const Json& payload);
  void RaiseThenFinishShow(const std::function<void()>& raise);

  NativeNetwork network_;
  bool testMode_ = false;
  std::optional<engine::android::AndroidJavaObject> javaObject_;
  std::map<std::string, engine::android::AndroidJavaObject> adUnitJavaObjects_;
  std::function<void()> interstitialCallback_;
  std::shared_ptr<NativeMessageInbox> inbox_ = std::make_shared<NativeMessageInbox>();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  engine::PlayerLoop* loop_ = nullptr;
  engine::PlayerLoop::HandlerId inboxHandler_ = 0;
  engine::CancellationTokenSource teardown_;
};

}  // namespace ads
