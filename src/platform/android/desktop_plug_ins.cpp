/*
 * Builds the Java classes the app calls on a device, with answers taken from command-line options
 * or, failing those, from the desktop system or fixed defaults. Most options are read inside the
 * handlers, at call time. The id plug-ins answer twice: by a message, and through a cached getter
 * that knows the id only from the next frame. Opening a link runs through three classes: a Uri
 * goes into an Intent, which the player's activity unpacks and hands to the URL opener.
 */
#include "platform/android/desktop_plug_ins.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "engine/android/java_object.h"
#include "engine/android/unity_messages.h"
#include "engine/runtime/application.h"
#include "engine/runtime/player_loop.h"
#include "platform/android/plug_in_class_names.h"
#include "platform/android/url_opener.h"
#include "platform/telemetry/desktop_telemetry_plug_ins.h"

namespace platform::android {
namespace {

using engine::android::FromJava;
using engine::android::JavaClass;
using engine::android::JavaException;
using engine::android::JavaObject;
using engine::android::JavaValue;
using Args = std::span<const JavaValue>;

// Ids a device without its own would not have; Google's documented sample
// advertising id keeps desktop runs recognisable on the server.
constexpr const char* kDesktopAdvertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
constexpr const char* kDesktopAppSetId = "6a1e57a0-5e71-4d3c-9d5b-0d3e5ca1e5e7";

std::string Option(const char* name, std::string fallback) {
  return engine::Application::CommandLineValue(name).value_or(std::move(fallback));
}

// A missing, non-numeric or out-of-range option gives the fallback. std::stoll stops at the first
// character that is no digit, so "512MB" reads as 512.
std::int64_t NumberOption(const char* name, std::int64_t fallback) {
  const auto text = engine::Application::CommandLineValue(name);
  if (!text) return fallback;
  try {
    return std::stoll(*text);
  } catch (const std::exception&) {
    return fallback;
  }
}

const JavaValue& Argument(Args args, std::size_t index, const char* method) {
  if (index >= args.size()) throw JavaException(std::string("missing argument of ") + method);
  return args[index];
}

// "en_US.UTF-8" -> "en-US"; the default without a usable LANG.
std::string DesktopLocale() {
  const char* lang = std::getenv("LANG");
  std::string text = lang != nullptr ? lang : "";
  // Without a dot, find returns npos and the whole text stays. "C.UTF-8" is cut to "C" here, which
  // is why the cut comes before the comparison with "C".
  text = text.substr(0, text.find('.'));
  if (text.size() < 2 || text == "C" || text == "POSIX") return "en-US";
  for (char& c : text)
    if (c == '_') c = '-';
  return text;
}

// Gives bytes: 2097152 pages of 4096 are 8589934592. sysconf reports failure as -1, which becomes
// 0 here, and the cast comes before the multiplication so that the product is computed in 64 bits.
std::int64_t Pages(int name) {
  const long pages = sysconf(name);
  const long size = sysconf(_SC_PAGESIZE);
  return pages > 0 && size > 0 ? static_cast<std::int64_t>(pages) * size : 0;
}

// The steady clock does not jump when the system time is changed. Fractions are dropped, so 1.9 ms
// counts as 1.
std::int64_t MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// An answer known to the plug-in from the frame after it was sent.
struct LaterAnswer {
  std::optional<std::string> text;
  std::int64_t known_from_frame = 0;

