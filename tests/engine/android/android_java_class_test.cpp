/*
 * Checks calls to Java classes that are looked up by name and answered by C++ handlers inside the
 * process. A test fills a JavaClass with handlers and ScopedJavaClass registers it for the length
 * of a block; AndroidJavaClass then finds it and converts arguments and results through JavaValue.
 * The registry and the command line are shared by the whole process, so each change to them is
 * tied to a scope that undoes it. The last tests cover the desktop classes for launch arguments,
 * logging and the clock.
 */
#include "engine/android/android_java_class.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/android/desktop_stand_ins.h"
#include "engine/runtime/application.h"

namespace engine::android {
namespace {

class CommandLineGuard {
 public:
  // Copies the current arguments before the body replaces them. The destructor puts them back
  // however the test ends, so one case cannot affect the next.
  explicit CommandLineGuard(std::vector<std::string> args) : saved_(Application::CommandLine()) {
    Application::SetCommandLine(std::move(args));
  }
  ~CommandLineGuard() { Application::SetCommandLine(saved_); }

 private:
  std::vector<std::string> saved_;
};

TEST(AndroidJavaClass, MissingClassThrowsClassNotFound) {
  try {
    AndroidJavaClass cls("com.example.Nope");
    // Reached only when the constructor did not throw. The try block is used so that the
    // exception's text can be compared as well as its type.
    FAIL() << "no exception";
  } catch (const JavaException& e) {
    EXPECT_STREQ(e.what(), "java.lang.ClassNotFoundException: com.example.Nope");
  }
}

TEST(AndroidJavaClass, MissingMethodThrowsNoSuchMethod) {
  const AndroidJavaClass cls(kSystemClockClass);
  EXPECT_THROW(cls.CallStatic<std::int64_t>("uptimeNanos"), JavaException);
}

TEST(AndroidJavaClass, ReleasedHandleRefusesCalls) {
  AndroidJavaClass cls(kSystemClockClass);
  cls.Dispose();
  // Other tests call this method successfully, so the exception comes from the released handle and
  // not from a missing method.
  EXPECT_THROW(cls.CallStatic<std::int64_t>("elapsedRealtime"), JavaException);
}

TEST(AndroidJavaClass, ArgumentsAndResultsCrossAsSimpleValues) {
  auto echo = std::make_shared<JavaClass>("test.Echo");
  echo->Define("sum", [](std::span<const JavaValue> args) -> JavaValue {
    std::int64_t total = 0;
    for (const auto& a : args) total += FromJava<std::int64_t>(a);
    return JavaValue(total);
  });
  echo->Define("concat", [](std::span<const JavaValue> args) -> JavaValue {
    return JavaValue(FromJava<std::string>(args[0]) + FromJava<std::string>(args[1]));
  });
  echo->Define("nothing", [](std::span<const JavaValue>) -> JavaValue { return {}; });
  const ScopedJavaClass scoped(echo);

  const AndroidJavaClass cls("test.Echo");
  // An int, a 64-bit integer and a short are all widened in the handler: 1 + 2^40 + 2 = 2^40 + 3.
  // The sum does not fit in 32 bits, so a narrowing on the way would show.
  EXPECT_EQ(cls.CallStatic<std::int64_t>("sum", 1, std::int64_t{1} << 40, short{2}), (std::int64_t{1} << 40) + 3);
  EXPECT_EQ(cls.CallStatic<std::string>("concat", "ab", std::string("cd")), "abcd");
  EXPECT_EQ(cls.CallStatic<std::optional<std::string>>("nothing"), std::nullopt);
  // The same empty result is nullopt when an optional is asked for, but an error for a plain
  // string. On the next line a number is likewise not accepted as a bool.
  EXPECT_THROW(cls.CallStatic<std::string>("nothing"), JavaException);
  EXPECT_THROW(cls.CallStatic<bool>("sum", 1), JavaException);
}

TEST(ScopedJavaClass, RestoresTheStandInAfterwards) {
  const auto before = JavaClassRegistry::Default().Find(kSystemClockClass);
  {
    auto fake = std::make_shared<JavaClass>(kSystemClockClass);
    fake->Define("elapsedRealtime",
                 [](std::span<const JavaValue>) -> JavaValue { return JavaValue(std::int64_t{12999}); });
    const ScopedJavaClass scoped(fake);
    EXPECT_EQ(AndroidJavaClass(kSystemClockClass).CallStatic<std::int64_t>("elapsedRealtime"), 12999);
  }
  // Compares with the entry found at the start, so the same object has to be back and not just
  // some class of that name.
  EXPECT_EQ(JavaClassRegistry::Default().Find(kSystemClockClass), before);
}

TEST(ScopedJavaClass, RemovesAClassThatWasNotThereBefore) {
  { const ScopedJavaClass scoped(std::make_shared<JavaClass>("test.Temporary")); }
  // The scope above ended with its own block. Nothing was registered under this name before, so
  // there is nothing to put back and the entry disappears.
  EXPECT_EQ(JavaClassRegistry::Default().Find("test.Temporary"), nullptr);
}

struct CommandLineCase {
  std::vector<std::string> args;
  std::string name;
  std::optional<std::string> expected;
};

class DesktopCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(DesktopCommandLine, AnswersFromLaunchArguments) {
  // Must be set before the call, which answers from the arguments in force at that moment.
  const CommandLineGuard guard(GetParam().args);
  const AndroidJavaClass cls(kCommandLineClass);
  EXPECT_EQ(cls.CallStatic<std::optional<std::string>>("get", GetParam().name), GetParam().expected);
}

// The name is asked for without its leading dashes, and the answer is the text after the equals
// sign: "--kvrloglevel=loud" gives "loud", unchecked. A missing argument gives an empty optional,
// not an empty string.
INSTANTIATE_TEST_SUITE_P(Arguments, DesktopCommandLine,
                         ::testing::Values(CommandLineCase{{"--kvrloglevel=Verbose"}, "kvrloglevel", "Verbose"},
                                           CommandLineCase{{"--other=1", "--kvrloglevel=loud"}, "kvrloglevel", "loud"},
                                           CommandLineCase{{"--other=1"}, "kvrloglevel", std::nullopt},
                                           CommandLineCase{{}, "kvrloglevel", std::nullopt}));

TEST(DesktopNativeLog, RecordsTheLastLevel) {
  // The test keeps its own pointer to the registered object, so it can read the level that the
  // calls by name have set.
  auto log = std::make_shared<DesktopNativeLog>();
  const ScopedJavaClass scoped(log);
  EXPECT_EQ(log->level(), std::nullopt);
  AndroidJavaClass(kNativeLogClass).CallStatic("setLogLevel", 3);
  AndroidJavaClass(kNativeLogClass).CallStatic("setLogLevel", 1);
  // The second level is lower than the first, so this shows that the latest wins and not the
  // highest.
  EXPECT_EQ(log->level(), 1);
}

TEST(DesktopSystemClock, IsMonotonicMilliseconds) {
  const AndroidJavaClass cls(kSystemClockClass);
  const auto first = cls.CallStatic<std::int64_t>("elapsedRealtime");
  // Read between the two calls and from the steady clock, which ties the answer to that clock's
  // starting point and to milliseconds. The tolerance of 1000 leaves a slow machine a second.
  const auto expected =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
  const auto second = cls.CallStatic<std::int64_t>("elapsedRealtime");
  EXPECT_LE(first, second);
  EXPECT_NEAR(static_cast<double>(second), static_cast<double>(expected), 1000.0);
}

}  // namespace
}  // namespace engine::android
