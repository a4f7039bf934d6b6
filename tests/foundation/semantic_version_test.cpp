#include "foundation/semantic_version.h"

#include <gtest/gtest.h>

namespace Calmorren::Versioning {
namespace {

TEST(SemanticVersion, OrderingChain) {
  const char* chain[] = {"1.2.3-alpha", "1.2.3-alpha.2", "1.2.3-beta", "1.2.3-RC.1", "1.2.3", "1.10.0", "2.0.0"};
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
    const SemanticVersion lower(chain[i]);
    const SemanticVersion higher(chain[i + 1]);
    EXPECT_LT(lower.CompareTo(higher), 0) << chain[i] << " < " << chain[i + 1];
    EXPECT_GT(higher.CompareTo(lower), 0) << chain[i + 1] << " > " << chain[i];
    EXPECT_TRUE(lower < higher && lower <= higher && higher > lower && higher >= lower && lower != higher);
  }
}

struct EqualCase {
  const char* a;
  const char* b;
};

class EqualVersions : public ::testing::TestWithParam<EqualCase> {};

TEST_P(EqualVersions, CompareEqualAndHashEqual) {
  const SemanticVersion a(GetParam().a);
  const SemanticVersion b(GetParam().b);
  EXPECT_EQ(a.CompareTo(b), 0);
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);
  EXPECT_EQ(std::hash<SemanticVersion>()(a), std::hash<SemanticVersion>()(b));
}

INSTANTIATE_TEST_SUITE_P(Pairs, EqualVersions,
                         ::testing::Values(EqualCase{"1.2.3-Beta", "1.2.3-beta"}, EqualCase{"1.2.3-", "1.2.3"},
                                           EqualCase{"1.0", "1.0.0"}, EqualCase{" 1.+2. 3", "1.2.3"},
                                           EqualCase{"1.2.3-rc.1-extra", "1.2.3-rc.1"}));

TEST(SemanticVersion, PartsAndText) {
  const SemanticVersion beta("1.2.3-beta.2");
  EXPECT_EQ(beta.Major(), 1);
  EXPECT_EQ(beta.Minor(), 2);
  EXPECT_EQ(beta.Patch(), 3);
  EXPECT_EQ(beta.PreReleaseName(), "beta");
  EXPECT_EQ(beta.PreReleaseNumber(), 2);
  EXPECT_EQ(SemanticVersion("1.0").ToString(), "1.0.0");
  EXPECT_EQ(SemanticVersion("1.2.3-Beta").ToString(), "1.2.3-Beta");
  EXPECT_FALSE(SemanticVersion("1.2.3").PreReleaseName().has_value());
  EXPECT_EQ(SemanticVersion("1.2.3-").PreReleaseName(), "");
  EXPECT_GT(SemanticVersion("1.2.3"), SemanticVersion("1.2.3-rc.9"));
  EXPECT_GT(SemanticVersion("2.0.0"), SemanticVersion("1.99.99"));
}

struct BadVersion {
  const char* text;
  const char* message;
};

class InvalidVersions : public ::testing::TestWithParam<BadVersion> {};

TEST_P(InvalidVersions, FailWithTheirMessage) {
  try {
    SemanticVersion version(GetParam().text);
    FAIL() << "parsed " << GetParam().text;
  } catch (const std::invalid_argument& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, InvalidVersions,
    ::testing::Values(BadVersion{"1.2",
                                 "Input version '1.2' doesn't match semantic versioning 2.0.0 pattern. "
                                 "https://semver.org/"},
                      BadVersion{"1.2.3.4",
                                 "Input version '1.2.3.4' doesn't match semantic versioning 2.0.0 pattern. "
                                 "https://semver.org/"},
                      BadVersion{"1.x.3",
                                 "Input version '1.x.3' doesn't match semantic versioning 2.0.0 pattern. "
                                 "https://semver.org/"},
                      BadVersion{"1.2.99999999999",
                                 "Input version '1.2.99999999999' doesn't match semantic versioning 2.0.0 "
                                 "pattern. https://semver.org/"},
                      BadVersion{"",
                                 "Input version '' doesn't match semantic versioning 2.0.0 pattern. "
                                 "https://semver.org/"},
                      BadVersion{"1.2.3-beta.x",
                                 "Input version '1.2.3-beta.x' pre release part doesn't match pattern "
                                 "(alpha|beta|rc)(.number)"},
                      BadVersion{"1.2.3-beta.1.2",
                                 "Input version '1.2.3-beta.1.2' pre release part doesn't match pattern "
                                 "(alpha|beta|rc)(.number)"}));

}  // namespace
}  // namespace Calmorren::Versioning
