#include "foundation/resources_data_source.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "foundation/memory_data_sources.h"

namespace Calmorren::Data {
namespace {

struct Config {
  int _value = 0;
  GLIMO_JSON_RECORD(Config, GLIMO_JSON_FIELD(_value))
};

class ResourceSources : public ::testing::Test {
 protected:
  void PutResource(const std::string& relative, const std::string& text) const {
    const auto path = assets_.path() / "Resources" / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  engine::testing::ScopedAssetsFolder assets_;
  engine::LogCapture log_;
};

TEST_F(ResourceSources, MissingGivesTheDefaultAndLogsNothing) {
  ResourcesDataSource<Config> json("Configs/None", Config{7});
  const auto result = json.Load();
  EXPECT_EQ(result.ErrorCode, ErrorCode::None);
  EXPECT_EQ(result.Result->_value, 7);
  ResourcesRawDataSource raw("RemoteConfig", "fallback");
  EXPECT_EQ(raw.Load().Result, "fallback");
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(ResourceSources, BrokenJsonGivesTheDefaultWith200AndOneException) {
  PutResource("Configs/Broken.json", "{\"value\": [");
  ResourcesDataSource<Config> source("Configs/Broken", Config{7});
  const auto result = source.Load();
  EXPECT_EQ(result.ErrorCode, ErrorCode::JsonDeserializationError);
  EXPECT_EQ(result.Result->_value, 7);
  EXPECT_EQ(log_.Count(engine::LogType::Exception), 1u);
}

TEST_F(ResourceSources, EveryLoadReadsTheResourceAgain) {
  PutResource("Configs/Value.json", "{\"value\": 1}");
  ResourcesDataSource<Config> source("Configs/Value", std::nullopt);
  EXPECT_EQ(source.Load().Result->_value, 1);
  PutResource("Configs/Value.json", "{\"value\": 2}");
  EXPECT_EQ(source.Load().Result->_value, 2);
}

TEST_F(ResourceSources, EmptyTextIsAnAbsentValueWithSuccess) {
  PutResource("Empty.json", "");
  ResourcesDataSource<Config> source("Empty", Config{7});
  const auto result = source.Load();
  EXPECT_EQ(result.ErrorCode, ErrorCode::None);
  EXPECT_FALSE(result.Result.has_value());
}

TEST_F(ResourceSources, RawSourceGivesTheTextUnchanged) {
  PutResource("RemoteConfig.json", " {not json} ");
  ResourcesRawDataSource source("RemoteConfig", std::nullopt);
  EXPECT_EQ(source.Load().Result, " {not json} ");
}

TEST(MemorySources, InMemorySaveThenLoadAndOneUpdatedPerSave) {
  InMemoryDataSource<int> source(1);
  std::vector<std::optional<int>> seen;
  source.Updated().Listen([&](const std::optional<int>& v) { seen.push_back(v); });
  EXPECT_EQ(source.Load().Result, 1);
  EXPECT_FALSE(source.Save(2).IsError());
  EXPECT_FALSE(source.Save(std::nullopt).IsError());
  EXPECT_EQ(source.Load().Result, std::nullopt);
  EXPECT_EQ(seen, (std::vector<std::optional<int>>{2, std::nullopt}));
}

TEST(MemorySources, NullSourceIsEmptyBothWays) {
  NullDataSource<int> source;
  const auto sync = source.Load();
  EXPECT_EQ(sync.ErrorCode, ErrorCode::DataSourceEmpty);
  EXPECT_TRUE(sync.IsError());
  const auto task = source.LoadAsync();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result().ErrorCode, ErrorCode::DataSourceEmpty);
  EXPECT_FALSE(task.Result().Result.has_value());
}

class CountingAsset final : public ScriptableObjectDataSource<int> {
 public:
  ActionResult<int> Load() override {
    ++loads;
    return {41 + loads, ErrorCode::None};
  }
  int loads = 0;
};

TEST(MemorySources, AnEngineAssetsOverriddenLoadServesLoadAsyncToo) {
  CountingAsset asset;
  EXPECT_EQ(asset.LoadAsync().Result().Result, 42);
  EXPECT_EQ(asset.loads, 1);
  ScriptableObjectDataSource<int> plain(5);
  EXPECT_EQ(plain.LoadAsync().Result().Result, 5);
}

}  // namespace
}  // namespace Calmorren::Data
