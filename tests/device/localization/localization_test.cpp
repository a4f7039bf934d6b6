/*
 * Follows a text from the sheet to the popup that shows it. The localization package loads a JSON
 * sheet and looks terms up, the service adds the choice of language, and the helper adds remote
 * keys and default texts on top. Further tests cover the way a new sheet arrives: a config update
 * gives the proxy a URL, the proxy passes it to a callback, and the package fetches and loads what
 * is there. The last test reads the sheet that ships with the game.
 */
#include <gtest/gtest.h>

#include "device/localization/host_i2loc_proxy.h"
#include "device/localization/i2loc_composer.h"
#include "device/localization/i2loc_service.h"
#include "device/localization/localization_helper.h"
#include "engine/runtime/log.h"
#include "foundation/memory_data_sources.h"

namespace Calmorren::I2Loc {
namespace {

// The gaps are deliberate material for the cases below: a disabled language that still has a text,
// a term in one language only, a term whose text equals its key, and a remote term that exists
// just in Portuguese.
constexpr const char* kSheet = R"({
  "languages": [{"name": "English", "code": "en"}, {"name": "Portuguese", "code": "pt"},
                {"name": "Klingon", "code": "tlh", "enabled": false}],
  "terms": {
    "greeting": {"en": "Hello", "pt": "Olá", "tlh": "nuqneH"},
    "only_en": {"en": "Only English"},
    "echo": {"en": "echo", "pt": "echo"},
    "remote/greeting": {"pt": "Oi"}
  }})";

class LocalizationTest : public ::testing::Test {
 protected:
  // An EXPECT, because the fatal ASSERT form returns from the function and can't be used in a
  // constructor.
  LocalizationTest() { EXPECT_TRUE(package_->LoadSheet(kSheet)); }

  engine::LogCapture log_;
  std::shared_ptr<platform::localization::LocalizationManager> package_ =
      std::make_shared<platform::localization::LocalizationManager>(nullptr);
  std::shared_ptr<I2LocService> service_ = std::make_shared<I2LocService>(package_);
};

TEST_F(LocalizationTest, TranslatesInTheGivenLanguageOrItsPlainFormElseTheCurrentOne) {
  struct Case {
    std::optional<std::string> code;
    std::string expected;
  };
  // "pt-BR" is not in the sheet, so its plain form "pt" is used. "fr-FR" has neither form and,
  // like an empty or absent code, gets the current language, English. Klingon is disabled but
  // still answers when asked for by its code.
  const Case cases[] = {
      {"pt-BR", "Olá"}, {"pt", "Olá"}, {"fr-FR", "Hello"}, {"", "Hello"}, {std::nullopt, "Hello"}, {"tlh", "nuqneH"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code.value_or("(none)"));
    EXPECT_EQ(service_->GetTranslation("greeting", c.code), c.expected);
  }
  // A term that is missing altogether gives an empty string, not its key.
  EXPECT_EQ(service_->GetTranslation("missing", "pt"), "");
  // The disabled language is left out of this list even though its texts can be looked up.
  EXPECT_EQ(service_->SupportedLanguageCodes(), (std::vector<std::string>{"en", "pt"}));
  // From here on a lookup without a code uses Portuguese.
  service_->SetCurrentLanguageCode("pt");
  EXPECT_EQ(service_->CurrentLanguageCode(), "pt");
  EXPECT_EQ(service_->GetTranslation("greeting"), "Olá");
}

TEST(RightToLeftLookupTest, TranslationsOfRightToLeftLanguagesComeFixedForDisplay) {
  // "Coins: 120" in Hebrew and "Welcome" in Arabic, in reading order.
  constexpr const char* kRtlSheet = R"({
    "languages": [{"name": "English", "code": "en"}, {"name": "Hebrew", "code": "he"},
                  {"name": "Arabic", "code": "ar"}],
    "terms": {
      "coins": {"en": "Coins: 120", "he": "\u05DE\u05D8\u05D1\u05E2\u05D5\u05EA: 120",
                "ar": "\u0639\u0645\u0644\u0627\u062A: 120"},
      "welcome": {"en": "Welcome", "ar": "\u0645\u0631\u062D\u0628\u0627"}
    }})";
  const auto package = std::make_shared<platform::localization::LocalizationManager>(nullptr);
  ASSERT_TRUE(package->LoadSheet(kRtlSheet));
  I2LocService service(package);
  // The Hebrew word reversed, its colon at its left end, the number in order.
  const std::string hebrew = "120 :\u05EA\u05D5\u05E2\u05D1\u05D8\u05DE";
  EXPECT_EQ(service.GetTranslation("coins", "he"), hebrew);
  EXPECT_EQ(service.GetTranslation("coins", "he-IL"), hebrew);
  // Marhaba, its letters joined: final alef, medial beh, initial hah,
  // final ra, initial meem.
  EXPECT_EQ(service.GetTranslation("welcome", "ar-EG"), "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3");
  // Text in a left-to-right language passes through unchanged, although the sheet also holds
  // right-to-left ones.
  EXPECT_EQ(service.GetTranslation("coins", "en"), "Coins: 120");
  // The current language's lookups, as the popups make them.
  service.SetCurrentLanguageCode("he");
  EXPECT_EQ(service.GetTranslation("coins"), hebrew);
  // The package gives the same text as the service. If the service reversed it a second time, the
  // two would differ.
  EXPECT_EQ(package->GetTranslation("coins"), hebrew);
  // "welcome" has no Hebrew text; the result is empty and does not fall back to English.
  EXPECT_EQ(service.GetTranslation("welcome"), "");  // missing stays missing
}

