#include "engine/crypto/gzip.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace engine::crypto {
namespace {

TEST(GzipTest, RoundTripsTextAndBinary) {
  for (const std::string& text : {std::string("hello"), std::string(200000, 'z'), std::string("\0\x01\xff", 3)})
    EXPECT_EQ(GzipInflate(GzipDeflate(text)), text);
}

TEST(GzipTest, ReadsConcatenatedMembersAsOneStream) {
  EXPECT_EQ(GzipInflate(GzipDeflate("ab") + GzipDeflate("cd")), "abcd");
}

TEST(GzipTest, RefusesBrokenInput) {
  const std::string whole = GzipDeflate(std::string(5000, 'q'));
  for (const std::string& bad : {std::string(), std::string("not gzip at all"), whole.substr(0, whole.size() / 2)})
    EXPECT_THROW((void)GzipInflate(bad), std::runtime_error) << bad.size();
}

TEST(GzipTest, StopsAtTheOutputBound) {
  EXPECT_THROW((void)GzipInflate(GzipDeflate(std::string(10000, 'a')), 1000), std::runtime_error);
  EXPECT_EQ(GzipInflate(GzipDeflate(std::string(1000, 'a')), 1000).size(), 1000u);
}

}  // namespace
}  // namespace engine::crypto
