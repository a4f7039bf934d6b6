/*
 * Runs a data source against the local backend and checks its outcome from three sides: the
 * awaited result, the Updated notification and what Load keeps afterwards. A table maps kinds of
 * reply to codes; two further tests cover loading while offline and a query object fetched from a
 * getter. The default timeout and the reachability belong to the engine, not to a test, so each is
 * put back before an ASSERT can leave the test early.
 */
#include "foundation/http/http_data_source.h"

#include "foundation/http/unity_http_connection.h"
#include "http_test_fixture.h"

namespace Calmorren::Http::testing {
namespace {

struct NoQuery {
  std::optional<int> page;
  GLIMO_JSON_RECORD(NoQuery, GLIMO_JSON_VERBATIM(page))
};

using ItemSource = HttpDataSource<Item, std::optional<NoQuery>>;

struct CodeCase {
  const char* path;
  int code;
  bool has_data;
};

class HttpDataSourceCodeTest : public HttpTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(HttpDataSourceCodeTest, MapsTheReplyToACode) {
  const double saved = engine::WebRequest::DefaultTimeoutSeconds();
  // At 0.3 s the /slow?ms=3000 case ends by timeout instead of holding the test for three seconds.
  engine::WebRequest::SetDefaultTimeoutSeconds(0.3);
  ItemSource source(std::make_shared<UnityHttpConnection>(backend_.BaseUrl()), GetParam().path, HttpMethod::Get(),
                    std::optional<NoQuery>());
  std::vector<std::optional<Item>> updates;
  source.Updated().Listen([&](const std::optional<Item>& item) { updates.push_back(item); });

  const auto result = Await(source.LoadAsync());
  engine::WebRequest::SetDefaultTimeoutSeconds(saved);
  EXPECT_EQ(result.ErrorCode, GetParam().code);
  EXPECT_EQ(result.Result.has_value(), GetParam().has_data);
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].has_value(), GetParam().has_data);
  // Load repeats the awaited code except for /malformed. There code 0 comes without data, and Load
  // answers 999, the same code it gives before a first load.
  EXPECT_EQ(source.Load().ErrorCode, GetParam().has_data || GetParam().code != 0 ? GetParam().code : 999);
}

// The encoded body decodes to {"name":"a"}. A timeout and a dropped connection have no status, and
// both come out as 400, just like a real 400 reply.
INSTANTIATE_TEST_SUITE_P(Table, HttpDataSourceCodeTest,
                         ::testing::Values(CodeCase{"/status/200?body=%7B%22name%22%3A%22a%22%7D", 0, true},
                                           CodeCase{"/status/201?body=%7B%22name%22%3A%22a%22%7D", 0, true},
                                           CodeCase{"/malformed", 0, false}, CodeCase{"/status/404", 404, false},
                                           CodeCase{"/status/500", 500, false}, CodeCase{"/status/400", 400, false},
                                           CodeCase{"/slow?ms=3000", 400, false}, CodeCase{"/drop", 400, false}));

TEST_F(HttpTest, DataSourceLoadsNothingBeforeAndKeepsItsResultOffline) {
  ItemSource source(std::make_shared<UnityHttpConnection>(backend_.BaseUrl()),
                    "/status/200?body=%7B%22name%22%3A%22kept%22%7D", HttpMethod::Get(), std::optional<NoQuery>());
  EXPECT_EQ(source.Load().ErrorCode, 999);
  EXPECT_FALSE(source.Load().Result);
  (void)Await(source.LoadAsync());

  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
  int updates = 0;
  // Listening starts after the first load has finished, so the counter sees just the offline
  // attempt.
  source.Updated().Listen([&](const std::optional<Item>&) { ++updates; });
  const auto offline = source.LoadAsync();
  engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The offline load must be complete without the loop being pumped, which is why Await is not
  // used here.
  ASSERT_TRUE(offline.IsCompleted());
  EXPECT_EQ(offline.Result().ErrorCode, 400);
  EXPECT_EQ(updates, 0);
  ASSERT_TRUE(source.Load().Result);
  EXPECT_EQ(source.Load().Result->name, "kept");
}

TEST_F(HttpTest, DataSourceAsksTheGetterOnEveryLoad) {
  int calls = 0;
  HttpDataSource<nlohmann::ordered_json, Item> source(std::make_shared<UnityHttpConnection>(backend_.Url("/echo/")),
                                                      "items", HttpMethod::Get(), [&] {
                                                        // The count carries the call number, so count=2 in
                                                        // the echoed query proves the second load sent a
                                                        // fresh object, not the first one again.
                                                        return engine::Task<Item>::FromResult(Item{"n", ++calls});
                                                      });
  (void)Await(source.LoadAsync());
  const auto second = Await(source.LoadAsync());
  EXPECT_EQ(calls, 2);
  EXPECT_EQ((*second.Result)["query"], "name=n&count=2");
}

}  // namespace
}  // namespace Calmorren::Http::testing