  void Set(std::string answer) {
    text = std::move(answer);
    // An answer set in frame 120 is first known in frame 121. Setting a new one hides the previous
    // answer until then as well. Needs a running player loop.
    known_from_frame = engine::PlayerLoop::Current().time().frame_count() + 1;
  }
  [[nodiscard]] std::optional<std::string> Known() const {
    // Unlike Set, this may be called without a player loop; nothing is known then.
    const auto* loop = engine::PlayerLoop::TryCurrent();
    if (!text || loop == nullptr || loop->time().frame_count() < known_from_frame) return std::nullopt;
    return text;
  }
};

}  // namespace

std::shared_ptr<JavaClass> MakeDesktopLanguageCode() {
  auto cls = std::make_shared<JavaClass>(kLanguageCodeClass);
  cls->DefineConstructor([](Args) -> JavaValue {
    auto object = std::make_shared<JavaObject>(kLanguageCodeClass);
    object->Define("getDefaultLocale", [](Args) -> JavaValue { return Option("device-locale", DesktopLocale()); });
    return object;
  });
  return cls;
}

std::shared_ptr<JavaClass> MakeDesktopMemoryPlugin() {
  auto cls = std::make_shared<JavaClass>(kMemoryPluginClass);
  cls->Define("getMemoryInfo", [](Args) -> JavaValue {
    const std::int64_t total = NumberOption("device-total-memory", Pages(_SC_PHYS_PAGES));
    const std::int64_t available = NumberOption("device-available-memory", Pages(_SC_AVPHYS_PAGES));
    // Unless the option decides, memory is low below a tenth of the total: of 8000 bytes, 799
    // available is low and 800 is not. Only the exact text "True" counts as true.
    const bool low = Option("device-low-memory", available < total / 10 ? "True" : "False") == "True";
    auto info = std::make_shared<JavaObject>("android.app.ActivityManager$MemoryInfo");
    info->SetField("totalMem", total).SetField("availMem", available).SetField("lowMemory", low);
    return info;
  });
  return cls;
}

std::shared_ptr<JavaClass> MakeDesktopStartupTime() {
  auto cls = std::make_shared<JavaClass>(kStartupTimeClass);
  // The process's start stands in for both markers: the plug-in sets its
  // own as the app starts.
  const auto started = std::chrono::steady_clock::now();
  // One instance serves all callers, and both handlers copy the same start time, so the count
  // begins when this class is built and not at the first getInstance.
  auto instance = std::make_shared<JavaObject>(kStartupTimeClass);
  instance->Define("getElapsedTimeSinceInitMs", [started](Args) -> JavaValue { return MillisecondsSince(started); });
  instance->Define("getElapsedTimeSinceProcessStartMs",
                   [started](Args) -> JavaValue { return MillisecondsSince(started); });
  cls->Define("getInstance", [instance](Args) -> JavaValue { return instance; });
  return cls;
}

std::shared_ptr<JavaClass> MakeDesktopAdvertisingIdPlugin() {
  auto cls = std::make_shared<JavaClass>(kAdvertisingIdPluginClass);
  // Shared by both handlers, so that the getter sees what the request stored; it lives as long as
  // either of them.
  auto cached = std::make_shared<LaterAnswer>();
  cls->Define("getCachedAdvertisingId", [cached](Args) -> JavaValue {
    const auto known = cached->Known();
    return known ? JavaValue(*known) : JavaValue();
  });
  cls->Define("getAdvertisingId", [cached](Args) -> JavaValue {
    // "none" sends no message, which lets a run exercise a caller left waiting. "error" reports a
    // failure and leaves the cached id as it was. Any other value counts as success.
    const std::string answer = Option("advertising-id-answer", "success");
    if (answer == "none") return {};
    if (answer == "error") {
      engine::android::UnityMessages::Send("AdvertisingIdPluginCallback", "OnError",
                                           "Google Play services not available");
      return {};
    }
    // Id and tracking flag travel as one string split by a semicolon, such as "abc;False". The
    // cached getter returns this same combined form.
    const std::string text =
        Option("advertising-id", kDesktopAdvertisingId) + ";" + Option("limit-ad-tracking", "False");
    cached->Set(text);
    engine::android::UnityMessages::Send("AdvertisingIdPluginCallback", "OnSuccess", text);
    return {};
  });
  return cls;
}

std::shared_ptr<JavaClass> MakeDesktopAppSetUtility() {
  auto cls = std::make_shared<JavaClass>(kAppSetUtilityClass);
  auto cached = std::make_shared<LaterAnswer>();
  // An id not yet known is given as an empty string, where the advertising id getter gives null.
  cls->Define("getCachedAppSetId", [cached](Args) -> JavaValue { return cached->Known().value_or(""); });
  cls->Define("getAppSetId", [cached](Args args) -> JavaValue {
    // The caller names the object and method that receive the id, in contrast to the fixed
    // callback of the advertising id.
    const auto receiver = FromJava<std::string>(Argument(args, 0, "getAppSetId"));
    const auto method = FromJava<std::string>(Argument(args, 1, "getAppSetId"));
    const std::string id = Option("app-set-id", kDesktopAppSetId);
    cached->Set(id);
    engine::android::UnityMessages::Send(receiver, method, id);
    return {};
  });
  return cls;
}

std::shared_ptr<JavaClass> MakeDesktopCrossPromotion() {
  auto cls = std::make_shared<JavaClass>(kCrossPromotionClass);
  cls->Define("check", [](Args args) -> JavaValue {
    const auto bundleId = FromJava<std::string>(Argument(args, 0, "check"));
    std::istringstream installed(Option("installed-apps", ""));
    // Entries are compared whole and blanks are not trimmed: "com.a,com.b" contains com.b, but
    // "com.a, com.b" does not.
    for (std::string app; std::getline(installed, app, ',');)
      if (app == bundleId) return true;
    return false;
  });
  return cls;
}

std::shared_ptr<JavaClass> MakeDesktopPlayer() {
  auto packageManager = std::make_shared<JavaObject>("android.content.pm.PackageManager");
  packageManager->Define("getPackageInfo", [](Args args) -> JavaValue {
    const auto package = FromJava<std::string>(Argument(args, 0, "getPackageInfo"));
    // Only the app's own package is known; any other name fails with the exception Android raises
    // for a package that is not installed.
    if (package != engine::Application::Identifier())
      throw JavaException("android.content.pm.PackageManager$NameNotFoundException: " + package);
    auto info = std::make_shared<JavaObject>("android.content.pm.PackageInfo");
    info->SetField("versionCode", static_cast<std::int32_t>(NumberOption("version-code", 1)));
    info->SetField("versionName", engine::Application::Version());
    return info;
  });
  auto activity = std::make_shared<JavaObject>("android.app.Activity");
  activity->Define("getPackageManager", [packageManager](Args) -> JavaValue { return packageManager; });
  // Only links are opened here; the desktop opener reports its own failures.
  activity->Define("startActivity", [](Args args) -> JavaValue {
    const auto intent = FromJava<engine::android::JavaObjectPtr>(Argument(args, 0, "startActivity"));
    const auto action = FromJava<std::string>(intent->Call("getAction", {}));
    const auto data = FromJava<engine::android::JavaObjectPtr>(intent->Call("getData", {}));
    // The action is checked before anything opens, so an intent for something other than viewing a
    // link fails as on a device with no matching app.
    if (action != kActionView)
      throw JavaException("android.content.ActivityNotFoundException: No Activity found to handle " + action);
    engine::Application::OpenURL(DesktopAddress(FromJava<std::string>(data->Call("toString", {}))));
    return {};
  });
  auto cls = std::make_shared<JavaClass>(kPlayerClass);
  // Callers start from this static field; the activity and its package manager are created once
  // and shared by all of them.
  cls->SetStaticField("currentActivity", activity);
  return cls;
}

std::shared_ptr<JavaClass> MakeDesktopUri() {
  auto cls = std::make_shared<JavaClass>(kUriClass);
  cls->Define("parse", [](Args args) -> JavaValue {
    auto uri = std::make_shared<JavaObject>(kUriClass);
    // The argument is read while parse runs, so a missing one fails there and not later in
    // toString. The text is kept unchanged and is not checked for being a valid address.
    uri->Define("toString",
                [text = FromJava<std::string>(Argument(args, 0, "parse"))](Args) -> JavaValue { return text; });
    return uri;
  });
  return cls;
}

std::shared_ptr<JavaClass> MakeDesktopIntent() {
  auto cls = std::make_shared<JavaClass>(kIntentClass);
  cls->DefineConstructor([](Args args) -> JavaValue {
    auto intent = std::make_shared<JavaObject>(kIntentClass);
    // The arguments are copied into the handlers because the span only views the caller's values.
    // A missing action or data therefore throws on construction.
    intent->Define("getAction", [action = Argument(args, 0, "Intent")](Args) { return action; });
    intent->Define("getData", [data = Argument(args, 1, "Intent")](Args) { return data; });
    return intent;
  });
  return cls;
}

void RegisterDesktopPlugIns(engine::android::JavaClassRegistry& registry) {
  // The list works because all these functions share one signature; a new one must match it to be
  // added. Each class is built right before it is registered, so the startup clock starts during
  // this loop.
  for (auto make :
       {MakeDesktopLanguageCode, MakeDesktopMemoryPlugin, MakeDesktopStartupTime, MakeDesktopAdvertisingIdPlugin,
        MakeDesktopAppSetUtility, MakeDesktopCrossPromotion, MakeDesktopPlayer, MakeDesktopUri, MakeDesktopIntent})
    registry.Register(make());
  platform::telemetry::RegisterDesktopTelemetryPlugIns(registry);
}

}  // namespace platform::android
