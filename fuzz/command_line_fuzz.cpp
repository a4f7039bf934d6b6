// Any launch arguments (NUL-separated in the input) answer each lookup with
// a value or its absence, through the engine and the command-line plug-in.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/application.h"
#include "foundation/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{"glimo"};
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  args.push_back(current);
  engine::Application::SetCommandLine(args);
  for (const char* name : {"--frames", "--headless", "-", "", "--capture"}) {
    (void)engine::Application::CommandLineValue(name);
    (void)Calmorren::CommandLine::CommandLine::Get(name);
  }
  return 0;
}
