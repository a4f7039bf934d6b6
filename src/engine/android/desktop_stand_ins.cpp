/*
 * Builds desktop versions of three Java classes and registers them under their Java names, so code
 * that calls through the registry runs without a device. Each one defines its methods as lambdas
 * that unpack the arguments and answer with a JavaValue.
 */
#include "engine/android/desktop_stand_ins.h"

#include <chrono>

#include "engine/runtime/application.h"

namespace engine::android {
namespace {

const JavaValue& Argument(std::span<const JavaValue> args, std::size_t index, const char* method) {
  if (index >= args.size()) throw JavaException(std::string("missing argument of ") + method);
  return args[index];
}

}  // namespace

std::shared_ptr<JavaClass> MakeDesktopCommandLine() {
  auto cls = std::make_shared<JavaClass>(kCommandLineClass);
  cls->Define("get", [](std::span<const JavaValue> args) -> JavaValue {
    const auto value = Application::CommandLineValue(FromJava<std::string>(Argument(args, 0, "get")));
    return value ? JavaValue(*value) : JavaValue();
  });
  return cls;
}

DesktopNativeLog::DesktopNativeLog() : JavaClass(kNativeLogClass) {
  // Capturing this holds up because a JavaClass cannot be copied, so the lambda stays with its
  // object. The level is empty until the first call.
  Define("setLogLevel", [this](std::span<const JavaValue> args) -> JavaValue {
    level_ = FromJava<std::int32_t>(Argument(args, 0, "setLogLevel"));
    return {};
  });
}

std::shared_ptr<JavaClass> MakeDesktopSystemClock() {
  auto cls = std::make_shared<JavaClass>(kSystemClockClass);
  cls->Define("elapsedRealtime", [](std::span<const JavaValue>) -> JavaValue {
    // The steady clock never runs backwards, but its starting point is unspecified, so only
    // differences between readings mean anything. The cast truncates: 1,999,999 ns gives 1 ms.
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return JavaValue(static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count()));
  });
  return cls;
}

void RegisterDesktopStandIns(JavaClassRegistry& registry) {
  registry.Register(MakeDesktopCommandLine());
  registry.Register(std::make_shared<DesktopNativeLog>());
  registry.Register(MakeDesktopSystemClock());
}

}  // namespace engine::android
