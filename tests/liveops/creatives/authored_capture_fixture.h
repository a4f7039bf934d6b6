/*
 * Opens authored popups over a gradient lobby in a 540 by 960 software capture, so that tests can
 * compare pixels with expected colours. Layouts, bundles and the banner are read from the source
 * tree, and Served fills in the placeholders of a layout before parsing it. Open builds the popup
 * named by a model, shows it and steps the loop past the opening; only then do At and the two
 * Expect helpers have a settled picture to judge.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/assets/asset_bundle.h"
#include "engine/prefs/atomic_file.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "liveops/creatives/live_ops_popup_component.h"
#include "support/software_capture.h"
#include "ui/helpers/prefab_building.h"

namespace Calmorren::LiveOps::testing {

using engine::Color32;

inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;

inline std::string ServedFile(const std::string& name) {
  return engine::ReadWholeFile(std::filesystem::path(GLIMO_SOURCE_DIR) / "tools/backend/liveops" / name);
}

// The authored layouts as the loopback server hands them out: its address
// and ends written in.
inline Json Served(const std::string& file) {
  // The 9 below is the length of ${server}. Searching again from the same position is fine,
  // because the inserted address contains no placeholder.
  std::string text = ServedFile(file);
  for (std::size_t at = text.find("${server}"); at != std::string::npos; at = text.find("${server}", at))
    text.replace(at, 9, "http://127.0.0.1");
  // The quotes are replaced along with the placeholder, so "${in_seconds:3600}" becomes a bare
  // number, now + 3600, and parses as an integer. The 14 skips the opening quote through the
  // colon; each placeholder needs its closing brace and quote.
  for (std::size_t at = text.find("\"${in_seconds:"); at != std::string::npos; at = text.find("\"${in_seconds:", at)) {
    const std::size_t end = text.find("}\"", at);
    const long long seconds = std::stoll(text.substr(at + 14, end - at - 14));
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    text.replace(at, end + 2 - at, std::to_string(now + seconds));
  }
  return Json::parse(text);
}

// The two authored popups of the loopback server opened over a lobby
// background, drawn by the software renderer and sampled where the look
// guide puts its colours.
class AuthoredCreativesCaptureTest : public ::testing::Test {
 protected:
  AuthoredCreativesCaptureTest() : capture_(loop_, kWidth, kHeight) {
    loop_.Service<engine::World>();
    RegisterLiveOpsPopupComponentTypes();
    engine::GameObject* lobby = ui::helpers::ScreenCanvasRoot("Lobby", nullptr);
    auto& background =
        engine::GameObject::Create("Background", &lobby->transform())->AddComponent<engine::RectTransform>();
    background.set_layout(engine::AnchoredRect::Stretch());
    background.gameObject().AddComponent<engine::Image>().set_sprite(
        ui::helpers::GradientSprite(engine::Color::FromHex("#4C1D95"), engine::Color::FromHex("#1E1B4B")));
  }
  // Returns null after a failed expectation when the bundle has no template of the model's name,
  // so callers must check the result before using it.
  LiveOpsPopupComponent* Open(const std::string& bundle, const std::shared_ptr<CreativeModel>& model) {
    const auto file = engine::AssetBundle::Open(ServedFile("files/" + bundle + ".bundle"));
    const auto popupTemplate = file->LoadTemplate(model->InternalName);
    EXPECT_NE(popupTemplate, nullptr);
    if (!popupTemplate) return nullptr;
    auto* popup = popupTemplate->Instantiate()->GetComponent<LiveOpsPopupComponent>();
    // As the picture processor leaves it, from the served picture.
    for (const auto& entry : model->Layout.value_or(Layout{}))
      if (auto* picture = LayoutAs<PictureLayoutValue>(entry.get())) {
        // The loop runs over a copy of the layout list, but its entries are pointers, so the
        // texture ends up in the model that Show receives.
        const std::string bytes = ServedFile("files/banner.jpg");
        picture->Value().PictureTexture =
            engine::Texture2D::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
      }
    // The game's delegate, which has no store to price with.
    auto& loggers = Logging::LoggerFactory::Default();
    popup->Show(*model, {nullptr, std::make_shared<LiveOpsProcessDelegate>(loggers), std::make_shared<LiveOpsTime>(),
                         &loggers});
    // Thirty frames of 1/60 second make half a second of game time.
    loop_.StepFrames(30, 1.0 / 60);  // past the opening
    return popup;
  }
  // From the top left, as the picture reads.
  [[nodiscard]] Color32 At(int x, int y) const { return capture_.At(x, kHeight - 1 - y); }
  static void ExpectNear(Color32 actual, const char* hex, const char* where) {
    const auto expected = engine::Color::FromHex(hex);
    // Hex channels are fractions from 0 to 1, so they are scaled to 255 first. With #4C1D95 the
    // red channel is 76, and readings from about 70 to 82 pass.
    const auto near = [](std::uint8_t a, float e) { return std::abs(a - e * 255.0f) <= 6; };
    EXPECT_TRUE(near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b))
        << where << ": " << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << " not " << hex;
  }
  static void ExpectDark(Color32 actual, const char* where) {
    // The bound is on the sum, 180, not on each channel: 100, 40, 30 adds up to 170 and still
    // counts as dark.
    EXPECT_LT(actual.r + actual.g + actual.b, 3 * 60) << where;
  }

  // Declared before the capture, which is constructed with this loop and has to be destroyed
  // before it.
  engine::PlayerLoop loop_;
  test_support::SoftwareCapture capture_;
};

}  // namespace Calmorren::LiveOps::testing
