#include "app/boot/launch_options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace app {
namespace {

struct RefusedCase {
  std::vector<std::string> args;
  std::string error;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedCase. A failing case is then printed as its expected message instead of raw bytes.
void PrintTo(const RefusedCase& refused, std::ostream* out) { *out << refused.error; }

class RefusedOptionsTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOptionsTest, NamesWhatIsWrong) {
  std::string error;
  LaunchOptions::Parse(GetParam().args, error);
  EXPECT_EQ(error, GetParam().error);
}

// An unknown name is reported without its value: --level=3 gives '--level'. A plain flag takes no
// value, so --autobuy=yes is refused under that name even though --autoplay 3 satisfies its other
// rule.
INSTANTIATE_TEST_SUITE_P(
    Launch, RefusedOptionsTest,
    ::testing::Values(RefusedCase{{"--level=3"}, "unknown option '--level'"},
                      RefusedCase{{"--headless", "--verbose"}, "unknown option '--verbose'"},
                      RefusedCase{{"stray"}, "unexpected argument 'stray'"},
                      RefusedCase{{"--autoplay", "0"}, "--autoplay needs a number of levels (1 or more)"},
                      RefusedCase{{"--autoplay", "five"}, "--autoplay needs a number of levels (1 or more)"},
                      RefusedCase{{"--autoplay"}, "--autoplay needs a number of levels (1 or more)"},
                      RefusedCase{{"--autobuy"}, "--autobuy needs --autoplay"},
                      RefusedCase{{"--autoplay", "3", "--autobuy=yes"}, "unknown option '--autobuy'"},
                      RefusedCase{{"--session"}, "--session needs --autoplay"},
                      RefusedCase{{"--autoplay", "3", "--session=1"}, "unknown option '--session'"},
                      RefusedCase{{"--server", "ftp://host"}, "--server needs an http:// or https:// address"},
                      RefusedCase{{"--data-dir"}, "--data-dir needs a folder"},
                      RefusedCase{{"--frames"}, "--frames needs a value"},
                      RefusedCase{{"--counter-demo=2"}, "--counter-demo needs a progress from 0 to 1"},
                      RefusedCase{{"--kit-demo=yes"}, "unknown option '--kit-demo'"}));

TEST(LaunchOptions, ReadsEveryOptionInEitherForm) {
  std::string error;
  const auto options =
      LaunchOptions::Parse({"--headless", "--frames", "30", "--capture", "out.png", "--data-dir=/tmp/d", "--server",
                            "http://127.0.0.1:8787", "--autoplay=5", "--autobuy", "--session", "--screen-dpi=420"},
                           error);
  // Stops here on an error, since the fields below mean something only for an accepted line.
  ASSERT_EQ(error, "");
  EXPECT_EQ(options.dataDir, std::filesystem::path("/tmp/d"));
  EXPECT_EQ(options.serverUrl, "http://127.0.0.1:8787");
  EXPECT_EQ(options.autoplayLevels, 5);
  EXPECT_TRUE(options.autobuy);
  EXPECT_TRUE(options.session);
  EXPECT_FALSE(options.kitDemo);
  EXPECT_FALSE(options.counterDemo);
}

// The device the README's launch line poses as, one stand-in answer each.
class StandInOptionsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(StandInOptionsTest, IsAcceptedForTheStandIns) {
  std::string error;
  LaunchOptions::Parse({"--headless", GetParam()}, error);
  EXPECT_EQ(error, "");
}

// The Android OS value holds spaces and a slash but is still a single argument.
INSTANTIATE_TEST_SUITE_P(Readme, StandInOptionsTest,
                         ::testing::Values("--device-os=Android OS 14 / API-34", "--device-id=ID",
                                           "--device-locale=pt-BR", "--device-total-memory=4294967296",
                                           "--advertising-id=ID", "--limit-ad-tracking=True",
                                           "--advertising-id-answer=none", "--app-set-id=ID",
                                           "--installed-apps=com.a,com.b", "--version-code=31",
                                           "--qmvurl=http://127.0.0.1:8787", "--adoverlay",
                                           "--adoverlay_position=centerright"));

TEST(LaunchOptions, NoServerPlaysOffline) {
  std::string error;
  const auto options = LaunchOptions::Parse({"--counter-demo"}, error);
  ASSERT_EQ(error, "");
  EXPECT_FALSE(options.serverUrl);
  EXPECT_FALSE(options.autoplayLevels);
  EXPECT_FALSE(options.autobuy);
  EXPECT_FALSE(options.session);
  // Without a value --counter-demo falls back to 0.5; without the option the field tests false, as
  // above. 0.5 is exact in a float, so plain equality is enough.
  EXPECT_EQ(options.counterDemo, 0.5f);
}

}  // namespace
}  // namespace app
