/*
 * Checks how a decorator chooses between a wrapped data source and an override found in a
 * repository. The repository reads a map of override entries, keyed by name, from a JSON resource
 * or from another data source given to it. On a load, an enabled entry for the record's key leads
 * to a second resource holding the replacement record; otherwise the wrapped source answers. The
 * fixture supplies a scratch assets folder for both resources, a log capture and an in-memory
 * source whose record is named "wrapped", so the loaded name tells which side won.
 */
#include "foundation/overridable_data_source_decorator.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "foundation/json_serializer.h"

namespace Calmorren::Data::Overrides {
namespace {

// The repository's typed calls, such as HasOverride<Catalogue>(), take no key and find the entry
// under kOverrideKey. The field appears in JSON as "name", without its leading underscore.
struct Catalogue {
  static constexpr std::string_view kOverrideKey = "Shop.Catalogue";
  std::string _name;
  GLIMO_JSON_RECORD(Catalogue, GLIMO_JSON_FIELD(_name))
};

Override JsonOverride(bool enabled, std::string asset_path = "Assets/Overrides/ShopCatalogue.json") {
  Override entry;
  entry.SetIsEnabled(enabled);
  entry.SetAssetPath(std::move(asset_path));
  entry.SetGuid("0f1e");
  entry.SetOverrideType(OverrideType::JsonFile);
  return entry;
}

class Overrides : public ::testing::Test {
 protected:
  // Writes below the Resources folder of the scratch assets, making missing parent folders first
  // because ofstream does not create them. Resources are looked up at load time, so a test may
  // call this between two loads.
  void PutResource(const std::string& relative, const std::string& text) const {
    const auto path = assets_.path() / "Resources" / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // A repository over the built-in "DataSourceOverrides" resource.
  static std::shared_ptr<DataSourceOverridesRepository> BuiltInRepository() {
    return DataSourceOverridesRepository::FromBuiltInResource();
  }

  engine::testing::ScopedAssetsFolder assets_;
  engine::LogCapture log_;
  std::shared_ptr<InMemoryDataSource<Catalogue>> wrapped_ =
      std::make_shared<InMemoryDataSource<Catalogue>>(Catalogue{"wrapped"});
};

TEST(OverrideRecord, JsonShapeAndResourceName) {
  // Passing false gives compact text on one line, which the expected string relies on. The
  // override type is written as a name, not as a number.
  const std::string text = Serialization::JsonSerializer().ToText(JsonOverride(true), false);
  EXPECT_EQ(
      text,
      R"({"is_enabled":true,"asset_path":"Assets/Overrides/ShopCatalogue.json","guid":"0f1e","override_type":"json_file"})");
  // The resource name drops the folders and the extension: "Assets/Overrides/ShopCatalogue.json"
  // becomes "ShopCatalogue". That is why the tests put the record directly under Resources.
  EXPECT_EQ(JsonOverride(true).ResourcesAssetPath(), "ShopCatalogue");
  EXPECT_EQ(JsonOverride(true, "plain").ResourcesAssetPath(), "plain");
}

TEST_F(Overrides, WithoutTheResourceNothingIsOverridden) {
  const auto repository = BuiltInRepository();
  EXPECT_FALSE(repository->IsAnyOverrideEnabled());
  OverridableDataSourceDecorator<Catalogue> decorator(std::make_shared<NullDataSource<Catalogue>>(), repository);
  // The error comes from the wrapped source, which shows that the decorator hands its result
  // through unchanged. A missing overrides resource is a normal state and logs nothing.
  EXPECT_EQ(decorator.Load().ErrorCode, ErrorCode::DataSourceEmpty);
  EXPECT_TRUE(log_.lines().empty());
}

struct DecoratorCase {
  const char* name;
  bool enabled;
  const char* expected;
};

class EnabledOrNot : public Overrides, public ::testing::WithParamInterface<DecoratorCase> {};

TEST_P(EnabledOrNot, AnEnabledJsonOverrideWinsADisabledOneFallsBack) {
  PutResource(
      "DataSourceOverrides.json",
      "{\"Shop.Catalogue\": " + Serialization::JsonSerializer().ToText(JsonOverride(GetParam().enabled), false) + "}");
  PutResource("ShopCatalogue.json", R"({"name": "override"})");
  const auto repository = BuiltInRepository();
  EXPECT_EQ(repository->IsAnyOverrideEnabled(), GetParam().enabled);
  // Holds for the disabled case too: FromOverride builds a source from the entry whatever its flag
  // says. Falling back on a disabled entry is therefore up to the decorator.
  EXPECT_NE(repository->FromOverride<Catalogue>(), nullptr);
  OverridableDataSourceDecorator<Catalogue> decorator(wrapped_, repository);
  EXPECT_EQ(decorator.Load().Result->_name, GetParam().expected);
  const auto task = decorator.LoadAsync();
  // No player loop runs in this fixture, so the asynchronous load has to be complete on return.
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result().Result->_name, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, EnabledOrNot,
                         ::testing::Values(DecoratorCase{"enabled", true, "override"},
                                           DecoratorCase{"disabled", false, "wrapped"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Overrides, AJsonOverrideWithAMissingResourceStillWinsWithNothing) {
  const auto repository = BuiltInRepository();
  repository->AddOverride(Catalogue::kOverrideKey, JsonOverride(true, "Assets/Missing.json"));
  OverridableDataSourceDecorator<Catalogue> decorator(wrapped_, repository);
  const auto result = decorator.Load();
  // An enabled JSON entry takes over the load even when its file is absent: the caller gets no
  // error and no value, and "wrapped" is not used. Callers must test the optional before reading
  // it.
  EXPECT_EQ(result.ErrorCode, ErrorCode::None);
  EXPECT_FALSE(result.Result.has_value());
}

TEST_F(Overrides, AnEngineAssetOverrideLoadsItsRecordOrFallsBackWhenMissing) {
  const auto repository = BuiltInRepository();
  Override entry = JsonOverride(true, "Assets/Configs/CatalogueAsset.asset");
  entry.SetOverrideType(OverrideType::ScriptableObject);
  repository->AddOverride(Catalogue::kOverrideKey, entry);
  OverridableDataSourceDecorator<Catalogue> decorator(wrapped_, repository);
  // Unlike a JSON entry, an engine asset entry that finds nothing lets the wrapped source answer.
  EXPECT_EQ(decorator.Load().Result->_name, "wrapped");
  // The record of "CatalogueAsset.asset" is read from a JSON resource of the same base name. The
  // same decorator finds it on its next load, so the earlier miss was not remembered.
  PutResource("CatalogueAsset.json", R"({"name": "asset"})");
  EXPECT_EQ(decorator.Load().Result->_name, "asset");
}

TEST_F(Overrides, AnUnknownOverrideTypeFailsTheLoad) {
  const auto repository = BuiltInRepository();
  Override entry = JsonOverride(true);
  // 7 matches no named override type, so no source can be chosen for the entry.
  entry.SetOverrideType(static_cast<OverrideType>(7));
  repository->AddOverride(Catalogue::kOverrideKey, entry);
  OverridableDataSourceDecorator<Catalogue> decorator(wrapped_, repository);
  EXPECT_THROW((void)decorator.Load(), NotImplementedException);
  const auto task = decorator.LoadAsync();
  // The asynchronous load does not throw at the call. The exception is kept in the task and thrown
  // when Result is read.
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_THROW((void)task.Result(), NotImplementedException);
}

TEST_F(Overrides, UpdatedPassesThroughOnlyWithoutAnEnabledOverride) {
  const auto repository = BuiltInRepository();
  OverridableDataSourceDecorator<Catalogue> decorator(wrapped_, repository);
  std::vector<std::string> seen;
  // The listener reads v without a check, which holds here because each Save passes a record.
  decorator.Updated().Listen([&](const std::optional<Catalogue>& v) { seen.push_back(v->_name); });
  (void)wrapped_->Save(Catalogue{"one"});
  repository->AddOverride(Catalogue::kOverrideKey, JsonOverride(true));
  (void)wrapped_->Save(Catalogue{"two"});
  repository->RemoveOverride(Catalogue::kOverrideKey);
  (void)wrapped_->Save(Catalogue{"three"});
  // The override is looked up when an update arrives, not when the decorator is built. "two" is
  // dropped while the entry is enabled, and removing the entry does not replay it.
  EXPECT_EQ(seen, (std::vector<std::string>{"one", "three"}));
}

TEST_F(Overrides, ChangedIsRaisedOnlyWhenTheMapSourceIsWritable) {
  const auto builtin = BuiltInRepository();
  int builtin_changes = 0;
  builtin->Changed().Listen([&] { ++builtin_changes; });
  // The built-in resource cannot be written, so the new entry lives in the repository's memory
  // alone: lookups see it, but Changed stays silent.
  builtin->AddOverride(Catalogue::kOverrideKey, JsonOverride(true));
  EXPECT_EQ(builtin_changes, 0);
  EXPECT_TRUE(builtin->HasOverride<Catalogue>());

  auto memory = std::make_shared<InMemoryDataSource<OverridesMap>>(OverridesMap{});
  DataSourceOverridesRepository writable(memory);
  int changes = 0;
  writable.Changed().Listen([&] { ++changes; });
  // With a writable source the edit is saved into the map and Changed follows. The entry is
  // disabled, so the map holds it while HasOverride says false: that call asks for an enabled
  // entry, not just a stored one.
  writable.AddOverride(Catalogue::kOverrideKey, JsonOverride(false));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(memory->Load().Result->count("Shop.Catalogue"), 1u);
  EXPECT_FALSE(writable.HasOverride<Catalogue>());
  writable.RemoveOverride(Catalogue::kOverrideKey);
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(writable.GetOverride<Catalogue>().has_value());
}

TEST_F(Overrides, ABrokenOverridesResourceLeavesNoOverrides) {
  PutResource("DataSourceOverrides.json", "{broken");
  const auto repository = BuiltInRepository();
  EXPECT_FALSE(repository->IsAnyOverrideEnabled());
  // Text that is not JSON costs the whole map and leaves one logged exception; the repository
  // still comes up and works as if empty.
  EXPECT_EQ(log_.Count(engine::LogType::Exception), 1u);
}

TEST_F(Overrides, AnEntryThatDoesNotReadFailsOnlyItself) {
  // The outer JSON is valid here, but two entries have a type that cannot be read: a number where
  // a name is needed, and a name that is not known. Both are left out with an error naming their
  // key, while "Shop.Catalogue" between them is kept.
  PutResource("DataSourceOverrides.json", R"({
    "Numeric": {"is_enabled": true, "override_type": 1},
    "Shop.Catalogue": {"is_enabled": true, "asset_path": "Assets/Overrides/Cat.json", "override_type": "json_file"},
    "Unknown": {"is_enabled": true, "override_type": "asset_bundle"}
  })");
  const auto repository = BuiltInRepository();
  EXPECT_TRUE(repository->HasOverride<Catalogue>());
  EXPECT_FALSE(repository->GetOverride("Numeric").has_value());
  EXPECT_FALSE(repository->GetOverride("Unknown").has_value());
  const auto errors = log_.Messages(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("\"Numeric\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("\"Unknown\""), std::string::npos) << errors[1];
}

TEST_F(Overrides, TheDecoratorStopsListeningWhenDestroyed) {
  { OverridableDataSourceDecorator<Catalogue> decorator(wrapped_, BuiltInRepository()); }
  // The decorator listens to the wrapped source, which outlives it. A listener left behind would
  // make the next Save call into a destroyed object.
  EXPECT_TRUE(wrapped_->Updated().Empty());
  EXPECT_NO_THROW((void)wrapped_->Save(Catalogue{"after"}));
}

}  // namespace
}  // namespace Calmorren::Data::Overrides
