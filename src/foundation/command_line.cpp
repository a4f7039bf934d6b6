/*
 * Reads one launch argument by a static Java call, releasing the class wrapper before the value,
 * already held as a C++ string, is returned.
 */
#include "foundation/command_line.h"

#include "engine/android/android_java_class.h"
#include "engine/android/desktop_stand_ins.h"

namespace Calmorren::CommandLine {

std::optional<std::string> CommandLine::Get(std::string_view argument_name) {
  engine::android::AndroidJavaClass cls(engine::android::kCommandLineClass);
  auto value = cls.CallStatic<std::optional<std::string>>("get", argument_name);
  cls.Dispose();
  return value;
}

}  // namespace Calmorren::CommandLine