TEST_F(LocalizationTest, HelperFallsBackToTheDefaultWhenATranslationIsMissing) {
  // The function supplies the device's language, which is used when a case asks for it. The
  // current language stays English, so the two can be told apart.
  Popups::LocalizationHelper helper(service_, [] { return std::string("pt-BR"); });
  struct Case {
    std::string defaultKey;
    std::string remoteKey;
    bool deviceLanguage;
    std::optional<std::string> defaultValue;
    std::string expected;
  };
  // The remote key is tried before the default key: "remote/greeting" gives "Oi", while
  // "remote/missing" falls back to "greeting" and its "Olá". If neither gives a text, the default
  // value is used, and without one the result is empty. A text equal to its key, as with "echo",
  // counts as missing.
  const Case cases[] = {
      {"greeting", "", false, "Default", "Hello"},
      {"greeting", "", true, "Default", "Olá"},
      {"greeting", "remote/greeting", true, "Default", "Oi"},
      {"greeting", "remote/missing", true, "Default", "Olá"},
      {"only_en", "", true, "Default", "Only English"},  // current language after the device's
      {"missing", "", false, "Default", "Default"},
      {"echo", "", false, "Default", "Default"},  // the key itself is a missing translation
      {"missing", "", false, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.defaultKey + " / " + c.remoteKey);
    EXPECT_EQ(helper.GetLocalizedString(c.defaultKey, c.remoteKey, c.deviceLanguage, c.defaultValue), c.expected);
  }
}

TEST_F(LocalizationTest, ConfigUpdatesReachTheRegisteredCallbackOnly) {
  using Proxy::Host::LocalizationConfigInfo;
  auto config = std::make_shared<Data::InMemoryDataSource<LocalizationConfigInfo>>();
  Proxy::Host::HostI2LocProxy proxy(config, [] { return Proxy::Host::LocalizationAppData{1, "glimo"}; });
  // Saving to the data source is what announces the update to the proxy. The URL is the only field
  // set.
  const auto update = [&config](const char* url) {
    LocalizationConfigInfo info;
    info._url = url;
    EXPECT_FALSE(config->Save(info).IsError());
  };
  // Saved before a callback is registered, so it goes nowhere: registering later does not deliver
  // earlier URLs, and the list below holds just the second one.
  update("https://early.example/sheet");
  std::vector<std::string> received;
  proxy.RegisterFetchedLocalizationUrl([&received](const std::string& url) { received.push_back(url); });
  update("resources://BuiltInConfigs/localizations");
  EXPECT_EQ(received, std::vector<std::string>{"resources://BuiltInConfigs/localizations"});
  EXPECT_EQ(proxy.Environment(), 1);
  EXPECT_EQ(proxy.AppId(), "glimo");
}

TEST_F(LocalizationTest, PackageLoadsTheSheetAtEachUrlAndKeepsItsSheetOnBadOnes) {
  class Proxy final : public platform::localization::II2LocProxy {
   public:
    std::int32_t Environment() const override { return 0; }
    std::string AppId() const override { return "glimo"; }
    void RegisterFetchedLocalizationUrl(std::function<void(const std::string&)> callback) override {
      // Keeps the callback so that the test can deliver URLs itself, at the moment it chooses.
      deliver = std::move(callback);
    }
    std::function<void(const std::string&)> deliver;
  };
  auto proxy = std::make_shared<Proxy>();
  // The fetcher covers the three outcomes: a valid sheet, a text that is not JSON, and no text at
  // all.
  platform::localization::LocalizationManager package([](const std::string& url) -> std::optional<std::string> {
    if (url == "good") return R"({"languages": [{"name": "German", "code": "de"}], "terms": {"k": {"de": "Ja"}}})";
    if (url == "bad") return "{not json";
    return std::nullopt;
  });
  package.SetProxy(proxy);
  package.Initialize();
  // Initializing must have registered the callback with the proxy; calling an empty function would
  // throw.
  ASSERT_TRUE(proxy->deliver);
  proxy->deliver("good");
  EXPECT_EQ(package.GetTranslation("k"), "Ja");
  // Neither a broken sheet nor an absent one may replace the loaded sheet, so the German text has
  // to survive both.
  for (const char* url : {"bad", "absent"}) {
    proxy->deliver(url);
    EXPECT_EQ(package.GetTranslation("k"), "Ja") << url;
  }
  EXPECT_TRUE(log_.Contains("Localization sheet not available at absent"));
}

}  // namespace
}  // namespace Calmorren::I2Loc

namespace Calmorren::Host::I2Loc {
namespace {

// Resource URLs are read from the data shipped with the game, while a web address gives no sheet
// here, so the test needs no network.
TEST(BuiltInSheetTest, TheConfiguredUrlGivesTheShippedSheet) {
  const auto sheet = FetchLocalizationSheet("resources://BuiltInConfigs/localizations");
  // Fatal on failure, because the sheet is dereferenced right after.
  ASSERT_TRUE(sheet);
  platform::localization::LocalizationManager package(nullptr);
  ASSERT_TRUE(package.LoadSheet(*sheet));
  EXPECT_EQ(package.GetTranslation("Native/PushRetryOptIn_yes"), "Settings");
  EXPECT_FALSE(FetchLocalizationSheet("https://cdn.example/sheet.json"));
}

}  // namespace
}  // namespace Calmorren::Host::I2Loc
