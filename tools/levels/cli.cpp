/*
 * Runs the levels command line: the first argument picks a subcommand, whose handler parses the
 * rest, writes its results to out and returns the exit code. Handlers report bad arguments by
 * throwing, and RunCli turns exceptions into a line on err and an exit code. Commands that play
 * one level read its record and settle the goal before they build a Board from it. The handlers
 * share no mutable state; what passes between commands goes through level and solution files.
 */
#include "levels/cli.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "levels/board_text.h"
#include "levels/certificate.h"
#include "levels/level_board.h"
#include "levels/level_files.h"
#include "levels/level_set.h"
#include "levels/solver.h"

namespace levels {
namespace {

constexpr std::string_view kHelp = R"(Usage: levels <command> [arguments] [options]

Commands:
  print <level file> [--solution <file>] [--goal need-fill|orders|sort]
      Print the board; with a solution, the board after every pour.
  solve <level file> [--mode optimal|any] [--goal need-fill|orders|sort]
        [--max-states N] [--time-ms N] [--show]
      Solve a level by the game's rules (the solver sees hidden layers).
      --show prints the board after every pour of the solution.
  certify <level file> <solution file> [--goal need-fill|orders|sort]
      Replay a solution through the game's own puzzle, headless.
  generate-set [--out DIR] [--seed N] [--count N]
      Generate, certify and write the built-in level set with its
      solutions and catalog (default folder: the game's assets/Levels).
  check-set [DIR]
      Replay every stored solution of a level folder.
  --help
      This text.

A level file is a level asset ({"Data": record}) or a bare level record.
The goal defaults to the game's: the orders of a level that has any,
otherwise its need-fill bottles. Ad-locked bottles stay closed (no video).
Exit codes: 0 done, 1 unsolvable or not certified, 2 bad arguments or files,
3 the solver's budget ran out (nothing is known then).
)";

// A type of its own, so that RunCli can tell bad arguments from failures during the work and give
// them another exit code. Being a runtime_error, it has to be caught before std::exception.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Positional arguments and --options (each option takes a value unless it
// is a known flag).
struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;

  // Splits the arguments by the names the command declares, so an option meant for another command
  // is refused as unknown. Positionals and options may be mixed in any order, and when an option
  // is repeated the last value wins.
  static Arguments Parse(std::span<const std::string> args, std::span<const std::string_view> valued,
                         std::span<const std::string_view> flags) {
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
      const std::string& arg = args[i];
      if (!arg.starts_with("--")) {
        parsed.positional.push_back(arg);
        continue;
      }
      const auto known = [&](std::span<const std::string_view> names) {
        return std::find(names.begin(), names.end(), arg) != names.end();
      };
      if (known(flags)) {
        // Only the key matters for a flag: Flag() asks whether it is present and never reads the
        // value.
        parsed.options[arg] = "";
      } else if (known(valued)) {
        if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
        // The next argument is taken as the value whatever it looks like, and the increment keeps
        // the loop from reading it again: "--out --seed" gives --out the value "--seed".
        parsed.options[arg] = args[++i];
      } else {
        throw UsageError("unknown option " + arg);
      }
    }
    return parsed;
  }

  // Tells an option that was not given (nothing) from one given with some value, which lets
  // callers apply their own default.
  [[nodiscard]] std::optional<std::string> Option(const std::string& name) const {
    const auto it = options.find(name);
    return it == options.end() ? std::nullopt : std::optional(it->second);
  }
  [[nodiscard]] bool Flag(const std::string& name) const { return options.contains(name); }

  template <class T>
  [[nodiscard]] T Number(const std::string& name, T fallback, T minimum) const {
    // The fallback is returned as it is, without a check against the minimum.
    const auto text = Option(name);
    if (!text) return fallback;
    T value{};
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text has to be a number in T's range. "12x" fails because parsing stops before the
    // end, a number too large for T sets the error, and so does "-1" for an unsigned T, as
    // from_chars takes no minus sign there.
    if (error != std::errc() || end != text->data() + text->size() || value < minimum)
      throw UsageError(fmt::format("bad value for {}: '{}' (a whole number, at least {})", name, *text, minimum));
    return value;
  }

  // Called right after Parse, so a wrong number of arguments is reported before any file is read
  // and before positional[0] is used.
  void ExpectPositional(std::size_t count, std::string_view usage) const {
    if (positional.size() != count) throw UsageError(fmt::format("usage: levels {}", usage));
  }
};

// The goal asked for, or the one the game plays the level by.
Goal ParseGoal(const Arguments& args, const Game::Configs::LevelConfig& level) {
  // Without the option the level's own content decides, through GoalOf; a value outside the three
  // names is an error and does not fall back to that.
  const auto goal = args.Option("--goal");
  if (!goal) return GoalOf(level);
  if (*goal == "need-fill") return Goal::FillNeedFill;
  if (*goal == "sort") return Goal::SortAll;
  if (*goal == "orders") return Goal::ServeOrders;
  throw UsageError("bad value for --goal: '" + *goal + "' (need-fill, orders or sort)");
}

