/*
 * Passes publisher signals from the configuration to two Java plug-in singletons, Liftoff and
 * InMobi. PublisherSignalsOnDemand builds the pair at the first push and remembers a failed build.
 * From there control goes to PublisherSignals, which hands each network its own part of the
 * settings. Setters are wrapped one by one in CatchExceptions, inside a wider one around the whole
 * push, so a bad value costs one signal and not the push.
 */
#include "ads/networks/publisher_signals.h"

#include <algorithm>
#include <stdexcept>

#include "ads/providers/ads_facade.h"
#include "engine/android/android_java_class.h"
#include "engine/runtime/log.h"

namespace ads {
namespace {

using Calmorren::Serialization::Json;

engine::android::AndroidJavaObject Instance(const char* className) {
  engine::android::AndroidJavaClass signalsClass(className);
  // The plug-in is a Java singleton reached through its static getInstance. The class handle is
  // needed just for this call, so it is disposed before the instance is returned.
  auto instance =
      engine::android::AndroidJavaObject(signalsClass.CallStatic<engine::android::JavaObjectPtr>("getInstance"));
  signalsClass.Dispose();
  return instance;
}

// Accepts a number or a string holding one, so 2.5 and "2.5" give the same double. Anything else,
// null included, throws, as does a string that std::stod can't read; callers run it inside
// CatchExceptions.
double AsDouble(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return std::stod(value.get<std::string>());
  throw std::invalid_argument("a publisher signal is not a number: " + value.dump());
}

bool HasClient(const Signals& signals, const char* name) {
  return std::ranges::find(signals.Client, name) != signals.Client.end();
}

}  // namespace

// Catches what derives from std::exception; any other thrown type passes through to the caller.
void CatchExceptions(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
}

LiftoffPublisherSignals::LiftoffPublisherSignals() : javaObject_(Instance(kAndroidClass)) {}

void LiftoffPublisherSignals::SetSignals(const Signals& signals) {
  const auto ltv = signals.Server.find("ltv_normalised_360");
  if (ltv != signals.Server.end()) CatchExceptions([&] { SetLast30DaysUserPltvUsd(AsDouble(ltv->second)); });
}

void LiftoffPublisherSignals::SetLast30DaysUserPltvUsd(double value) {
  javaObject_.Call("setLast30DaysUserPltvUsd", value);
}

void LiftoffPublisherSignals::ClearAll() { javaObject_.Call("clearAll"); }

InMobiPublisherSignals::InMobiPublisherSignals(IAdsFacade& adManager)
    : adManager_(adManager), javaObject_(Instance(kAndroidClass)) {}

void InMobiPublisherSignals::SetSignals(const Signals& signals) {
  // A name the server did not send is skipped without a log line, and the plug-in is not called
  // for it.
  const auto server = [&](const char* name, const std::function<void(const Json&)>& set) {
    const auto value = signals.Server.find(name);
    if (value != signals.Server.end()) CatchExceptions([&] { set(value->second); });
  };
  server("acquisition_source",
         [this](const Json& value) { Set("ua_type", value.is_string() ? value.get<std::string>() : value.dump()); });
  // An average CPM of 2.5 is sent as 0.0025.
  server("avg_cpm_last_10_inter", [this](const Json& value) { Set("abp_10_int", AsDouble(value) / 1000); });
  server("avg_cpm_last_10_rv", [this](const Json& value) { Set("abp_10_rew", AsDouble(value) / 1000); });
  if (HasClient(signals, "session_depth_inter"))
    CatchExceptions([this] { Set("s_dep_int", adManager_.Stats().InterstitialShowCount); });
  if (HasClient(signals, "session_depth_rv"))
    CatchExceptions([this] { Set("s_dep_rew", adManager_.Stats().RewardedShowCount); });
}

void InMobiPublisherSignals::Set(const std::string& name, int value) { javaObject_.Call("set", name, value); }
void InMobiPublisherSignals::Set(const std::string& name, double value) { javaObject_.Call("set", name, value); }
void InMobiPublisherSignals::Set(const std::string& name, const std::string& value) {
  javaObject_.Call("set", name, value);
}

void InMobiPublisherSignals::ClearAll() { javaObject_.Call("clearAll"); }

void PublisherSignals::SetSignals() {
  CatchExceptions([this] {
    const auto& settings = adManager_.Config().PublisherSignals;
    liftoff_.SetSignals(settings.Liftoff);
    inMobi_.SetSignals(settings.InMobi);
  });
}

void PublisherSignals::ClearSignals() {
  // One guard covers both calls, so an exception from Liftoff's ClearAll leaves InMobi's signals
  // uncleared.
  CatchExceptions([this] {
    liftoff_.ClearAll();
    inMobi_.ClearAll();
  });
}

PublisherSignals* PublisherSignalsOnDemand::For(IAdsFacade& adManager) {
  if (!signals_ && !unavailable_) {
    // When the constructor throws, emplace leaves the optional empty. That sets unavailable_, and
    // later calls return null without trying or logging again.
    CatchExceptions([&] { signals_.emplace(adManager); });
    unavailable_ = !signals_;
  }
  return signals_ ? &*signals_ : nullptr;
}

void PublisherSignalsOnDemand::Set(IAdsFacade& adManager) {
  if (auto* signals = For(adManager)) signals->SetSignals();
}

void PublisherSignalsOnDemand::Reset(IAdsFacade& adManager) {
  if (auto* signals = For(adManager)) {
    // Setting does not touch signals the new configuration leaves out, hence the clear first. A
    // failed clear is logged inside and the set still runs.
    signals->ClearSignals();
    signals->SetSignals();
  }
}

}  // namespace ads
