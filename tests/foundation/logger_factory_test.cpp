/*
 * Checks how LoggerFactory builds prefixes, caches loggers, decides which severities have a
 * handler, and takes a level from the launch arguments. A logger returns a null handler for a
 * severity that is switched off, so the tests read the level from the presence of pointers. Two
 * observers record the effects: the log capture sees the engine's lines, and the native log sees
 * the level pushed to it. The launch argument is read while a factory is being constructed, so
 * each fixture test sets the command line first.
 */
#include "foundation/logger_factory.h"

#include <gtest/gtest.h>

#include "engine/android/android_java_class.h"
#include "engine/android/desktop_stand_ins.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"

namespace Calmorren::Logging {
namespace {

namespace android = engine::android;

struct PrefixCase {
  Tags tags;
  // No type and an empty type have the same effect: the part in angle brackets is left out.
  std::optional<std::string_view> type;
  std::string prefix;
};

class Prefixes : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(Prefixes, AreBuiltFromTagsAndTypeName) {
  EXPECT_EQ(LoggerFactory::CreateFullPrefix(GetParam().tags, GetParam().type), GetParam().prefix);
}

// Tags that are empty or only white space are skipped, so "KVRSDK", " " and "Ads" give
// "[KVRSDK][Ads] ". The closing space is added only when something stands before it; with nothing
// but blank tags the prefix is empty, not a lone space.
INSTANTIATE_TEST_SUITE_P(Table, Prefixes,
                         ::testing::Values(PrefixCase{{"KVRSDK", "Http"}, std::nullopt, "[KVRSDK][Http] "},
                                           PrefixCase{{"KVRSDK", " ", "Ads"}, std::nullopt, "[KVRSDK][Ads] "},
                                           PrefixCase{{"KVRSDK", "FileDownloader"},
                                                      "FileDownloader",
                                                      "[KVRSDK][FileDownloader]<FileDownloader> "},
                                           PrefixCase{{"", "\t"}, std::nullopt, ""}, PrefixCase{{}, std::nullopt, ""},
                                           PrefixCase{{}, "Type", "<Type> "}, PrefixCase{{"A"}, "", "[A] "}));

// The launch arguments and the native log seen by one test; every test
// makes its own factory, so the override is read afresh.
class Logging : public ::testing::Test {
 protected:
  void Launch(std::vector<std::string> args) { engine::Application::SetCommandLine(std::move(args)); }
  // The command line is application-wide, so it is put back for the tests that follow.
  ~Logging() override { engine::Application::SetCommandLine(saved_args_); }

