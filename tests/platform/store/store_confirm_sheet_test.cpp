/*
 * Runs one purchase through a DesktopStore whose question is drawn in a window, rendered
 * headlessly by a software backend. Each case starts a purchase, samples pixels of the shaded
 * game, the sheet and the Buy button, then sends a pointer press and release at the height of the
 * buttons. The answer comes back through the listener, which keeps it as text for comparison. The
 * frames between the steps matter, since the loop must run before the sheet can be sampled or the
 * click can take effect.
 */
#include "platform/store/store_confirm_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace platform::store {
namespace {

struct Outcomes final : IDesktopStoreListener {
  void OnInitializeFailed(StoreInitFailure, const std::string&) override {}
  ProcessingResult ProcessPurchase(const DesktopTransaction& transaction) override {
    seen.push_back("bought " + transaction.productId);
    return ProcessingResult::Pending;
  }
  void OnPurchaseFailed(const std::string& productId, StorePurchaseFailure reason) override {
    // The reason is written as its enum number, which is why the cancel case expects a trailing 4.
    seen.push_back("failed " + productId + " " + std::to_string(static_cast<int>(reason)));
  }
  void OnInitialized() override {}
  std::vector<std::string> seen;
};

// The sheet as a person sees it: the game shaded, a light sheet across the
// lower part with the product and its price, Cancel left (blue) and Buy
// right (green); a click answers the store and closes the sheet.
TEST(StoreConfirmSheet, DrawsTheSheetAndItsButtonsAnswerThePurchase) {
  struct Case {
    const char* name;
    // Horizontal pointer position on the 540 pixel wide screen: 390 falls in the right half, on
    // Buy, and 150 in the left half, on Cancel.
    float x;
    std::string expected;
  };
  for (const Case& c :
       {Case{"buy", 390, "bought com.glimo.no_ads"}, Case{"cancel", 150, "failed com.glimo.no_ads 4"}}) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    engine::PlayerLoop loop;
    auto backend = engine::SoftwareRenderBackend::Create(540, 960);
    ASSERT_NE(backend, nullptr);
    auto& render = loop.Service<engine::RenderSystem>();
    render.set_screen_size(backend->size());
    render.set_backend(backend.get());

    const auto stateFile = std::filesystem::path(::testing::TempDir()) / "store_confirm_sheet_state.json";
    // Both cases use the same path, so the file is removed before and after each one to keep a
    // purchase from carrying over.
    std::filesystem::remove(stateFile);
    DesktopStore store(loop, {{"com.glimo.no_ads", DesktopProductKind::NonConsumable, "$4.99", "4.99", "USD"}},
                       stateFile, "key");
    // Without an automatic answer the purchase stays open until the click below settles it.
    store.SetAutomaticAnswer(std::nullopt);
    ShowPurchasesInWindow(store);
    Outcomes outcomes;
    store.Initialize(outcomes, {{"com.glimo.no_ads", DesktopProductKind::NonConsumable}});
    loop.StepFrame(1.0 / 60.0);
    store.InitiatePurchase("com.glimo.no_ads");
    loop.StepFrames(2, 1.0 / 60.0);
    backend->SavePng(std::filesystem::path(::testing::TempDir()) / "store_confirm_sheet.png");

    // With the origin at the bottom left, (5, 950) is near the top left corner, well clear of the
    // sheet.
    EXPECT_LT(backend->ReadPixel(5, 950).r, 60) << "the game is shaded";
    EXPECT_GT(backend->ReadPixel(480, 200).r, 200) << "the sheet is light";
    // Pixels and pointers both count from the bottom left.
    const auto buy = backend->ReadPixel(390, 80);
    EXPECT_GT(buy.g, buy.r) << "Buy is the primary button";

    auto& input = loop.Service<engine::Input>();
    input.QueuePointer({c.x, 80}, true);
    loop.StepFrame(1.0 / 60.0);
    // The release goes in a later frame than the press, so the input sees a full click.
    input.QueuePointer({c.x, 80}, false);
    loop.StepFrames(3, 1.0 / 60.0);
    EXPECT_EQ(outcomes.seen, std::vector<std::string>{c.expected});
    EXPECT_FALSE(store.asking().has_value());
    std::filesystem::remove(stateFile);
  }
}

}  // namespace
}  // namespace platform::store
