/*
 * Checks how settings data reaches its listeners and how a language button presents its code. The
 * fixture's loop supplies the world that game objects live in, and components get their fields by
 * hand before a frame runs. Defaults travel from the scriptable object into observable properties,
 * either through a direct LoadDefaultData call or through the first frame. The button tests reuse
 * the same fixture, build a small label hierarchy in their constructor and deliver clicks straight
 * to the handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "meta/settings/language_button.h"
#include "meta/settings/settings_screen_data.h"

namespace meta::testing {
namespace {

class ScreenDataTest : public ::testing::Test {
 protected:
  // Asking for the service puts a World in the loop before Data creates an object.
  ScreenDataTest() { loop_.Service<engine::World>(); }

  SettingsScreenData& Data(bool loadOnStart, const SettingsScreenDefaultDataScriptableObject& defaults) {
    engine::GameObject* object = engine::GameObject::Create("SettingsScreenData");
    auto& data = object->AddComponent<SettingsScreenData>();
    // The component already exists when its flag and defaults are assigned, so a load at start has
    // to read them no earlier than the first stepped frame.
    data.loadOnStart = loadOnStart;
    data.defaultData = defaults;
    return data;
  }

  engine::PlayerLoop loop_;
};

// Every default away from its built-in value, language selection on.
SettingsScreenDefaultDataScriptableObject Unusual() {
  // Initialisation is positional, so reordering the struct's flags would still compile while
  // handing these values to other settings.
  return {false, false, true, true, true, true, true, true, "idfa-1", "idfv-2", "4.5.6"};
}

TEST_F(ScreenDataTest, DefaultsArriveInOrderAndLanguageSelectionStaysOff) {
  SettingsScreenData& data = Data(false, Unusual());
  std::vector<std::string> heard;
  std::vector<engine::Subscription> listening;
  const auto listen = [&](auto& property, const char* name) {
    // The vector holds the subscriptions for the whole test. It is declared after heard, so they
    // are released before the list their handlers write to.
    listening.push_back(property.Subscribe([&heard, name](const auto&) { heard.emplace_back(name); }));
  };
  listen(data.SoundEnabled, "sound");
  listen(data.MusicEnabled, "music");
  listen(data.HapticsEnabled, "haptics");
  listen(data.LockTilesIsAvailable, "lockTilesAvailable");
  listen(data.LockTilesEnabled, "lockTiles");
  listen(data.HowToPlayIsAvailable, "howToPlay");
  listen(data.LanguageSelectionIsAvailable, "language");
  listen(data.Idfa, "idfa");
  listen(data.Idfv, "idfv");
  listen(data.Version, "version");
  listen(data.ReturnToMenuIsAvailable, "returnToMenu");
  // Start from the other side so that every default is a change.
  data.UpdateSoundEnabled(true);
  data.UpdateMusicEnabled(true);
  // Drops whatever the subscriptions and the two updates recorded, leaving the list to what
  // LoadDefaultData raises.
  heard.clear();
  data.LoadDefaultData();
  // Eleven properties are watched but ten names expected: language is missing although its default
  // is true. The comparison also fixes the order of the rest.
  EXPECT_EQ(heard, (std::vector<std::string>{"sound", "music", "haptics", "lockTilesAvailable", "lockTiles",
                                             "howToPlay", "idfa", "idfv", "version", "returnToMenu"}));
  EXPECT_FALSE(data.SoundEnabled.value());
  EXPECT_TRUE(data.HapticsEnabled.value());
  EXPECT_TRUE(data.LockTilesEnabled.value());
  EXPECT_TRUE(data.ReturnToMenuIsAvailable.value());
  EXPECT_FALSE(data.LanguageSelectionIsAvailable.value());
  EXPECT_EQ(data.Idfa.value(), "idfa-1");
  EXPECT_EQ(data.Idfv.value(), "idfv-2");
  EXPECT_EQ(data.Version.value(), "4.5.6");
}

struct StartCase {
  const char* name;
  bool loadOnStart;
  std::string version;
};

class ScreenDataStart : public ScreenDataTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ScreenDataStart, StartingLoadsTheDefaultsOnlyWhenAskedTo) {
  // Empty braces keep the struct's built-in defaults, which is where default-version comes from.
  SettingsScreenData& data = Data(GetParam().loadOnStart, {});
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(data.Version.value(), GetParam().version);
  // The flag doubles as the expected sound value: the built-in default turns sound on, while a
  // property that was not loaded reads false.
  EXPECT_EQ(data.SoundEnabled.value(), GetParam().loadOnStart);
}

// The generator turns the case name into part of the test name, so names must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Flags, ScreenDataStart,
                         ::testing::Values(StartCase{"Loads", true, "default-version"},
                                           StartCase{"StaysEmpty", false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

class Translations final : public Calmorren::I2Loc::II2LocService {
 public:
  [[nodiscard]] std::string CurrentLanguageCode() const override { return "en"; }
  [[nodiscard]] std::vector<std::string> SupportedLanguageCodes() const override { return {"en", "de"}; }
  void SetCurrentLanguageCode(const std::string&) override {}
  [[nodiscard]] std::string GetTranslation(const std::string& key, const std::optional<std::string>&) const override {
    // One key translates to something other than itself, so a label reading Deutsch proves that
    // the lookup ran.
    return key == "de" ? "Deutsch" : key;
  }
};

class LanguageButtonTest : public ScreenDataTest {
 protected:
  LanguageButtonTest() {
    engine::GameObject* object = engine::GameObject::Create("LanguageButton");
    object->AddComponent<engine::RectTransform>();
    auto& label = engine::GameObject::Create("Label", &object->transform())->AddComponent<engine::TextLabel>();
    auto& localize = label.gameObject().AddComponent<Localize>();
    localize.label = &label;
    button_ = &object->AddComponent<LanguageButton>();
    button_->_languageButton = &object->AddComponent<CalMorren::Sembrolith::UI::Components::Button>();
    button_->_localize = &localize;
  }
  void Click() {
    engine::PointerEventData data;
    button_->_languageButton->OnPointerClick(data);
  }

  LanguageButton* button_ = nullptr;
};

// Without a translation service the label shows the code itself, so fr on the label means that the
// second call replaced the text as well as the listener.
TEST_F(LanguageButtonTest, ALaterInitializeReplacesTheListenerAndTheCode) {
  std::vector<std::string> first, second;
  button_->Initialize("de", [&](const std::string& code) { first.push_back(code); });
  button_->Initialize("fr", [&](const std::string& code) { second.push_back(code); });
  Click();
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, std::vector<std::string>{"fr"});
  EXPECT_EQ(button_->_localize->label->text(), "fr");
}

TEST_F(LanguageButtonTest, TheLabelShowsTheCodesTranslation) {
  const Translations translations;
  button_->_localize->translations = &translations;
  // The service is assigned before this call because the label is read straight after it, with no
  // frame between. No click follows, so a null listener is enough.
  button_->Initialize("de", nullptr);
  EXPECT_EQ(button_->_localize->Term(), "de");
  EXPECT_EQ(button_->_localize->label->text(), "Deutsch");
}

}  // namespace
}  // namespace meta::testing
