/*
 * Opens an address through the Java bridge: it is parsed into a Uri, wrapped in a view intent and
 * started from the player's current activity. Errors are not caught on the way, so they reach the
 * caller. DesktopAddress stands apart from that path and only rewrites text.
 */
#include "platform/android/url_opener.h"

#include <string_view>

#include "engine/android/android_java_class.h"
#include "engine/android/android_java_object.h"
#include "engine/android/java_class_registry.h"
#include "platform/android/plug_in_class_names.h"

namespace platform::android {

using engine::android::AndroidJavaClass;
using engine::android::AndroidJavaObject;
using engine::android::JavaException;
using engine::android::JavaObjectPtr;
using engine::android::JavaValue;

namespace {

// new Intent(ACTION_VIEW, Uri.parse(url)); the activity takes the object
// itself, so it is made here rather than through a handle.
JavaObjectPtr ViewIntent(const std::string& url) {
  const JavaObjectPtr address = AndroidJavaClass(kUriClass).CallStatic<JavaObjectPtr>("parse", url);
  const auto intent = engine::android::JavaClassRegistry::Default().Find(kIntentClass);
  // A class the registry does not have ends here as a JavaException, before New could be called on
  // a null pointer.
  if (!intent) throw JavaException(std::string("ClassNotFoundException: ") + kIntentClass);
  const JavaValue args[] = {JavaValue(std::string(kActionView)), JavaValue(address)};
  return engine::android::FromJava<JavaObjectPtr>(intent->New(args));
}

}  // namespace

void OpenUrl(const std::string& url) {
  // Built before the activity is looked up, so an address that fails to parse throws with nothing
  // started.
  const JavaObjectPtr intent = ViewIntent(url);
  const AndroidJavaClass player(kPlayerClass);
  const AndroidJavaObject activity(player.GetStatic<JavaObjectPtr>("currentActivity"));
  activity.Call("startActivity", intent);
}

std::string DesktopAddress(const std::string& url) {
  constexpr std::string_view kStoreLink = "market://details?";
  // Case-sensitive. Only the part up to the question mark is swapped, so a query of id=abc stays
  // id=abc; a store link of another form, such as a search, comes back unchanged.
  if (!url.starts_with(kStoreLink)) return url;
  return "https://play.google.com/store/apps/details?" + url.substr(kStoreLink.size());
}

}  // namespace platform::android
