/*
 * Turns the command line into LaunchOptions in one pass from left to right. Options that other
 * parts of the program read are recognised and skipped here, so that only names nobody knows are
 * refused. The first problem sets `error` and ends the pass, and rules between options are checked
 * once all have been read. A caller must look at `error` before using the result, which is
 * returned either way.
 */
#include "app/boot/launch_options.h"

#include <array>
#include <charconv>
#include <string_view>

namespace app {
namespace {

// Read by the engine's host ("--headless" takes no value).
constexpr std::array kHostOptionsWithValue{"frames", "capture", "size"};
// Read by the desktop stand-ins of the device's plug-ins, by the SDK's
// logging, by the ads' bidding (its server) and debug overlay, each as
// "--name=value" ("--adoverlay" alone too).
constexpr std::array kStandInOptions{"ad-scenario",
                                     "cmp-tcstring",
                                     "cmp-required",
                                     "cmp-silent",
                                     "cmp-valid",
                                     "device-id",
                                     "device-model",
                                     "device-os",
                                     "device-locale",
                                     "device-total-memory",
                                     "advertising-id",
                                     "limit-ad-tracking",
                                     "advertising-id-answer",
                                     "app-set-id",
                                     "installed-apps",
                                     "version-code",
                                     "native-popup-answer",
                                     "notification-permission",
                                     "orientation",
                                     "push-token",
                                     "review-silent",
                                     "safe-area",
                                     "screen-dpi",
                                     "kvrloglevel",
                                     "qmvurl",
                                     "adoverlay",
                                     "adoverlay_position"};

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<const char*, N>& names) {
  // `name` is a string_view, so this compares the characters and not the pointers.
  for (const char* known : names)
    if (name == known) return true;
  return false;
}

// The whole text must be a positive number that fits an int: "12" passes, while "12x", "0", "-3"
// and "99999999999" fail. `out` may be written even on failure, as with "0", so only the result
// tells whether to use it.
bool ParseCount(std::string_view text, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

}  // namespace

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  LaunchOptions options;
  error.clear();
  for (std::size_t i = 0; i < args.size() && error.empty(); ++i) {
    std::string_view arg = args[i];
    if (!arg.starts_with("--")) {
      error = "unexpected argument '" + std::string(arg) + "'";
      break;
    }
    arg.remove_prefix(2);
    const auto equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    std::optional<std::string> inlineValue;
    if (equals != std::string_view::npos) inlineValue = std::string(arg.substr(equals + 1));
    // The value after '=' or, failing that, the next argument.
    const auto value = [&]() -> std::optional<std::string> {
      if (inlineValue) return inlineValue;
      // Moving `i` on keeps the loop from reading the value as an argument of its own. Call this
      // once per option at most: without an inline value, a second call would take one more
      // argument.
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    // A flag given a value, as in "--headless=1", matches no branch and ends as an unknown option;
    // the other flags below do the same.
    if (name == "headless" && !inlineValue) continue;
    if (IsOneOf(name, kHostOptionsWithValue)) {
      // The value is dropped, but it must still be consumed: in "--size 800x600" the "800x600"
      // would otherwise be refused as an unexpected argument.
      if (!value()) error = "--" + std::string(name) + " needs a value";
    } else if (IsOneOf(name, kStandInOptions)) {
      // The next argument is not consumed, so these values must follow '='; "--device-id abc"
      // fails at "abc".
      continue;
    } else if (name == "data-dir") {
      const auto dir = value();
      if (!dir || dir->empty())
        error = "--data-dir needs a folder";
      else
        options.dataDir = *dir;
    } else if (name == "server") {
      const auto url = value();
      if (!url || !(url->starts_with("http://") || url->starts_with("https://")))
        error = "--server needs an http:// or https:// address";
      else
        options.serverUrl = *url;
    } else if (name == "autoplay") {
      const auto count = value();
      int levels = 0;
      if (!count || !ParseCount(*count, levels))
        error = "--autoplay needs a number of levels (1 or more)";
      else
        options.autoplayLevels = levels;
    } else if (name == "autobuy" && !inlineValue) {
      options.autobuy = true;
    } else if (name == "session" && !inlineValue) {
      options.session = true;
    } else if (name == "kit-demo" && !inlineValue) {
      options.kitDemo = true;
    } else if (name == "intro-demo" && !inlineValue) {
      options.introDemo = true;
    } else if (name == "counter-demo") {
      // Both "--counter-demo" and "--counter-demo=" mean 0.5. A value counts only after '=', so
      // "--counter-demo 0.7" fails at "0.7".
      float progress = 0.5f;
      if (inlineValue && !inlineValue->empty()) {
        const auto [end, ec] =
            std::from_chars(inlineValue->data(), inlineValue->data() + inlineValue->size(), progress);
        if (ec != std::errc() || end != inlineValue->data() + inlineValue->size() || progress < 0 || progress > 1)
          error = "--counter-demo needs a progress from 0 to 1";
      }
      options.counterDemo = progress;
    } else {
      error = "unknown option '--" + std::string(name) + "'";
    }
  }
  // Checked after the loop so that the order is free: "--autobuy --autoplay 3" is accepted. An
  // earlier error is kept, not replaced.
  if (error.empty() && options.autobuy && !options.autoplayLevels) error = "--autobuy needs --autoplay";
  if (error.empty() && options.session && !options.autoplayLevels) error = "--session needs --autoplay";
  return options;
}

}  // namespace app
