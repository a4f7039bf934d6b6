#include "engine/net/url_origin.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UrlOriginTest, SameSchemeHostAndPortOnly) {
  const struct {
    const char* location;
    bool same;
  } cases[] = {
      {"/api/v4/init", true},
      {"init?x=1", true},
      {"http://127.0.0.1:8787/other", true},
      {"HTTP://127.0.0.1:8787/", true},
      {"http://127.0.0.1:8788/api/v4/init", false},
      {"//127.0.0.1:8788/api/v4/init", false},
      {"http://localhost:8787/api/v4/init", false},
      {"https://127.0.0.1:8787/api/v4/init", false},
      {"http://127.0.0.1:8787@evil.example/api/v4/init", false},
      {"ftp://127.0.0.1:8787/", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsSameOrigin("http://127.0.0.1:8787/api/v4/install_init", c.location), c.same) << c.location;
}

TEST(UrlOriginTest, TheDefaultPortCountsAsGiven) {
  EXPECT_TRUE(IsSameOrigin("https://game.example/api/", "https://GAME.example:443/x"));
  EXPECT_FALSE(IsSameOrigin("https://game.example/api/", "https://game.example:8443/x"));
  EXPECT_FALSE(IsSameOrigin("https://game.example/api/", "http://game.example/x"));
}

TEST(UrlOriginTest, TextThatIsNoUrlNamesNoOrigin) {
  EXPECT_FALSE(IsSameOrigin("not a url", "/x"));
  EXPECT_FALSE(IsSameOrigin("http://127.0.0.1:8787/", "http://[::1/x"));
}

}  // namespace
}  // namespace engine