std::string MovesText(std::span<const Move> moves) {
  std::string text;
  // Pours are parted by single spaces, as in "0->3 2->1"; no moves give an empty text.
  for (const Move move : moves) text += fmt::format("{}{}->{}", text.empty() ? "" : " ", move.from, move.to);
  return text;
}

// What a level is made of, for the generation report.
std::string MechanicsText(const Game::Configs::LevelConfig& level) {
  std::string text =
      level.Orders.ColorOrders.empty() ? "need-fill" : fmt::format("{} orders", level.Orders.ColorOrders.size());
  // Kinds the level does not have are left out, so a level may read "need-fill, 2 hidden, 1
  // frozen".
  const auto add = [&](std::size_t entries, std::string_view name) {
    if (entries > 0) text += fmt::format(", {} {}", entries, name);
  };
  add(level.BottlesHiddenColors.size(), "hidden");
  add(level.BottlesFrozen.size(), "frozen");
  add(level.BottlesPacket.size(), "packet");
  add(level.BottlesAds.size(), "ad-locked");
  return text;
}

int Print(std::span<const std::string> rest, std::ostream& out) {
  static constexpr std::string_view kValued[] = {"--solution", "--goal"};
  const auto args = Arguments::Parse(rest, kValued, {});
  args.ExpectPositional(1, "print <level file> [--solution <file>]");
  const auto level = ReadLevelFile(args.positional[0]);
  const Board board = BoardFromLevel(level, ParseGoal(args, level));
  // A pour the rules refuse shows up only in the printed text; the exit code stays kExitOk,
  // because this command displays a solution and does not judge it.
  if (const auto solutionFile = args.Option("--solution")) {
    out << SolutionText(board, ReadSolutionFile(*solutionFile).moves);
  } else {
    out << BoardText(board.puzzle, board.start);
  }
  return kExitOk;
}

int SolveCommand(std::span<const std::string> rest, std::ostream& out) {
  static constexpr std::string_view kValued[] = {"--mode", "--goal", "--max-states", "--time-ms"};
  static constexpr std::string_view kFlags[] = {"--show"};
  const auto args = Arguments::Parse(rest, kValued, kFlags);
  args.ExpectPositional(1, "solve <level file> [options]");
  SolveOptions options;
  // A missing --mode means optimal, the same as asking for it by name.
  const auto mode = args.Option("--mode").value_or("optimal");
  if (mode == "optimal") {
    options.mode = SearchMode::Optimal;
  } else if (mode == "any") {
    options.mode = SearchMode::AnySolution;
  } else {
    throw UsageError("bad value for --mode: '" + mode + "' (optimal or any)");
  }
  // The solver's own defaults serve as fallbacks, so an option left out changes nothing. A limit
  // of 0 is refused.
  options.maxStates = args.Number<std::size_t>("--max-states", options.maxStates, 1);
  options.timeLimit = std::chrono::milliseconds(args.Number<long long>("--time-ms", options.timeLimit.count(), 1));
  const auto level = ReadLevelFile(args.positional[0]);
  const Board board = BoardFromLevel(level, ParseGoal(args, level));
  const SolveResult result = Solve(board, options);
  // Printed for each outcome, before any early return, so a run without a solution still shows how
  // far it got. Seconds become milliseconds, and bytes are divided by 1048576: 3145728 bytes print
  // as 3.0 MiB.
  out << fmt::format("{} ({} states expanded, {} stored, {:.1f} ms, {:.1f} MiB)\n", ToString(result.outcome),
                     result.stats.expandedStates, result.stats.storedStates, result.stats.seconds * 1000.0,
                     static_cast<double>(result.stats.peakBytes) / (1024.0 * 1024.0));
  // The two outcomes without a solution have separate exit codes: unsolvable is an answer about
  // the level, while an exhausted budget leaves the question open. The moves are printed only past
  // both checks.
  if (result.outcome == Outcome::Unsolvable) return kExitFailed;
  if (result.outcome == Outcome::BudgetExceeded) return kExitBudgetExceeded;
  out << fmt::format("{} pours: {}\n", result.moves.size(), MovesText(result.moves));
  if (args.Flag("--show")) out << SolutionText(board, result.moves);
  return kExitOk;
}

int Certify(std::span<const std::string> rest, std::ostream& out) {
  static constexpr std::string_view kValued[] = {"--goal"};
  const auto args = Arguments::Parse(rest, kValued, {});
  args.ExpectPositional(2, "certify <level file> <solution file>");
  const auto level = ReadLevelFile(args.positional[0]);
  const Goal goal = ParseGoal(args, level);
  // The board itself is not needed, as the replay works from the level record; the call is made
  // for the error it throws.
  BoardFromLevel(level, goal);  // refuses a record the tools cannot play
  const auto solution = ReadSolutionFile(args.positional[1]);
  const Certificate certificate = ReplayInGame(level, goal, solution.moves);
  // A solution that does not win is a result and not an error, so the reason goes to out and the
  // exit code is kExitFailed.
  if (!certificate.won) {
    out << "not certified: " << certificate.failure << '\n';
    return kExitFailed;
  }
  out << fmt::format("certified: {} pours win in the game\n", solution.moves.size());
  return kExitOk;
}

