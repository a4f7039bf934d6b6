#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/prefab.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "platform/zendesk/zendesk_sdk.h"

namespace device {
namespace {

using namespace platform::zendesk;

// The desktop desk's page over the screen: a dark shade at the edges, the
// light surface in the middle, with the fields it was given.
TEST(ZendeskPage, CoversTheScreenWithTheSurfaceAndItsFields) {
  engine::LogCapture log;
  engine::PlayerLoop loop;
  auto backend = engine::SoftwareRenderBackend::Create(540, 960);
  ASSERT_NE(backend, nullptr);
  auto& render = loop.Service<engine::RenderSystem>();
  render.set_screen_size(backend->size());
  render.set_backend(backend.get());

  RegisterDesktopZendesk(std::nullopt);
  engine::GameObject* root = engine::PrefabRegistry::Find("Zendesk")->Instantiate();
  auto* ui = root->GetComponent<ZendeskMain>()->zendeskUI;
  ui->zendeskSupportUI->SetInvisibleCustomFields({{42, "player-7"}, {45, "1080x2400 420 dpi"}});
  ui->OpenHelpCenter();
  loop.StepFrames(2, 1.0 / 60.0);
  backend->SavePng(std::filesystem::path(::testing::TempDir()) / "zendesk_page.png");

  const auto edge = backend->ReadPixel(5, 5);
  const auto middle = backend->ReadPixel(270, 480);
  EXPECT_LT(edge.r, 60);
  EXPECT_GT(middle.r, 200);
  EXPECT_GT(middle.g, 200);
  engine::PrefabRegistry::Unregister("Zendesk");
}

}  // namespace
}  // namespace device
