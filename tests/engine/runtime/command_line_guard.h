#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/application.h"

namespace engine::testing {

// Poses the process's launch arguments while it lives, then restores them.
class CommandLineGuard {
 public:
  explicit CommandLineGuard(std::vector<std::string> args) : saved_(Application::CommandLine()) {
    Application::SetCommandLine(std::move(args));
  }
  ~CommandLineGuard() { Application::SetCommandLine(saved_); }
  CommandLineGuard(const CommandLineGuard&) = delete;
  CommandLineGuard& operator=(const CommandLineGuard&) = delete;

 private:
  std::vector<std::string> saved_;
};

}  // namespace engine::testing
