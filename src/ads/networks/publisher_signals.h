#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/api/ads_config.h"
#include "engine/android/android_java_object.h"

namespace ads {

class IAdsFacade;

// Runs `action`; an exception of it goes to the engine's exception log.
void CatchExceptions(const std::function<void()>& action);

// Liftoff's plug-in signals. Fetching the plug-in's instance at
// construction throws to the creator when it fails.
class LiftoffPublisherSignals {
 public:
  static constexpr const char* kAndroidClass = "com.calmorren.liftoff.LiftoffPublisherSignals";

  LiftoffPublisherSignals();
  // Only "ltv_normalised_360" of the server values, as a double.
  void SetSignals(const Signals& signals);
  void SetLast30DaysUserPltvUsd(double value);
  void ClearAll();

 private:
  engine::android::AndroidJavaObject javaObject_;
};

// InMobi's plug-in signals: the server's acquisition source and CPM
// averages (sent per impression, so divided by 1000) and the session
// depths the client counts. Each signal is set on its own: one that fails
// is logged and the others are still set.
class InMobiPublisherSignals {
 public:
  static constexpr const char* kAndroidClass = "com.calmorren.inmobi.InMobiPublisherSignals";

  explicit InMobiPublisherSignals(IAdsFacade& adManager);
  void SetSignals(const Signals& signals);
  void Set(const std::string& name, int value);
  void Set(const std::string& name, double value);
  void Set(const std::string& name, const std::string& value);
  void ClearAll();

 private:
  IAdsFacade& adManager_;
  engine::android::AndroidJavaObject javaObject_;
};

// The configuration's publisher signals, pushed to Liftoff and then InMobi
// before each ad request and again after a configuration change (cleared
// first). A failure is logged and skips the rest; the caller goes on.
class PublisherSignals {
 public:
  explicit PublisherSignals(IAdsFacade& adManager) : adManager_(adManager), inMobi_(adManager) {}

  void SetSignals();
  void ClearSignals();

 private:
  IAdsFacade& adManager_;
  LiftoffPublisherSignals liftoff_;
  InMobiPublisherSignals inMobi_;
};

// The facade's publisher signals as its seams push them, made at the first
// push: a run without the plug-ins logs that once and goes on without
// signals.
class PublisherSignalsOnDemand {
 public:
  void Set(IAdsFacade& adManager);
  // Cleared and set again: the configuration changed.
  void Reset(IAdsFacade& adManager);

 private:
  PublisherSignals* For(IAdsFacade& adManager);

  std::optional<PublisherSignals> signals_;
  bool unavailable_ = false;
};

}  // namespace ads
