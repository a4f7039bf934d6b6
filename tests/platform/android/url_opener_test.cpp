/*
 * Checks that OpenUrl passes an address through the Java activity, on the desktop and on a device.
 * The fixture registers the desktop plug-ins and runs headless, so an opened address ends up in
 * the captured log. The device test replaces the player class for its own scope with one whose
 * activity records the intents it receives.
 */
#include "platform/android/url_opener.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/android/java_class.h"
#include "engine/android/java_class_registry.h"
#include "engine/android/java_object.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "platform/android/desktop_plug_ins.h"
#include "platform/android/plug_in_class_names.h"

namespace platform::android {
namespace {

using engine::android::FromJava;
using engine::android::JavaClass;
using engine::android::JavaObject;
using engine::android::JavaObjectPtr;
using engine::android::JavaValue;
using engine::android::ScopedJavaClass;

class UrlOpenerTest : public ::testing::Test {
 protected:
  UrlOpenerTest() {
    RegisterDesktopPlugIns(engine::android::JavaClassRegistry::Default());
    engine::Application::SetCommandLine({"--headless"});
  }
  // The command line is static and outlives the fixture, so it is cleared for whatever test runs
  // next.
  ~UrlOpenerTest() override { engine::Application::SetCommandLine(std::vector<std::string>{}); }

  engine::LogCapture log_;
};

struct AddressCase {
  const char* url;
  const char* opened;
};

class DesktopOpenTest : public UrlOpenerTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(DesktopOpenTest, TheActivityHandsTheAddressToTheDesktopOpener) {
  EXPECT_EQ(DesktopAddress(GetParam().url), GetParam().opened);
  OpenUrl(GetParam().url);
  EXPECT_TRUE(log_.Contains(std::string("OpenURL (headless): ") + GetParam().opened));
}

// A store details link becomes its web page with the same id. A plain web address passes
// unchanged, and so does a market search, since the rewrite covers details links alone.
INSTANTIATE_TEST_SUITE_P(
    Addresses, DesktopOpenTest,
    ::testing::Values(AddressCase{"market://details?id=com.calmorren.glimo",
                                  "https://play.google.com/store/apps/details?id=com.calmorren.glimo"},
                      AddressCase{"https://example.org/glimo", "https://example.org/glimo"},
                      AddressCase{"market://search?q=glimo", "market://search?q=glimo"}));

TEST_F(UrlOpenerTest, AnEmptyAddressIsRefusedByTheOpener) { EXPECT_THROW(OpenUrl(""), std::invalid_argument); }

// A device's player: records the intents its activity is asked to start and
// throws as Android does when nothing handles them.
TEST_F(UrlOpenerTest, TheDeviceGetsAViewIntentOnTheParsedAddress) {
  // Shared, because the handler stored in the activity keeps its own reference beside the test's.
  auto started = std::make_shared<std::vector<std::string>>();
  auto player = std::make_shared<JavaClass>(kPlayerClass);
  auto activity = std::make_shared<JavaObject>("android.app.Activity");
  activity->Define("startActivity", [started](std::span<const JavaValue> args) -> JavaValue {
    const auto intent = FromJava<JavaObjectPtr>(args[0]);
    const auto data = FromJava<JavaObjectPtr>(intent->Call("getData", {}));
    started->push_back(FromJava<std::string>(intent->Call("getAction", {})) + " " +
                       FromJava<std::string>(data->Call("toString", {})));
    // The intent is recorded before the throw, so the first call succeeds and the second fails,
    // yet both appear in the list.
    if (started->size() > 1) throw engine::android::JavaException("android.content.ActivityNotFoundException");
    return {};
  });
  // The activity has to be in place before the class is installed below, as OpenUrl reaches it
  // through this static field.
  player->SetStaticField("currentActivity", JavaObjectPtr(activity));
  const ScopedJavaClass device(player);

  OpenUrl("market://details?id=com.calmorren.glimo");
  // The exception from startActivity must reach the caller of OpenUrl instead of being swallowed
  // on the way.
  EXPECT_THROW(OpenUrl("market://details?id=com.calmorren.glimo"), engine::android::JavaException);
  const std::string expected = std::string(kActionView) + " market://details?id=com.calmorren.glimo";
  EXPECT_EQ(*started, (std::vector<std::string>{expected, expected}));
  // The address kept its market form in both intents, and the desktop opener logged nothing.
  EXPECT_FALSE(log_.Contains("OpenURL")) << "a device opens the store link itself";
}

}  // namespace
}  // namespace platform::android
