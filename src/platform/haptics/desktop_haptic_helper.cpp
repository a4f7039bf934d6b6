/*
 * Plays the part of a Java class by registering handlers under its method names. A caller first
 * obtains a handle from newInstance and passes it as argument 0 of the other methods, where Record
 * checks it and logs the call. Registered shapes are shared by all the handles, and the log keeps
 * copies of the waveforms.
 */
#include "platform/haptics/desktop_haptic_helper.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using engine::android::FromJava;
using engine::android::JavaException;
using engine::android::JavaValue;

const JavaValue& Argument(std::span<const JavaValue> args, std::size_t index, const char* method) {
  if (index >= args.size()) throw JavaException(std::string("missing argument of ") + method);
  return args[index];
}

template <class T>
std::vector<T> ArrayArgument(std::span<const JavaValue> args, std::size_t index, const char* method) {
  // Malformed JSON and elements of the wrong type both end up as a Java exception, so callers have
  // one kind of error to handle.
  try {
    return nlohmann::json::parse(FromJava<std::string>(Argument(args, index, method))).get<std::vector<T>>();
  } catch (const nlohmann::json::exception& error) {
    throw JavaException(std::string("java.lang.IllegalArgumentException: ") + method + ": " + error.what());
  }
}

DesktopHapticHelper::Waveform WaveformArguments(std::span<const JavaValue> args, const char* method) {
  return {ArrayArgument<std::int64_t>(args, 1, method), ArrayArgument<std::int32_t>(args, 2, method)};
}

}  // namespace

// The handlers capture this, so the object must stay at its address for as long as they can be
// called.
DesktopHapticHelper::DesktopHapticHelper(Device device) : JavaClass(kClassName), device_(std::move(device)) {
  Define("newInstance", [this](std::span<const JavaValue>) -> JavaValue {
    calls_.push_back({"newInstance", 0, {}});
    // Counted up before use: the first handle is 1, and 0 never names an instance.
    return JavaValue(++lastInstance_);
  });
  // Query answers read the device at call time, so a change made through device() shows in the
  // next query.
  DefineQuery("hasVibrator", [this] { return JavaValue(device_.hasVibrator); });
  DefineQuery("hasAmplitudeControl", [this] { return JavaValue(device_.hasAmplitudeControl); });
  DefineQuery("getManufacturer", [this] { return JavaValue(device_.manufacturer); });
  DefineQuery("getApiLevel", [this] { return JavaValue(device_.apiLevel); });
  Define("trigger", [this](std::span<const JavaValue> args) -> JavaValue {
    // The right side of an assignment is evaluated first, so a missing argument throws before the
    // call is recorded.
    Record(args, "trigger").number = FromJava<std::int32_t>(Argument(args, 1, "trigger"));
    return {};
  });
  Define("triggerShape", [this](std::span<const JavaValue> args) -> JavaValue {
    Call& call = Record(args, "triggerShape");
    call.number = FromJava<std::int32_t>(Argument(args, 1, "triggerShape"));
    // Copied at the time of the call; an unknown id is still recorded, with an empty waveform.
    call.waveform = Shape(call.number);
    return {};
  });
  Define("triggerRaw", [this](std::span<const JavaValue> args) -> JavaValue {
    Record(args, "triggerRaw").waveform = WaveformArguments(args, "triggerRaw");
    return {};
  });
  Define("stopVibrating", [this](std::span<const JavaValue> args) -> JavaValue {
    Record(args, "stopVibrating");
    return {};
  });
  Define("registerShape", [this](std::span<const JavaValue> args) -> JavaValue {
    Waveform waveform = WaveformArguments(args, "registerShape");
    // Shapes are never removed, so the count is a free id: the first shape gets 0, the next 1.
    const auto id = static_cast<std::int32_t>(shapes_.size());
    shapes_.emplace(id, waveform);
    Call& call = Record(args, "registerShape");
    call.number = id;
    call.waveform = std::move(waveform);
    return JavaValue(id);
  });
}

// The handler keeps the bare method pointer, so the name must outlive it, as a string literal
// does.
void DesktopHapticHelper::DefineQuery(const char* method, std::function<JavaValue()> answer) {
  Define(method, [this, method, answer = std::move(answer)](std::span<const JavaValue> args) -> JavaValue {
    Record(args, method);
    return answer();
  });
}

// The returned reference lets the handler fill in details, and holds only until the next call is
// recorded or the calls are cleared.
DesktopHapticHelper::Call& DesktopHapticHelper::Record(std::span<const JavaValue> args, const char* method) {
  const auto instance = FromJava<std::int64_t>(Argument(args, 0, method));
  // After two newInstance calls, handles 1 and 2 pass while 0 and 3 are refused.
  if (instance <= 0 || instance > lastInstance_)
    throw JavaException(std::string("java.lang.NullPointerException: ") + method + " on no instance");
  calls_.push_back({method, 0, {}});
  return calls_.back();
}

std::vector<DesktopHapticHelper::Call> DesktopHapticHelper::CallsOf(const std::string& method) const {
  std::vector<Call> found;
  for (const Call& call : calls_)
    if (call.method == method) found.push_back(call);
  return found;
}

DesktopHapticHelper::Waveform DesktopHapticHelper::Shape(std::int32_t id) const {
  const auto it = shapes_.find(id);
  return it == shapes_.end() ? Waveform{} : it->second;
}

}  // namespace platform