  // Initialized before the test body runs, so it holds the arguments as they were before Launch.
  std::vector<std::string> saved_args_ = engine::Application::CommandLine();
  // Must be declared before the scoped registration below, whose initializer uses it; members are
  // initialized in the order of declaration.
  std::shared_ptr<android::DesktopNativeLog> native_ = std::make_shared<android::DesktopNativeLog>();
  android::ScopedJavaClass scoped_native_{native_};
  engine::LogCapture log_;
};

struct LevelCase {
  LogLevel level;
  bool error, warning, info, verbose;
};

// Adds only the parameter interface, because the Logging fixture already derives from Test and
// TestWithParam would bring in a second Test base.
class HandlerPresence : public Logging, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(HandlerPresence, FollowsTheLevel) {
  Launch({});
  LoggerFactory factory;
  // Obtained before the level is set, so the handlers must follow a later change and not the level
  // at creation.
  const auto logger = factory.GetLogger({"KVRSDK"});
  factory.Settings().SetLogLevel(GetParam().level);
  EXPECT_EQ(logger->Error() != nullptr, GetParam().error);
  EXPECT_EQ(logger->Warning() != nullptr, GetParam().warning);
  EXPECT_EQ(logger->Info() != nullptr, GetParam().info);
  EXPECT_EQ(logger->Verbose() != nullptr, GetParam().verbose);
  EXPECT_EQ(native_->level(), static_cast<int>(GetParam().level));
}

// Each level keeps the handlers of the more severe ones: Warning has Error and Warning but neither
// Info nor Verbose.
INSTANTIATE_TEST_SUITE_P(Levels, HandlerPresence,
                         ::testing::Values(LevelCase{LogLevel::Error, true, false, false, false},
                                           LevelCase{LogLevel::Warning, true, true, false, false},
                                           LevelCase{LogLevel::Info, true, true, true, false},
                                           LevelCase{LogLevel::Verbose, true, true, true, true}));

TEST_F(Logging, HandlersWriteWithThePrefixToTheEngineLogs) {
  Launch({});
  LoggerFactory factory;
  // Turns on all four handlers; below this level some of the pointers used next would be null.
  factory.Settings().SetLogLevel(LogLevel::Verbose);
  const auto logger = factory.GetLogger({"KVRSDK", "Ads"});
  logger->Error()->Log("e");
  logger->Warning()->Log("w");
  logger->Info()->Log("i");
  logger->Verbose()->Log("v");
  ASSERT_EQ(log_.lines().size(), 4u);
  EXPECT_EQ(log_.lines()[0].type, engine::LogType::Error);
  EXPECT_EQ(log_.lines()[0].message, "[KVRSDK][Ads] e");
  EXPECT_EQ(log_.lines()[1].type, engine::LogType::Warning);
  // Info and Verbose both arrive as the engine's plain Log type, so only the message tells them
  // apart.
  EXPECT_EQ(log_.lines()[2].type, engine::LogType::Log);
  EXPECT_EQ(log_.lines()[3].type, engine::LogType::Log);
  EXPECT_EQ(log_.lines()[3].message, "[KVRSDK][Ads] v");
}

TEST_F(Logging, LoggersAreCachedAndALevelChangeReachesThem) {
  Launch({});
  LoggerFactory factory;
  factory.Settings().SetLogLevel(LogLevel::Warning);
  const auto logger = factory.GetLogger({"KVRSDK", "Http"});
  // Equal tags give the same object, not merely an equal one.
  EXPECT_EQ(factory.GetLogger({"KVRSDK", "Http"}), logger);
  EXPECT_EQ(logger->Info(), nullptr);
  factory.Settings().SetLogLevel(LogLevel::Verbose);
  // The logger obtained at Warning gains its Verbose handler without being fetched again.
  EXPECT_NE(logger->Verbose(), nullptr);
  // Blank tags count for nothing in the cache as well, so these two requests share one logger.
  EXPECT_EQ(factory.GetLogger({}), factory.GetLogger({" ", ""}));
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
  EXPECT_EQ(factory.GetLogger({}), factory.GetDefaultLogger());
#pragma clang diagnostic pop
}

namespace first {
// Shares its unqualified name with the type in the other namespace. Both therefore print
// "<Downloader>", and a cache keyed by the printed prefix would mix them up.
struct Downloader {};
}  // namespace first
namespace second {
struct Downloader {};
}  // namespace second

TEST_F(Logging, TypedLoggersNameTheirTypeAndNeverShareAcrossTypes) {
  Launch({});
  LoggerFactory factory;
  factory.Settings().SetLogLevel(LogLevel::Info);
  const auto a = factory.GetLogger<first::Downloader>({"KVRSDK"});
  const auto b = factory.GetLogger<second::Downloader>({"KVRSDK"});
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // The two pointers have unrelated types and can be compared only after a cast to their common
  // base.
  EXPECT_NE(std::static_pointer_cast<ILogger<>>(a), std::static_pointer_cast<ILogger<>>(b));
  EXPECT_EQ(factory.GetLogger<first::Downloader>({"KVRSDK"}), a);
  // The same tags without a type form a separate entry.
  EXPECT_NE(std::static_pointer_cast<ILogger<>>(a), factory.GetLogger({"KVRSDK"}));
  a->Info()->Log("x");
  EXPECT_EQ(log_.Messages().back(), "[KVRSDK]<Downloader> x");
}

struct OverrideCase {
  // The part after the equals sign of --kvrloglevel.
  const char* argument;
  bool enabled;
  LogLevel effective;  // after the application sets Error
  const char* message;
};

class LaunchOverride : public Logging, public ::testing::WithParamInterface<OverrideCase> {};

TEST_P(LaunchOverride, ReadsKvrloglevel) {
  Launch({std::string("--kvrloglevel=") + GetParam().argument});
  LoggerFactory factory;
  // The application asks for Error after the factory has read the argument. A recognized override
  // wins over it; with "loud" nothing is overridden and Error takes effect.
  factory.Settings().SetLogLevel(LogLevel::Error);
  EXPECT_EQ(factory.Settings().LogLevel(), GetParam().effective);
  EXPECT_EQ(native_->level(), static_cast<int>(GetParam().effective));
  // Comparing the whole list also shows that the argument is reported once, and not again when the
  // level is set.
  EXPECT_EQ(log_.Messages(engine::LogType::Log), std::vector<std::string>{GetParam().message});
}

// Names match in either case, and a number works too: "2" selects Info. The message repeats the
// argument as it was typed.
INSTANTIATE_TEST_SUITE_P(
    Arguments, LaunchOverride,
    ::testing::Values(
        OverrideCase{"VERBOSE", true, LogLevel::Verbose, "[KVRSDK] Using --kvrloglevel override \"VERBOSE\""},
        OverrideCase{"warning", true, LogLevel::Warning, "[KVRSDK] Using --kvrloglevel override \"warning\""},
        OverrideCase{"2", true, LogLevel::Info, "[KVRSDK] Using --kvrloglevel override \"2\""},
        OverrideCase{"loud", false, LogLevel::Error, "[KVRSDK] Unknown --kvrloglevel argument \"loud\""}));

TEST_F(Logging, VerboseOverrideKeepsAllHandlersWhateverTheApplicationSets) {
  Launch({"--kvrloglevel=VERBOSE"});
  LoggerFactory factory;
  // The constructor alone has pushed the override, since no level has been set yet.
  EXPECT_EQ(native_->level(), 3);
  const auto logger = factory.GetLogger({"KVRSDK"});
  factory.Settings().SetLogLevel(LogLevel::Error);
  // At Error this handler would be null without the override.
  EXPECT_NE(logger->Verbose(), nullptr);
  EXPECT_NE(logger->Warning(), nullptr);
  EXPECT_EQ(native_->level(), 3);
}

TEST_F(Logging, WithoutTheArgumentNothingIsLoggedAndErrorIsPushed) {
  // An unrelated argument, so the factory finds a command line but no level in it.
  Launch({"--other=1"});
  LoggerFactory factory;
  // Zero is the number of Error, the level in force when nothing asks for another.
  EXPECT_EQ(native_->level(), 0);
  EXPECT_TRUE(log_.lines().empty());
  EXPECT_EQ(factory.Settings().LogLevel(), LogLevel::Error);
}

TEST_F(Logging, WithoutTheCommandLineClassTheFailureReachesTheCaller) {
  Launch({});
  // Replace returns the previous registration, kept here because the registry is shared by the
  // whole process.
  const auto removed = android::JavaClassRegistry::Default().Replace(android::kCommandLineClass, nullptr);
  EXPECT_THROW(LoggerFactory factory, android::JavaException);
  // A failed EXPECT does not end the test, so the class is put back in that case too.
  android::JavaClassRegistry::Default().Replace(android::kCommandLineClass, removed);
}

TEST_F(Logging, TheFacadeWritesThroughItsLoggerWhenTheLevelIsOn) {
  Launch({});
  LoggerFactory factory;
  factory.Settings().SetLogLevel(LogLevel::Warning);
  // The facade is static and keeps this logger until another is set.
  Log::SetLogger(factory.GetLogger({"Game"}));
  Log::Error("e");
  Log::Warning("w");
  Log::Info("i");
  Log::Verbose("v");
  // Detaches the logger before the test ends, so that later calls through the facade do not write
  // through it.
  Log::SetLogger(nullptr);
  // At Warning the Info and Verbose handlers are null; the facade must skip those calls, leaving
  // two lines.
  EXPECT_EQ(log_.Messages(), (std::vector<std::string>{"[Game] e", "[Game] w"}));
}

}  // namespace
}  // namespace Calmorren::Logging
