/*
 * Tests item counts, observers, batches and the JSON that reaches storage. A change is checked
 * first, then shown to observers, then saved, and a batch puts the save off until its outermost
 * level ends. Storages held in memory expose the exact text; the default builder is tested on real
 * preferences, including a reopening. When the main storage is empty, the builder takes over data
 * from a fallback loader. The fixture moves the data path to a temporary directory, because path
 * and preferences are shared by the whole process.
 */
#include "foundation/inventory/inventory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <map>
#include <optional>

#include "engine/prefs/player_prefs.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "foundation/inventory/inventory_builder.h"
#include "foundation/inventory/player_prefs_storage.h"

namespace Calmorren::Inventory {
namespace {

namespace fs = std::filesystem;

// Plays both roles, so one class can serve as main storage or as the source of a migration. It
// keeps JSON text, not objects: a load goes through the real parser, and tests can plant or
// compare exact text.
class MemoryStorage final : public IStorage, public IFallbackInventoryLoader {
 public:
  void Save(std::string_view id, const InventoryData& data) override { texts[std::string(id)] = data.ToJson(); }
  std::unique_ptr<InventoryData> Load(std::string_view id) override {
    const auto it = texts.find(std::string(id));
    // An unknown id gives null, which is how a storage says it holds nothing, as opposed to an
    // inventory without items.
    return it == texts.end() ? nullptr : std::make_unique<InventoryData>(InventoryData::FromJson(it->second));
  }
  void DestroyInventory(std::string_view id) override { texts.erase(std::string(id)); }
  std::map<std::string, std::string> texts;
};

class InventoryTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side in separate directories. The path is
  // switched before the preferences are wiped, and the destructor wipes them before switching
  // back, so both wipes happen with the temporary path in force.
  InventoryTest() : root_(fs::path(::testing::TempDir()) / ("inventory_" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    saved_ = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath(root_);
    engine::PlayerPrefs::DeleteAll();
  }
  ~InventoryTest() override {
    engine::PlayerPrefs::DeleteAll();
    engine::Application::SetPersistentDataPath(saved_);
    fs::remove_all(root_);
  }

  fs::path root_;
  fs::path saved_;
  engine::LogCapture log_;
};

TEST_F(InventoryTest, SavesTheExactJsonShape) {
  auto storage = std::make_shared<MemoryStorage>();
  Inventory inventory("inv", storage);
  EXPECT_TRUE(inventory.Add("PlayerCoins", 250));
  EXPECT_EQ(storage->texts["inv"], R"({"items":{"PlayerCoins":{"itemId":"PlayerCoins","count":250}}})");
  // An id that is not valid UTF-8 is saved with U+FFFD, not thrown at.
  Inventory odd("odd", storage);
  // The byte C3 opens a two-byte UTF-8 sequence that is never finished. Its replacement, EF BF BD,
  // must appear both in the key and in itemId.
  EXPECT_TRUE(odd.Add("caf\xC3", 1));
  EXPECT_EQ(storage->texts["odd"], "{\"items\":{\"caf\xEF\xBF\xBD\":{\"itemId\":\"caf\xEF\xBF\xBD\",\"count\":1}}}");
}

// A held count of 0 means that the test starts with no item added.
struct RefusalCase {
  bool add;
  std::int32_t held;
  std::int32_t amount;
  const char* message;
};

class RefusalTest : public InventoryTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, RefusesAndChangesNothing) {
  auto storage = std::make_shared<MemoryStorage>();
  Inventory inventory("inv", storage);
  // Adding 0 would itself be refused and fail the setup, so nothing is added when the case starts
  // from zero.
  if (GetParam().held > 0) ASSERT_TRUE(inventory.Add("a", GetParam().held));
  // Where nothing was added, indexing creates an empty entry, and the later comparison then
  // expects it to be still empty.
  const std::string saved = storage->texts["inv"];
  int calls = 0;
  // Subscribed after the setup, so a call can come only from the refused change. The log is
  // cleared for the same reason.
  const auto observer = inventory.SubscribeItemObserver("a", [&](std::int32_t, std::int32_t) { ++calls; });
  log_.Clear();
  const bool done = GetParam().add ? inventory.Add("a", GetParam().amount) : inventory.Remove("a", GetParam().amount);
  EXPECT_FALSE(done);
  EXPECT_EQ(inventory.GetItemCount("a"), GetParam().held);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(storage->texts["inv"], saved);
  // The whole list is compared, so a refusal must log its one message and no other error.
  EXPECT_EQ(log_.Messages(engine::LogType::Error), std::vector<std::string>{GetParam().message});
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// For the first overflow case, 2147483646 + 2 is 2147483648, one more than an int32 can hold. The
// count must stay as it was and not wrap to a negative number.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusalTest,
    ::testing::Values(
        RefusalCase{true, 0, 0, "It's not possible to add 0. Value must be positive."},
        RefusalCase{true, 0, -3, "It's not possible to add -3. Value must be positive."},
        RefusalCase{false, 3, 0, "It's not possible to remove negative value. Value must be positive."},
        RefusalCase{false, 3, 5, "There are only 3 a items in inventory. It's not possible to Remove 5"},
        RefusalCase{true, kMax - 1, 2, "It's not possible to add 2 to 2147483646 a items. The count would overflow."},
        // Holding exactly the maximum is allowed; one more is not.
        RefusalCase{true, kMax, 1, "It's not possible to add 1 to 2147483647 a items. The count would overflow."}));

TEST_F(InventoryTest, ObserversSeeNewAndPreviousCountsBeforeTheSave) {
  auto storage = std::make_shared<MemoryStorage>();
  Inventory inventory("inv", storage);
  std::vector<std::pair<int, int>> seen;
  std::vector<std::string> saved_at_call;
  auto id = inventory.SubscribeItemObserver("a", [&](std::int32_t now, std::int32_t before) {
    seen.emplace_back(now, before);
    // Copies what is stored while the observer runs, which lets the test tell whether the save has
    // happened yet.
    saved_at_call.push_back(storage->texts["inv"]);
  });
  EXPECT_TRUE(inventory.Add("a", 3));
  EXPECT_TRUE(inventory.Remove("a", 3));
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{3, 0}, {0, 3}}));
  // At the second call the count is already 0 but the stored text still says 3, so observers run
  // before the save.
  EXPECT_EQ(saved_at_call[1], R"({"items":{"a":{"itemId":"a","count":3}}})");
  inventory.UnsubscribeItemObserver("a", id);
  EXPECT_TRUE(inventory.Add("a", 1));
  EXPECT_EQ(seen.size(), 2u);
}

