/*
 * Compares SHA-256 digests with known hex strings, from a string in one call and from an input
 * stream. The parameterized tests run each known digest through the lower-case, upper-case and
 * stream paths. Longer stream input is checked against the one-call result, and the hex helpers
 * are also tested on raw bytes.
 */
#include "engine/crypto/sha256.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

namespace engine::crypto {
namespace {

struct KnownDigest {
  std::string input;
  std::string lower_hex;
};

// FIPS 180-2 test vectors plus a UTF-8 text.
class Sha256KnownDigests : public ::testing::TestWithParam<KnownDigest> {};

TEST_P(Sha256KnownDigests, LowerHexMatches) { EXPECT_EQ(Sha256HexLower(GetParam().input), GetParam().lower_hex); }

TEST_P(Sha256KnownDigests, UpperHexIsTheSameDigitsInCapitals) {
  std::string upper = GetParam().lower_hex;
  // std::toupper needs a value that fits unsigned char, hence the inner cast; the digits 0 to 9
  // pass through unchanged.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(Sha256HexUpper(GetParam().input), upper);
}

TEST_P(Sha256KnownDigests, AStreamHashesAsItsText) {
  std::istringstream in(GetParam().input);
  EXPECT_EQ(ToHexLower(Sha256(in)), GetParam().lower_hex);
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, Sha256KnownDigests,
    ::testing::Values(KnownDigest{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
                      KnownDigest{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
                      KnownDigest{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                                  "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
                      KnownDigest{"\xC3\xA9", "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c"}));

TEST(Sha256Stream, ReadsPastItsBlockSizeToTheEnd) {
  // Longer than one read block, and not a multiple of it.
  const std::string text(200 * 1024 + 7, 'q');
  std::istringstream in(text);
  EXPECT_EQ(ToHexLower(Sha256(in)), Sha256HexLower(text));
}

TEST(HexDigits, EachByteIsTwoDigitsWithLeadingZero) {
  // 0x00 and 0x0A would lose a digit without padding: 0x0A must give "0a", not "a".
  const std::uint8_t bytes[] = {0x00, 0x0A, 0xF0, 0xFF};
  EXPECT_EQ(ToHexLower(bytes), "000af0ff");
  EXPECT_EQ(ToHexUpper(bytes), "000AF0FF");
}

}  // namespace
}  // namespace engine::crypto
