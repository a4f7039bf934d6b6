#include <cmath>
#include <map>
#include <ostream>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/text_label.h"
#include "liveops/core/live_ops_localization_proxy_process_delegate.h"
#include "liveops/creatives/authored_capture_fixture.h"
#include "liveops/creatives/popup_elements.h"
#include "platform/localization/localization_manager.h"

namespace Calmorren::LiveOps::testing {
namespace {

// "Special offer" and "Get 1000 coins" in Arabic and in Hebrew, in reading
// order, as a translation sheet holds them.
constexpr const char* kSheet = R"({
  "languages": [{"name": "English", "code": "en"}, {"name": "Arabic", "code": "ar"}, {"name": "Hebrew", "code": "he"}],
  "terms": {
    "popup/title": {"en": "Special offer", "ar": "\u0639\u0631\u0636 \u062E\u0627\u0635",
                    "he": "\u05DE\u05D1\u05E6\u05E2 \u05DE\u05D9\u05D5\u05D7\u05D3"},
    "popup/body": {"en": "Get 1000 coins",
                   "ar": "\u0627\u062D\u0635\u0644 \u0639\u0644\u0649 1000 \u0639\u0645\u0644\u0629",
                   "he": "\u05E7\u05D1\u05DC\u05D5 1000 \u05DE\u05D8\u05D1\u05E2\u05D5\u05EA"}
  }})";

struct LanguageCase {
  const char* code;
  // The body's first and last characters as shown from the left: the
  // sentence's last word comes first.
  std::string bodyStart, bodyEnd;
  friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.code; }
};

class RightToLeftPopupCapture : public AuthoredCreativesCaptureTest,
                                public ::testing::WithParamInterface<LanguageCase> {
 protected:
  // A white card with a localised title and body over the dimmed lobby.
  LiveOpsPopupComponent& BuildPopup() {
    engine::GameObject* root = ui::helpers::ScreenCanvasRoot("RtlPopup", nullptr);
    auto& popup = root->AddComponent<LiveOpsPopupComponent>();
    auto& shade = ui::helpers::SizedChild("Shade", root->transform(), {0, 0}, {0, 0});
    shade.set_layout(engine::AnchoredRect::Stretch());
    shade.gameObject().AddComponent<engine::Image>().set_color(engine::Color{0, 0, 0, 0.6f});
    auto& card = ui::helpers::SizedChild("Card", root->transform(), {900, 600}, {0, 0});
    ui::helpers::PaintedImage(card, ui::helpers::RoundedSprite({900, 600}, 48, engine::Color::White()));
    Text(card, "popup/title", {0, 140}, 84, engine::Color::FromHex("#1E1B4B"));
    Text(card, "popup/body", {0, -60}, 64, engine::Color::FromHex("#334155"));
    return popup;
  }
  void Text(engine::RectTransform& card, const std::string& name, engine::Vector2 at, float size, engine::Color color) {
    auto& rect = ui::helpers::SizedChild(name, card.transform(), {820, 160}, at);
    labels_[name] = &ui::helpers::CentredLabel(rect, "", size, color);
    rect.gameObject().AddComponent<TextMeshProTextLocalisedPopupComponent>().set_InternalName(name);
  }
  static std::shared_ptr<CreativeModel> Model() {
    const auto entry = [](const char* name) {
      return Json{{"type", "text_localised"}, {"internal_name", name}, {"value", {{"text_key", name}}}};
    };
    return CreativeModel::Read(
        {{"id", 7}, {"internal_name", "RtlPopup"}, {"layout", {entry("popup/title"), entry("popup/body")}}});
  }
  // Pixels of a label's colour in a band of rows of the picture (from the
  // top left).
  int Inked(int top, int bottom, engine::Color ink) const {
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Color32 c = At(x, y);
        count += std::abs(c.r - ink.r * 255) + std::abs(c.g - ink.g * 255) + std::abs(c.b - ink.b * 255) < 60;
      }
    return count;
  }

  std::map<std::string, engine::TextLabel*> labels_;
};

TEST_P(RightToLeftPopupCapture, APopupShowsItsTranslationJoinedAndInDisplayOrder) {
  ASSERT_TRUE(capture_.Ready());
  const auto package = std::make_shared<platform::localization::LocalizationManager>(nullptr);
  ASSERT_TRUE(package->LoadSheet(kSheet));
  package->SetCurrentLanguageCode(GetParam().code);
  // The popups' delegate, translating with the package as the game's does.
  const auto delegate = std::make_shared<LiveOpsLocalizationProxyProcessDelegate>(
      nullptr, [package](const std::string& key) { return package->GetTranslation(key); });
  LiveOpsPopupComponent& popup = BuildPopup();
  auto& loggers = Logging::LoggerFactory::Default();
  popup.Show(*Model(), {nullptr, delegate, std::make_shared<LiveOpsTime>(), &loggers});
  loop_.StepFrames(30, 1.0 / 60);
  capture_.Save((std::string("liveops_popup_") + GetParam().code + ".png").c_str());

  for (const char* name : {"popup/title", "popup/body"}) {
    const engine::TextLabel* label = labels_.at(name);
    EXPECT_EQ(label->text(), package->GetTranslation(name));
    const auto font = engine::Font::Get(label->fontStyle(), static_cast<int>(std::lround(label->renderedFontSize())));
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->MissingCharacters(label->text()).empty()) << name << " has characters the font lacks";
  }
  const std::string& body = labels_.at("popup/body")->text();
  EXPECT_TRUE(body.starts_with(GetParam().bodyStart));
  EXPECT_TRUE(body.ends_with(GetParam().bodyEnd));
  EXPECT_NE(body.find(" 1000 "), std::string::npos) << "the number keeps its order";
  // Ink of both labels on the card (drawn at half the reference size): the
  // title 70 px above the middle, the body 30 px below it.
  EXPECT_GT(Inked(390, 432, engine::Color::FromHex("#1E1B4B")), 100);
  EXPECT_GT(Inked(494, 528, engine::Color::FromHex("#334155")), 100);
}

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeftPopupCapture,
                         ::testing::Values(
                             // Arabic: coin's final form (teh marbuta U+FE94) leads; alef's
                             // isolated form (U+FE8D) of the first word ends.
                             LanguageCase{"ar", "\uFE94", "\uFE8D"},
                             // Hebrew: the last word's final letter (tav) leads, the first
                             // word's first letter (qof) ends.
                             LanguageCase{"he", "\u05EA", "\u05E7"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace Calmorren::LiveOps::testing