// A storage that counts its saves.
class CountingStorage final : public IStorage {
 public:
  void Save(std::string_view, const InventoryData& data) override { saves.push_back(data.ToJson()); }
  std::unique_ptr<InventoryData> Load(std::string_view) override { return nullptr; }
  void DestroyInventory(std::string_view) override {}
  std::vector<std::string> saves;
};

TEST_F(InventoryTest, ABatchSavesItsChangesOnceAtTheEndOfTheOutermostBatch) {
  auto storage = std::make_shared<CountingStorage>();
  Inventory inventory("inv", storage);
  inventory.Batch([&] {
    EXPECT_TRUE(inventory.Add("a", 2));
    // The end of the inner batch must not save. The check two lines below would find its text if
    // it did.
    inventory.Batch([&] { EXPECT_TRUE(inventory.Add("b", 1)); });
    EXPECT_TRUE(inventory.Remove("a", 1));
    EXPECT_TRUE(storage->saves.empty());
  });
  // A single save holds the final state: a went from 2 to 1, and the change made in the inner
  // batch is included.
  EXPECT_EQ(storage->saves,
            std::vector<std::string>{R"({"items":{"a":{"itemId":"a","count":1},"b":{"itemId":"b","count":1}}})"});
  // Nothing changed: nothing saved; a throwing batch saves what it did.
  inventory.Batch([] {});
  // The exception has to pass through Batch to the caller, and the change made before it still
  // counts.
  EXPECT_THROW(inventory.Batch([&] {
    EXPECT_TRUE(inventory.Add("a", 1));
    throw std::runtime_error("stop");
  }),
               std::runtime_error);
  // The second save belongs to the throwing batch. The empty batch before it added none.
  ASSERT_EQ(storage->saves.size(), 2u);
  EXPECT_EQ(storage->saves[1], R"({"items":{"a":{"itemId":"a","count":2},"b":{"itemId":"b","count":1}}})");
  // Outside a batch every change saves at once again.
  EXPECT_TRUE(inventory.Add("b", 1));
  EXPECT_EQ(storage->saves.size(), 3u);
}

TEST_F(InventoryTest, TouchingAnItemAddsItInOrderWithoutSaving) {
  auto storage = std::make_shared<MemoryStorage>();
  Inventory inventory("inv", storage);
  // Reading the count of an unknown item creates it with 0 but saves nothing. The entry reaches
  // storage with the next real change, ahead of b because it was created first.
  EXPECT_EQ(inventory.GetItemCount("z"), 0);
  EXPECT_TRUE(storage->texts.empty());
  EXPECT_TRUE(inventory.Add("b", 1));
  ASSERT_EQ(inventory.Items().size(), 2u);
  EXPECT_EQ(inventory.Items()[0]->ItemId(), "z");
  EXPECT_EQ(storage->texts["inv"], R"({"items":{"z":{"itemId":"z","count":0},"b":{"itemId":"b","count":1}}})");
}

