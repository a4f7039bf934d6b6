#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Calmorren::CommandLine {

// Launch arguments through the command-line plug-in's Java class; a
// failure of the platform call (class missing) reaches the caller.
class CommandLine {
 public:
  // The text of the argument, nullopt when it is absent.
  static std::optional<std::string> Get(std::string_view argument_name);
};

}  // namespace Calmorren::CommandLine
