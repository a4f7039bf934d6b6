/*
 * Writes each publisher-signal call as one line of text in a list the class exposes. One handler
 * factory serves all three methods, and the handlers share the list through calls_, so the lines
 * stand in call order across methods.
 */
#include "platform/adnetworks/desktop_publisher_signals.h"

#include <fmt/format.h>

#include "engine/android/java_object.h"

namespace platform::adnetworks {
namespace {

using engine::android::JavaValue;
using Args = std::span<const JavaValue>;

// Quotes keep the string "3" apart from the number 3 in the record. A value of another type throws
// before anything is recorded.
std::string Text(const JavaValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
  if (const auto* number = std::get_if<double>(&value)) return fmt::format("{}", *number);
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return std::to_string(*integer);
  throw engine::android::JavaException("java.lang.IllegalArgumentException: a signal takes a String, double or int");
}

}  // namespace

DesktopPublisherSignals::DesktopPublisherSignals(std::string className) : JavaClass(std::move(className)) {
  auto instance = std::make_shared<engine::android::JavaObject>(name());
  const auto record = [calls = calls_](std::string method) {
    return [calls, method = std::move(method)](Args args) -> JavaValue {
      std::string text = method + "(";
      for (std::size_t i = 0; i < args.size(); ++i) {
        // Of two arguments the first is the signal's name, written bare, and must be a string; a
        // lone argument is a value. So ("x", "y") becomes (x, "y"), while ("y") becomes ("y").
        const bool name = i == 0 && args.size() == 2;
        text += (i == 0 ? "" : ", ") + (name ? std::get<std::string>(args[i]) : Text(args[i]));
      }
      calls->push_back(text + ")");
      return {};
    };
  };
  instance->Define("set", record("set"));
  instance->Define("setLast30DaysUserPltvUsd", record("setLast30DaysUserPltvUsd"));
  instance->Define("clearAll", record("clearAll"));
  Define("getInstance", [instance](Args) -> JavaValue { return instance; });
}

void RegisterDesktopPublisherSignals(engine::android::JavaClassRegistry& registry) {
  // Each class has its own list, so the signals of the two networks do not mix.
  registry.Register(std::make_shared<DesktopPublisherSignals>("com.calmorren.liftoff.LiftoffPublisherSignals"));
  registry.Register(std::make_shared<DesktopPublisherSignals>("com.calmorren.inmobi.InMobiPublisherSignals"));
}

}  // namespace platform::adnetworks
