/*
 * Chooses the haptic engine from what the vibrator offers and the settings allow. Create sets the
 * logger, collects the wrapper and settings in a context and judges the device. It then returns
 * NoFeedback early where nothing suitable can be played, and otherwise picks a builder first and
 * the UI haptics second, since the UI fallback needs the builder.
 */
#include "device/haptics/android_feedback_factory.h"

#include <algorithm>

#include "device/haptics/android_feedback.h"
#include "device/haptics/android_native_wrapper.h"
#include "device/haptics/android_ui_haptic.h"
#include "device/haptics/haptic_logger.h"
#include "device/haptics/no_feedback.h"
#include "device/haptics/shape_builder_amplitude.h"
#include "device/haptics/shape_builder_off_on_intervals.h"
#include "device/haptics/shape_builder_short_buzz.h"
#include "engine/runtime/system_info.h"

namespace Calmorren::HapticFeedback {
namespace {

using Fallback = HapticFeedbackConfig::Fallback;

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Returns a reference so that Create can replace the logger; the static is shared by all calls,
// and the latest Create decides where they log.
std::shared_ptr<Logging::ILogger<>>& AndroidFeedbackFactory::Logger() {
  // The default factory's until Create sets the one it was given.
  static std::shared_ptr<Logging::ILogger<>> logger = GetHapticLogger(Logging::LoggerFactory::Default());
  return logger;
}

// Trusts a device unless its manufacturer is excluded, and the trusted list then readmits single
// devices. If "X" is excluded and "X1" is listed, X1 passes and X2 does not. The comparison is
// exact, including upper and lower case.
bool AndroidFeedbackFactory::IsValidDevice(const std::string& manufacturer, const std::string& device) {
  const HapticFeedbackConfig config = HapticFeedbackConfigProvider::GetHapticFeedbackConfig();
  const auto& log = *Logger();
  Write(log.Info(), "Manufacturer: " + manufacturer + ", device: " + device);
  bool trusted = true;
  if (Contains(config.ExcludedManufacturers(), manufacturer)) {
    Write(log.Info(), "Manufacturer is not valid");
    trusted = Contains(config.TrustedDevices(), device);
  }
  Write(log.Info(), trusted ? "Device is trusted" : "Device is not trusted");
  return trusted;
}

std::shared_ptr<IHapticFeedback> AndroidFeedbackFactory::Create(std::shared_ptr<IHapticFeedbackProxy> proxy,
                                                                Logging::ILoggerFactory& loggerFactory,
                                                                std::shared_ptr<IAndroidNativeWrapper> nativeWrapper) {
  // Must come before IsValidDevice, which logs through the same static.
  Logger() = GetHapticLogger(loggerFactory);
  const auto& log = *Logger();

  // Making the default wrapper throws a JavaException if the helper class or a method is missing,
  // and Create lets it pass to the caller. The validity flag starts as false because the
  // manufacturer can be read only through the finished wrapper.
  FeedbackCreationContext context{std::move(proxy),
                                  nativeWrapper ? std::move(nativeWrapper) : std::make_shared<AndroidNativeWrapper>(),
                                  HapticFeedbackConfigProvider::GetHapticFeedbackConfig(), false};
  const std::string manufacturer = context.NativeWrapper->Manufacturer();
  context.IsValidManufacturer = IsValidDevice(manufacturer, engine::SystemInfo::deviceModel());
  const auto& wrapper = context.NativeWrapper;
  const Fallback fallback = context.HapticsConfig.FallbackStrategy();

  if (!wrapper->IsHapticSupported()) {
    Write(log.Info(), "There is no support haptic feedback");
    return std::make_shared<NoFeedback>(Logger());
  }
  const bool amplitude = wrapper->IsAmplitudeSupported();
  // None turns haptics off only where amplitude control is missing. An untrusted device that has
  // it goes on and gets ShapeBuilderOffOnIntervals.
  if (!amplitude && fallback == Fallback::None) {
    Write(log.Info(), "Amplitude is not supported, and fallback was set to None. So: NoFeedback");
    return std::make_shared<NoFeedback>(Logger());
  }

  std::shared_ptr<BaseShapeBuilder> builder;
  // A trusted device with amplitude control gets this builder whatever the fallback strategy says.
  if (context.IsValidManufacturer && amplitude) {
    Write(log.Info(), "Using vibration with amplitude");
    builder = std::make_shared<ShapeBuilderAmplitude>(wrapper);
  } else if (fallback == Fallback::ShortBuzz) {
    Write(log.Info(), "Using short buzz as fallback");
    builder = std::make_shared<ShapeBuilderShortBuzz>(wrapper);
  } else {
    Write(log.Info(), fallback == Fallback::OnOffSimulation ? "Using On-Off simulation as fallback"
                                                            : "Using vibration without amplitude (default fallback)");
    builder = std::make_shared<ShapeBuilderOffOnIntervals>(wrapper);
  }

  std::shared_ptr<IAndroidUiHaptic> uiHaptic;
  // The last two conditions are those that chose ShapeBuilderAmplitude, so AndroidUiHaptic is
  // never paired with another builder. At API level 29 such a device still takes the fallback
  // below, at 30 it does not.
  if (wrapper->ApiLevel() >= MinUiHapticApiLevel && amplitude && context.IsValidManufacturer) {
    Write(log.Info(), "Using UI haptics");
    uiHaptic = std::make_shared<AndroidUiHaptic>(wrapper);
  } else {
    Write(log.Info(), "Using UI haptics fallback");
    // The constructor registers shapes at once, so the builder must be ready here. It is passed as
    // a copy because AndroidFeedback receives the same builder below.
    uiHaptic = std::make_shared<AndroidUiHapticFallback>(wrapper, builder);
  }
  return std::make_shared<AndroidFeedback>(std::move(context.Proxy), wrapper, std::move(builder), std::move(uiHaptic));
}

}  // namespace Calmorren::HapticFeedback