int GenerateSet(std::span<const std::string> rest, std::ostream& out) {
  static constexpr std::string_view kValued[] = {"--out", "--seed", "--count"};
  const auto args = Arguments::Parse(rest, kValued, {});
  args.ExpectPositional(0, "generate-set [--out DIR] [--seed N] [--count N]");
  LevelSetOptions options;
  // A seed may be 0, while the count below has to be at least 1.
  options.seed = args.Number<std::uint64_t>("--seed", options.seed, 0);
  options.count = args.Number<int>("--count", options.count, 1);
  const std::filesystem::path folder = args.Option("--out").value_or(GLIMO_LEVELS_DIR);
  const auto started = std::chrono::steady_clock::now();
  // The complete set is in memory before WriteLevelSet is called, so a build that throws leaves
  // the folder as it was.
  const auto levels = BuildLevelSet(options);
  // The set is named after the last part of the path: "assets/Levels" gives "Levels".
  WriteLevelSet(folder, folder.filename().string(), levels);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const auto& d = levels[i].difficulty;
    const auto& level = levels[i].level;
    // Levels are numbered from 1 in the report, so index 0 prints as level 1.
    out << fmt::format("Level {:>3}: {:>2} pours, {:>7} states, fewest empty bottles {}, {}\n", i + 1, d.optimalMoves,
                       d.exploredStates, d.fewestEmptyBottles, MechanicsText(level));
  }
  out << fmt::format("{} levels written to {} in {:.1f} s\n", levels.size(), folder.string(),
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  return kExitOk;
}

int CheckSet(std::span<const std::string> rest, std::ostream& out) {
  const auto args = Arguments::Parse(rest, {}, {});
  // The folder is optional, so ExpectPositional with its exact count does not fit here.
  if (args.positional.size() > 1) throw UsageError("usage: levels check-set [DIR]");
  const std::filesystem::path folder = args.positional.empty() ? GLIMO_LEVELS_DIR : args.positional[0];
  int checked = 0;
  int failed = 0;
  // Levels are taken from 1 up to the first missing number: with files 1, 2 and 4, only 1 and 2
  // are checked.
  for (int n = 1; std::filesystem::exists(folder / LevelFileName(n)); ++n, ++checked) {
    const auto level = ReadLevelFile(folder / LevelFileName(n));
    const auto solution = ReadSolutionFile(folder / SolutionFileName(n));
    std::string failure;
    // The guid ties a solution to its level. Comparing it first reports a mixed-up pair as such,
    // where a replay would only show some refused pour.
    if (solution.guid != level.Guid) {
      failure = "the solution is for another level";
    } else {
      // ReplayInGame fills in the failure on each losing path and leaves it empty on a win, so an
      // empty text means certified.
      failure = ReplayInGame(level, GoalOf(level), solution.moves).failure;
    }
    if (!failure.empty()) {
      ++failed;
      out << fmt::format("Level {}: not certified: {}\n", n, failure);
    }
  }
  // An empty folder, or one without level 1, counts as a failure; otherwise a mistyped path would
  // pass with 0 levels checked.
  if (checked == 0) {
    out << "no levels in " << folder.string() << '\n';
    return kExitFailed;
  }
  out << fmt::format("{} levels, {} certified\n", checked, checked - failed);
  // One bad level does not stop the loop, so all failures are listed before the exit code tells of
  // them.
  return failed == 0 ? kExitOk : kExitFailed;
}

}  // namespace

int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  // Without a command the help goes to err with the usage exit code; when asked for, it goes to
  // out and counts as success. This return also keeps args[0] and subspan(1) below within bounds.
  if (args.empty()) {
    err << kHelp;
    return kExitUsage;
  }
  const std::string& command = args[0];
  const auto rest = args.subspan(1);
  try {
    if (command == "--help" || command == "-h" || command == "help") {
      out << kHelp;
      return kExitOk;
    }
    if (command == "print") return Print(rest, out);
    if (command == "solve") return SolveCommand(rest, out);
    if (command == "certify") return Certify(rest, out);
    if (command == "generate-set") return GenerateSet(rest, out);
    if (command == "check-set") return CheckSet(rest, out);
    throw UsageError("unknown command '" + command + "' (see levels --help)");
  } catch (const UsageError& error) {
    // This handler and the next one fall through to the kExitUsage at the end: bad arguments and
    // bad level records share that code.
    err << "levels: " << error.what() << '\n';
  } catch (const LevelRecordError& error) {
    err << "levels: bad level file: " << error.what() << '\n';
  } catch (const std::exception& error) {
    err << "levels: " << error.what() << '\n';
    // Any other exception returns here with kExitFailed, so it does not reach the usage code
    // below.
    return kExitFailed;
  }
  return kExitUsage;
}

}  // namespace levels