TEST_F(InventoryTest, DefaultBuilderKeepsMainInventoryInPreferencesAcrossARestart) {
  {
    // The inner scope destroys this inventory before the second one is built, so the count of 5
    // must come from the preferences.
    auto inventory = Builder::Default().Build();
    EXPECT_TRUE(inventory->Add("lives", 5));
  }
  EXPECT_EQ(engine::PlayerPrefs::GetString("main_inventory"), R"({"items":{"lives":{"itemId":"lives","count":5}}})");
  EXPECT_TRUE(fs::exists(engine::PlayerPrefs::FilePath()));
  auto reopened = Builder::Default().Build();
  EXPECT_EQ(reopened->GetItemCount("lives"), 5);
}

TEST_F(InventoryTest, FallbackDataMigratesOnceIntoTheMainStorage) {
  auto main = std::make_shared<MemoryStorage>();
  auto old = std::make_shared<MemoryStorage>();
  auto unused = std::make_shared<MemoryStorage>();
  old->texts["inv"] = R"({"items":{"gems":{"itemId":"gems","count":7}}})";
  unused->texts["inv"] = R"({"items":{"gems":{"itemId":"gems","count":99}}})";
  // Loaders are tried in the order they were added, and the first with data wins: 7 gems from old,
  // not 99 from unused. The data is written to the main storage and removed from its source, while
  // the later loader is left untouched.
  auto first = Builder()
                   .WithId("inv")
                   .WithStorage(main)
                   .WithFallbackInventoryLoader(old)
                   .WithFallbackInventoryLoader(unused)
                   .Build();
  EXPECT_EQ(first->GetItemCount("gems"), 7);
  EXPECT_EQ(main->texts["inv"], R"({"items":{"gems":{"itemId":"gems","count":7}}})");
  EXPECT_FALSE(old->texts.contains("inv"));
  EXPECT_TRUE(unused->texts.contains("inv"));
  // The main storage now has data, so the loader is not consulted although it still offers 99.
  auto second = Builder().WithId("inv").WithStorage(main).WithFallbackInventoryLoader(unused).Build();
  EXPECT_EQ(second->GetItemCount("gems"), 7);
}

TEST_F(InventoryTest, BuilderRefusesEmptyArguments) {
  // Each setter throws by itself, so a bad argument shows up where it is passed and not later in
  // Build.
  Builder builder;
  EXPECT_THROW(builder.WithId(""), std::invalid_argument);
  EXPECT_THROW(builder.WithStorage(nullptr), std::invalid_argument);
  EXPECT_THROW(builder.WithFallbackInventoryLoader(nullptr), std::invalid_argument);
}

TEST_F(InventoryTest, UnreadableStoredTextIsKeptAsideAndReportedOnce) {
  // The text stops right after the 12, before its closing braces, as if the write had been cut
  // short.
  const std::string broken = R"({"items":{"coins":{"itemId":"coins","count":12)";
  engine::PlayerPrefs::SetString("main_inventory", broken);
  auto inventory = Builder::Default().Build();
  EXPECT_EQ(inventory->GetItemCount("coins"), 0);
  // One report (its nested causes follow on " ---> " lines).
  const auto reports = log_.Messages(engine::LogType::Exception);
  EXPECT_EQ(
      std::count_if(reports.begin(), reports.end(), [](const std::string& m) { return !m.starts_with(" ---> "); }), 1);
  // This change saves a new inventory under the main key. The check below shows that the
  // unreadable text was copied to its own key and survives that save.
  EXPECT_TRUE(inventory->Add("coins", 1));
  EXPECT_EQ(engine::PlayerPrefs::GetString(PlayerPrefsStorage::UnreadableKey("main_inventory")), broken);
}

struct CountCase {
  const char* name;
  const char* count;
  std::optional<std::int32_t> read;  // none: the text is refused
};

class StoredCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(StoredCountTest, ReadsCountsThatFitAndRefusesTheRest) {
  // The count is inserted as raw JSON, so a case can supply a number too large for an integer type
  // or a quoted string.
  const std::string text = std::string(R"({"items":{"coins":{"itemId":"coins","count":)") + GetParam().count + "}}}";
  if (!GetParam().read) {
    EXPECT_THROW(InventoryData::FromJson(text), std::exception);
    return;
  }
  InventoryData data = InventoryData::FromJson(text);
  EXPECT_EQ(data.GetItem("coins").Count(), *GetParam().read);
}

// A float is accepted if it has no fraction, so 5.0 reads as 5 and 1.5 is refused. 2147483647
// still fits and the next number does not. A negative count is read as stored, although Add and
// Remove refuse negative amounts.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredCountTest,
    ::testing::Values(CountCase{"Plain", "12", 12}, CountCase{"Negative", "-3", -3},
                      CountCase{"IntegralFloat", "5.0", 5}, CountCase{"Largest", "2147483647", 2147483647},
                      CountCase{"PastInt32", "2147483648", std::nullopt},
                      CountCase{"PastInt64", "59999999999999999999", std::nullopt},
                      CountCase{"HugeFloat", "6e75", std::nullopt}, CountCase{"Fraction", "1.5", std::nullopt},
                      CountCase{"Text", "\"12\"", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Calmorren::Inventory
