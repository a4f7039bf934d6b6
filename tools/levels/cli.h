#pragma once

#include <ostream>
#include <span>
#include <string>

namespace levels {

// Exit codes of the `levels` program.
enum ExitCode : int {
  kExitOk = 0,
  // Unsolvable, or a solution that does not replay to a win.
  kExitFailed = 1,
  // Bad arguments, or a file that is not a level record or solution.
  kExitUsage = 2,
  kExitBudgetExceeded = 3,
};

// The `levels` program without its process: `args` excludes the program
// name. Output goes to `out`, errors to `err`.
int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace levels
